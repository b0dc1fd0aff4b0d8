// The player's horizontal look: turns the player about the vertical axis from the look input, and
// faces the ladder while climbing. The level manager writes the touch sensitivity into it.
#pragma once

#include "platform/core/Component.h"

namespace levelplay {
class UIManagerScript;
}

namespace player {

class playerrotate : public platform::Behaviour {
public:
    float sensitivityX = 6.0f;  // degrees of turn per unit of "Mouse X", chosen each frame
    float minimumX = -360.0f;
    float maximumX = 360.0f;
    float rotationX = 0.0f;     // accumulated turn, degrees
    float aimSens = 2.0f;       // while "Aim" is held
    float normalSens = 6.0f;    // degrees of turn per unit of "Mouse X" while not aiming
    bool climbing = false;      // set by the player's movement while on a ladder
    platform::Vec3 ladderforward{0.0f, 0.0f, 1.0f};
    platform::Quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    platform::Quat tRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float smoothFactor = 2.0f;
    platform::Ref<levelplay::UIManagerScript> UIM;  // its pause flag stops looking

    // Weapon kick-back; nothing gives it a value, so it never turns the view.
    float offsetX = 0.0f;
    float totalOffsetX = 0.0f;
    float resetSpeed = 1.0f;
    float resetDelay = 0.0f;
    float maxKickback = 0.0f;

private:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace player
