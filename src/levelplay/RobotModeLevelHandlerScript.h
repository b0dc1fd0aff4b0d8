// the robot invasion's level handler: placed in scenes, it does nothing of its own.
#pragma once

#include "platform/core/Component.h"

namespace levelplay {

class RobotModeLevelHandlerScript : public platform::Behaviour {};

}  // namespace levelplay
