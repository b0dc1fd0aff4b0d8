// The camera's vertical look: pitches the player's camera from the look input, with a small idle
// sway while not aiming. The level manager writes the touch sensitivity into it.
#pragma once

#include "platform/core/Component.h"

namespace levelplay {
class UIManagerScript;
}

namespace player {

class camerarotate : public platform::Behaviour {
public:
    camerarotate();

    float sensitivityY = 6.0f;  // degrees per unit of "Mouse Y", chosen each frame
    float sensitivityX = 6.0f;
    float minimumY = -70.0f;
    float maximumY = 70.0f;
    float rotationY = 0.0f;     // accumulated pitch, degrees; positive looks up
    float rotationX = 0.0f;     // accumulated "Mouse X", kept but not applied
    float aimSens = 2.0f;       // while "Aim" is held
    float normalSens = 6.0f;    // degrees per unit of look input while not aiming
    float idleSway = 0.01f;     // degrees added per frame, scaled by the sine of the level time
    platform::Quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float smoothFactor = 2.0f;
    platform::Ref<levelplay::UIManagerScript> UIM;  // its pause flag stops looking

    // Weapon kick-back; nothing gives it a value, so it never turns the view.
    float offsetY = 0.0f;
    float totalOffsetY = 0.0f;
    float resetSpeed = 1.0f;
    float resetDelay = 0.0f;
    float maxKickback = 0.0f;

    // The firearms' and the hurt player's recoil request: accepted, and it does nothing.
    void dorecoil(float recoil);

private:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace player
