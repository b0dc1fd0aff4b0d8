// The audio listener: the ears of the scene. While no active, enabled listener exists, every sound
// still plays (and counts as playing) but nothing is heard.
#pragma once

#include "platform/core/Component.h"

namespace platform {

class AudioListener : public Component {};

}  // namespace platform
