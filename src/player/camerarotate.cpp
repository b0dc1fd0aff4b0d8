// The camera's vertical look.
#include "player/camerarotate.h"

#include <cmath>

#include "levelplay/UIManagerScript.h"
#include "platform/core/MathUtil.h"
#include "platform/core/World.h"

namespace player {

namespace math = platform::math;

camerarotate::camerarotate() { answer("dorecoil", &camerarotate::dorecoil); }

void camerarotate::dorecoil(float) {}

void camerarotate::onStart() { originalRotation = transform().localRotation(); }

void camerarotate::onUpdate() {
    // 1. Paused: no looking.
    if (auto* ui = UIM.get(); ui && ui->isGamePause) return;
    const platform::Input& in = world().input();

    // 2. Aiming steadies the view.
    if (in.getButton(platform::InputGroup::CrossPlatform, "Aim")) {
        sensitivityX = sensitivityY = aimSens;
        idleSway = 0.0f;
    } else {
        sensitivityX = sensitivityY = normalSens;
        idleSway = 0.01f;
    }

    // 3.
    rotationY += in.getAxis(platform::InputGroup::Touch, "Mouse Y") * sensitivityY;
    rotationX += in.getAxis(platform::InputGroup::Touch, "Mouse X") * sensitivityX;

    // 4. Wrapped and clamped, then this frame's drift.
    if (rotationY < -360.0f) rotationY += 360.0f;
    if (rotationY > 360.0f) rotationY -= 360.0f;
    rotationY = math::clamp(rotationY, minimumY, maximumY);
    rotationY += std::sin(time().timeSinceLevelLoad()) * idleSway;

    // 5. A turn about the left axis: positive pitches up.
    const platform::Quat tRotation = originalRotation * math::angleAxis(rotationY, platform::Vec3(-1.0f, 0.0f, 0.0f));

    // 6. Only the pitch of the interpolated rotation is applied.
    const platform::Quat smoothed =
        math::slerp(transform().localRotation(), tRotation, time().deltaTime() * 25.0f / smoothFactor);
    const platform::Vec3 current = transform().localEulerAngles();
    transform().setLocalEulerAngles({math::eulerFromQuat(smoothed).x, current.y, current.z});
}

}  // namespace player
