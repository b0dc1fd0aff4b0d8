// The spring on the weapon model.
#include "player/gunSpring.h"

#include <cmath>

#include "platform/core/MathUtil.h"
#include "platform/core/World.h"

namespace player {

namespace {
// Leans the weapon model as the view turns. Each frame runs Spring for yaw and then pitch, and
// adds the resulting lean to the rotation stored on start. With the default rotateamount of 10,
// this reach caps the lean at 3 degrees on each axis.
constexpr float kReach = 0.3f;  // the spring's position stays within ±0.3
}

void gunSpring::onStart() { startRotation = transform().localEulerAngles(); }

void gunSpring::Spring(float cur, float old, float& velocity, float& swing, float& position) const {
    velocity = platform::math::deltaAngle(cur, old);
    // The pull back to the centre grows with the lean, and the 0.8 damps it. With no turn, no
    // swing and a position of 0.1, the new swing is -0.088.
    swing = (swing - velocity - 1.1f * position) * 0.8f;
    position = platform::math::clamp(position + speed * time().deltaTime() * swing, -kReach, kReach);
    // Both must be small: a spring passing through the centre has a tiny position but is still
    // swinging.
    if (std::fabs(swing) < VelocityThreshold && std::fabs(position) < PositionThreshold) swing = position = 0.0f;
}

void gunSpring::onUpdate() {
    if (const platform::GameObject* o = yrotator.get()) curY = o->transform().localEulerAngles().y;
    Spring(curY, oldY, velocityY, y, yposition);
    if (const platform::GameObject* o = xrotator.get()) curX = o->transform().localEulerAngles().x;
    Spring(curX, oldX, velocityX, x, xposition);
    wantedRotation = platform::Vec3(xposition * rotateamount, yposition * rotateamount, 0.0f);
    transform().setLocalEulerAngles(startRotation + wantedRotation);
    // Stored after both Spring calls, because the next frame's turn is measured from these angles.
    oldY = curY;
    oldX = curX;
}

}  // namespace player
