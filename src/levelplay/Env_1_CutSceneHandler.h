// the first map's cutscene handler: placed in scenes, it does nothing of its own.
#pragma once

#include "platform/core/Component.h"

namespace levelplay {

class Env_1_CutSceneHandler : public platform::Behaviour {};

}  // namespace levelplay
