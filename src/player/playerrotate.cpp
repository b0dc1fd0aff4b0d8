// The player's horizontal look.
#include "player/playerrotate.h"

#include "levelplay/UIManagerScript.h"
#include "platform/core/MathUtil.h"
#include "platform/core/World.h"

namespace player {

namespace math = platform::math;

// Turns look input into a yaw angle and eases the local rotation toward it each frame. The angle
// is measured from the rotation held at start; climbing replaces that base and zeroes the angle,
// so a player leaving a ladder turns on from the ladder's heading.
void playerrotate::onStart() { originalRotation = transform().localRotation(); }

void playerrotate::onUpdate() {
    // 1. Paused: no looking.
    if (auto* ui = UIM.get(); ui && ui->isGamePause) return;
    const platform::Input& in = world().input();

    // 2.
    sensitivityX = in.getButton(platform::InputGroup::CrossPlatform, "Aim") ? aimSens : normalSens;

    // 3. Turn, wrapped and clamped.
    rotationX += in.getAxis(platform::InputGroup::Touch, "Mouse X") * sensitivityX;
    // A sum of 365 becomes 5, the same heading, so with the default limits the clamp below does
    // not stop a full circle.
    if (rotationX < -360.0f) rotationX += 360.0f;
    if (rotationX > 360.0f) rotationX -= 360.0f;
    rotationX = math::clamp(rotationX, minimumX, maximumX);

    // 4. A climber faces the ladder; the turn starts again from there.
    const platform::Vec3 up(0.0f, 1.0f, 0.0f);
    if (climbing) {
        originalRotation = tRotation = math::lookRotation(ladderforward, up);
        rotationX = 0.0f;
    } else {
        tRotation = originalRotation * math::angleAxis(rotationX, up);
    }

    // 5.
    transform().setLocalRotation(
        math::slerp(transform().localRotation(), tRotation, time().deltaTime() * 25.0f / smoothFactor));
}

}  // namespace player
