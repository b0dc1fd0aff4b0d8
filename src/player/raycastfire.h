// The player's shot resolution: turns shots into hits along the view. The in-level screens switch its
// auto-fire mode from the saved fire mode; the rays, hits and damage come with the weapons.
#pragma once

#include "platform/Component.h"

namespace player {

class raycastfire : public platform::Behaviour {
public:
    bool isAutoFire = false;  // auto-fire mode, following the saved "isAutoFire"
    int playerID = 0;  // the player's index in its team list in a team match
};

}  // namespace player
