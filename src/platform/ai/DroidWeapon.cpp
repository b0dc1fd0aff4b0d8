// The droid AI's weapons.
#include "platform/ai/DroidWeapon.h"

#include "platform/ai/DroidProjectile.h"
#include "platform/core/MathUtil.h"
#include "platform/core/World.h"

namespace platform {

// Turns the aim toward a target, limits the rate of fire and hands each shot to the subclass's
// shoot. The gatling resolves its shot at once with a ray, while the laser spawns a projectile
// that flies on its own. fire checks only the time since the last shot, so seeking and the range
// test are up to the caller.
Transform& DroidWeapon::aimTransform() const { return aim ? aim->transform() : transform(); }

Transform& DroidWeapon::muzzleTransform() const { return muzzle ? muzzle->transform() : aimTransform(); }

bool DroidWeapon::isInRange(Vec3 target) const {
    const Transform& from = muzzleTransform();
    const Vec3 d = target - from.position();
    if (glm::dot(d, d) > range * range) return false;
    // Distance is taken from the muzzle, but the angle is taken against the aim's forward.
    return math::angle(aimTransform().forward(), d) <= fireAngle;
}

void DroidWeapon::seek(Vec3 target) {
    Transform& a = aimTransform();
    const Vec3 d = target - a.position();
    if (glm::dot(d, d) < 1e-12f) return;
    // At 180 degrees per second, a 0.02 s frame turns at most 3.6 degrees.
    a.setRotation(math::rotateTowards(a.rotation(), math::lookRotation(d), seekSpeed * time().deltaTime()));
}

bool DroidWeapon::fire() {
    const double now = time().timeExact();
    if (now + Time::kEpsilon < nextShot_) return false;
    // Eight shots per second gives a gap of 0.125 s; a rate of zero or less falls back to one
    // second.
    nextShot_ = now + (shotsPerSecond > 0.0f ? 1.0 / shotsPerSecond : 1.0);
    ++fired_;
    shoot();
    return true;
}

void DroidGatling::shoot() {
    // Spins once per shot: 720 degrees per second at 8 shots is 90 degrees each.
    if (GameObject* b = barrel.get())
        b->transform().rotate(Vec3(0.0f, 0.0f, spinSpeed / std::max(shotsPerSecond, 1.0f)));
    Random& random = world().random();
    const Transform& from = muzzleTransform();
    // Two independent turns, sideways and up or down, so a shot can be off by the full spread in
    // both.
    const Quat off = math::angleAxis(random.range(-spreadDegrees, spreadDegrees), from.up()) *
                     math::angleAxis(random.range(-spreadDegrees, spreadDegrees), from.right());
    const Vec3 dir = off * aimTransform().forward();
    RaycastHit hit;
    if (!world().service<Physics>().raycast(from.position(), dir, range * 1.5f, hitMask, hit, QueryTriggers::Collide))
        return;
    GameObject* struck = hit.gameObject();
    if (!struck || hitTag.empty() || !struck->compareTag(hitTag)) return;
    ++hits_;
    if (!hitMessage.empty()) world().sendMessageUpwards(*struck, hitMessage);
}

void DroidLaser::shoot() {
    // fire has already counted this shot and started the wait.
    if (projectileTemplate.empty()) return;
    const Transform& from = muzzleTransform();
    // The owner is the top of the hierarchy, so the projectile passes through every collider of
    // the droid, not just the weapon's.
    if (GameObject* shot = world().instantiate(projectileTemplate, from.position(), aimTransform().rotation()))
        if (auto* p = shot->getComponent<DroidProjectile>()) p->owner = transform().root()->gameObject();
}

}  // namespace platform
