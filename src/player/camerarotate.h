// The camera's vertical look: pitches the player's camera from the look input.
// The level manager writes the touch sensitivity into it; the pitching itself comes with the player.
#pragma once

#include "platform/Component.h"

namespace player {

class camerarotate : public platform::Behaviour {
public:
    float normalSens = 6.0f;  // degrees per unit of look input while not aiming

    // The weapons' recoil request: accepted, and the camera does not kick.
    void dorecoil(float recoil) { (void)recoil; }
};

}  // namespace player
