// The player's shot resolution; the player's movement reads the team-match number it carries.
#pragma once

#include "platform/Component.h"

namespace player {

class raycastfire : public platform::Behaviour {
public:
    int playerID = 0;  // the player's index in its team list in a team match
};

}  // namespace player
