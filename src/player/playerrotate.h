// The player's horizontal look: turns the player about the vertical axis from the look input.
// The level manager writes the touch sensitivity into it; the turning itself comes with the player.
#pragma once

#include "platform/Component.h"

namespace player {

class playerrotate : public platform::Behaviour {
public:
    float normalSens = 6.0f;  // degrees of turn per unit of "Mouse X" while not aiming
};

}  // namespace player
