// The showcase camera.
#include "player/CamRotate.h"

#include "platform/core/Camera.h"
#include "platform/core/MathUtil.h"
#include "platform/core/World.h"

namespace player {

using platform::math::clamp;
using platform::math::lerp;

namespace {
constexpr float kWideView = 60.0f;
}

// Eases x toward a target picked from the touch input, then applies it as one turn. If the axis
// moves without exactly one finger in its Moved phase, x keeps its last value and the circling
// goes on at that pace.
void CamRotate::onUpdate() {
    const platform::Input& in = world().input();
    const float dt = time().deltaTime();
    platform::Camera* main = world().mainCamera();
    if (in.getAxis(platform::InputGroup::Touch, "Mouse X") == 0.0f) {
        // With the default speed of 5 the idle turn settles at 0.25° per frame.
        x = lerp(x, cameraRotateSpeed * 0.05f, 3.0f * dt);
        if (main) main->fieldOfView = lerp(main->fieldOfView, kWideView, dt);
    } else if (in.touchCount() == 1 && in.touch(0).phase == platform::TouchPhase::Moved) {
        // A drag of +30 is clamped to -2, which makes the target -10° per frame.
        x = lerp(x, clamp(-in.touch(0).deltaPosition.x, -2.0f, 2.0f) * TouchRotateSpeed, 3.0f * dt);
        if (main) main->fieldOfView = lerp(clamp(main->fieldOfView, 20.0f, kWideView), kWideView, dt);
    }
    // Circle the centre about the vertical.
    const platform::GameObject* centre = vehicleRoot.get();
    if (!centre) return;
    const platform::Vec3 pivot = centre->transform().position();
    const platform::Quat turn = platform::math::angleAxis(x, platform::Vec3(0.0f, 1.0f, 0.0f));
    // The offset and the rotation take the same turn, so the distance to the centre and its place
    // in the view stay the same.
    transform().setPosition(pivot + turn * (transform().position() - pivot));
    transform().setRotation(turn * transform().rotation());
}

}  // namespace player
