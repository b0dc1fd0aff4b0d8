// the robot invasion's mission-complete script: placed in scenes, it does nothing of its own.
#pragma once

#include "platform/core/Component.h"

namespace levelplay {

class MissionCompleteScifiScript : public platform::Behaviour {};

}  // namespace levelplay
