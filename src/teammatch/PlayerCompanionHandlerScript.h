// Marks a team-A mate of a team match and carries its place in team A; the soldier's hit boxes read it
// when a bullet reports who shot the mate.
#pragma once

#include "platform/core/Component.h"

namespace teammatch {

class PlayerCompanionHandlerScript : public platform::Behaviour {
public:
    int companionID = 0;  // the mate's index in team A (the player holds 1)
};

}  // namespace teammatch
