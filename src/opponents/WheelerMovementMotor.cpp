// The wheeled droid's motor.
#include "opponents/WheelerMovementMotor.h"

#include "platform/ai/DroidBrain.h"
#include "platform/animation/Animator.h"
#include "platform/core/MathUtil.h"

namespace opponents {

using namespace platform;

// Derives wheel spin and animation values from how the body really moved: the position and yaw
// recorded at the start are compared with the current ones each frame, then replaced by them.
void WheelerMovementMotor::onStart() {
    DroidBrain* b = brain();
    Transform& body = b ? b->character() : transform();
    oldPosition = body.position();
    oldAngle = body.eulerAngles().y;
}

void WheelerMovementMotor::onUpdate() {
    // This override hides the base motor's update, so it has to be called here.
    DroidFreeMotor::onUpdate();
    DroidBrain* b = brain();
    if (!b || !b->isReady()) return;
    Transform& body = b->character();
    const Vec3 forward = body.forward();
    // Only the part of the step along the facing rolls the wheels; sideways sliding does not. s
    // restores the sign that the length loses when reversing.
    const Vec3 m = forward * glm::dot(body.position() - oldPosition, forward);
    const float s = glm::dot(m, forward) < 0.0f ? -1.0f : 1.0f;
    const float yaw = body.eulerAngles().y;
    const float y = yaw - oldAngle;
    const float roll = s * glm::length(m) * wheelMoveSpeed;
    // The turn acts oppositely on the two wheels: a roll of 4 and a turn term of 1 give 3 on the
    // right and 5 on the left.
    if (GameObject* w = rightWheel.get()) w->transform().rotate(Vec3(roll - y * wheelTurnSpeed, 0.0f, 0.0f));
    if (GameObject* w = leftWheel.get()) w->transform().rotate(Vec3(roll + y * wheelTurnSpeed, 0.0f, 0.0f));
    oldAngle = yaw;
    oldPosition = body.position();

    if (auto* animator = b->getComponentInChildren<Animator>()) {
        const float dt = time().deltaTime();
        // deltaAngle takes the short way round: yaw going from 359 to 1 gives y = -358 but counts
        // as 2 degrees. A zero dt yields 0 instead of a division by zero.
        const float turnRate = dt > 0.0f ? math::deltaAngle(0.0f, y) * math::kDeg2Rad / dt : 0.0f;
        animator->setFloat("horizontal", turnRate * horizontalAxisScale);
        animator->setFloat("vertical", glm::length(velocity()) * verticalAxisScale);
    }
}

}  // namespace opponents
