// The weapon model's sway behind the view.
#include "player/gunsway.h"

#include <cmath>

#include "platform/core/MathUtil.h"
#include "platform/core/World.h"

namespace player {

namespace {

constexpr float kStill = 0.5f;  // degrees per frame below which a turn does not sway the weapon

float swayOf(float turn) {
    if (std::fabs(turn) < kStill) return 0.0f;
    return platform::math::clamp(turn, -1.0f, 1.0f);
}

}  // namespace

void gunsway::onLateUpdate() {
    const platform::GameObject* followed = root.get();
    if (!followed) return;
    const platform::Vec3 angles = followed->transform().eulerAngles();
    rotationDelta = angles - rotationLast;
    rotationDelta.x = swayOf(rotationDelta.x);
    rotationDelta.y = swayOf(rotationDelta.y);
    rotationLast = angles;
    const platform::Vec3 target = platform::Vec3(rotationDelta.x, rotationDelta.y, -rotationDelta.y) * rotationAmount;
    transform().setLocalRotation(platform::math::slerp(transform().localRotation(), platform::math::quatFromEuler(target),
                                                       time().deltaTime() * 0.5f));
}

}  // namespace player
