// The demonstration scenes' pieces.
#include "levelplay/DemoMotor.h"

#include "platform/core/MathUtil.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "words/Tags.h"

namespace levelplay {

// The player turns the joystick axes into a direction for its motor, and the motor's fixed step
// turns that into an acceleration on the rigid body. The trigger stands apart and runs its lists
// of actions as the player enters and leaves.
void DemoMotor::onFixedUpdate() {
    auto* body = getComponent<platform::Rigidbody>();
    if (!body) return;
    const platform::Vec3 desired = movementDirection() * walkingSpeed;
    // The push shrinks as the body nears the wanted velocity: wanting 5 along an axis, it is 250
    // at rest, 50 at speed 4 and 0 at 5.
    platform::Vec3 force = (desired - body->velocity()) * walkingSnappyness;
    // Otherwise the push would also work against the fall.
    if (body->useGravity()) force.y = 0.0f;
    body->addForce(force, platform::ForceMode::Acceleration);
}

void DemoPlayer::onStart() { motor = getComponent<platform::DroidMotor>(); }

void DemoPlayer::onUpdate() {
    platform::DroidMotor* m = motor.get();
    if (!m) return;
    const platform::Input& in = world().input();
    platform::Vec3 direction = transform().transformDirection(
        {in.getAxis(platform::InputGroup::Touch, "Horizontal"), 0.0f, in.getAxis(platform::InputGroup::Touch, "Vertical")});
    // Flattened before normalizing, so a tilted object does not shorten the horizontal direction.
    direction.y = 0.0f;
    m->setMovementDirection(platform::math::normalized(direction));
}

void DemoTrigger::onTriggerEnter(platform::Collider& other) {
    if (triggered || !other.compareTag(words::kPlayerTag)) return;
    triggered = true;
    for (auto& action : onEnter)
        if (action) action();
}

void DemoTrigger::onTriggerExit(platform::Collider& other) {
    if (!other.compareTag(words::kPlayerTag)) return;
    for (auto& action : onExit)
        if (action) action();
    // With `triggeredOnce` set, the entry actions run a single time, while the exit actions run on
    // every exit.
    if (!triggeredOnce) triggered = false;
}

}  // namespace levelplay
