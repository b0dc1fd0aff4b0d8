// The player's shot resolution. The team match gives the player its place in team A here, and a
// soldier's kill report compares it with the shooter of the killing shot; the shots themselves come
// with the player's weapons.
#pragma once

#include "platform/Component.h"

namespace player {

class raycastfire : public platform::Behaviour {
public:
    int playerID = 0;  // the player's index in its team list (team match), written into hit soldiers
};

}  // namespace player
