// The homing projectile.
#include "opponents/ProjectileTargetable.h"

#include "platform/core/MathUtil.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "words/Tags.h"

namespace opponents {

using namespace platform;

// Homes on the player: enabling resets the speed and looks up the target, then each Move bends dir
// toward a swaying aim point, turns the projectile along it and advances it. Without a target or
// its collider the base class makes the move.
void ProjectileTargetable::onEnable() {
    startFlight();
    dir = transform().forward();
    currentSpeed = 0.0f;
    targetObject = world().findWithTag(words::kPlayerTag);
    if (GameObject* t = targetObject.get()) targetCollider = t->getComponent<Collider>();
}

void ProjectileTargetable::Move() {
    Collider* target = targetCollider.get();
    if (!targetObject || !target) {
        DroidProjectile::Move();
        return;
    }
    const float dt = time().deltaTime();
    Transform& tr = transform();
    // Swings between -0.5 and 0.5, so a noise of 2 shifts the aim by up to 1 unit to either side.
    const float weave = math::pingPong(time().time(), 1.0f) - 0.5f;
    const Vec3 aim = target->bounds().center + tr.right() * weave * noise;
    Vec3 v = aim - tr.position();
    const float distance = glm::length(v);
    // On the target itself the way on is kept; the next frame's ray meets it.
    if (distance > 1e-6f) {
        v /= distance;
        // v has length 1 here, so within the last unit a level approach dips by about 14 degrees.
        if (distance < 1.0f) v += Vec3(0.0f, -0.25f, 0.0f);
        // Steering is doubled while the target is ahead: at 0.02 s and a seekPrecision of 1.3 the
        // turn covers 0.052 of the angle, behind it 0.026.
        const float factor = math::angle(tr.forward(), v) <= 90.0f ? 2.0f : 1.0f;
        const Vec3 turned = glm::normalize(math::slerp(math::lookRotation(dir), math::lookRotation(v),
                                                       factor * dt * seekPrecision) * Vec3(0, 0, 1));
        // A NaN result fails this test as well, so dir keeps its last usable value.
        if (glm::dot(turned, turned) > 0.0f) dir = turned;
    }
    tr.setRotation(math::lookRotation(dir));
    currentSpeed = math::lerp(currentSpeed, speed, dt * acceleration);
    tr.setPosition(tr.position() + dir * currentSpeed * dt);
    addTravelled(currentSpeed * dt);
}

}  // namespace opponents
