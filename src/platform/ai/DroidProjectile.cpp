// The droid AI's projectile.
#include "platform/ai/DroidProjectile.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

namespace {
// Flies in onUpdate and looks for hits in onLateUpdate, casting along the segment between the
// positions before and after the frame's move. A hit, the distance limit or the time limit leads
// to explode, which pushes bodies, sends the message and schedules the object's removal. The
// exploded flag ends both updates and makes a second explosion do nothing.
constexpr int kPassThrough = 4;
constexpr float kNudge = 0.01f;
}  // namespace

void DroidProjectile::startFlight() {
    from_ = transform().position();
    started_ = time().timeExact();
    travelled_ = 0.0f;
    exploded_ = false;
}

void DroidProjectile::Move() {
    const float step = speed * time().deltaTime();
    transform().setPosition(transform().position() + transform().forward() * step);
    addTravelled(step);
}

void DroidProjectile::onUpdate() {
    if (exploded_) return;
    // Saved before Move so that the late check covers the whole step, whatever path an override
    // takes.
    from_ = transform().position();
    Move();
}

void DroidProjectile::onLateUpdate() {
    // The way flown this frame is looked along once nothing moves any more.
    if (exploded_) return;
    const Vec3 to = transform().position();
    Vec3 at = from_;
    float left = glm::length(to - at);
    if (left > 1e-6f) {
        const Vec3 dir = (to - at) / left;
        const Transform* shooter = owner ? &owner->transform() : nullptr;
        Physics& physics = world().service<Physics>();
        // Allows up to five casts, since each hit on the shooter's own colliders uses one.
        for (int i = 0; i <= kPassThrough && left > 0.0f; ++i) {
            RaycastHit hit;
            if (!physics.raycast(at, dir, left, hitMask, hit, QueryTriggers::Ignore)) break;
            const Transform& t = hit.collider->transform();
            if (shooter && (&t == shooter || t.isChildOf(*shooter))) {
                // Restarts just beyond the shooter's collider. With 2 m left and a hit at 0.3, the
                // next cast starts 0.31 further on with 1.69 left.
                at += dir * (hit.distance + kNudge);
                left -= hit.distance + kNudge;
                continue;
            }
            explode(hit.point);
            return;
        }
    }
    // Checked after the casts, so an obstacle met on the last stretch takes the explosion at its
    // own point.
    if (travelled_ >= dist || time().timeExact() - started_ >= maxFlightSeconds) explode(to);
}

void DroidProjectile::explode(Vec3 at) {
    if (exploded_) return;
    exploded_ = true;
    transform().setPosition(at);
    if (!explosionTemplate.empty()) world().instantiate(explosionTemplate, at, transform().rotation());
    bool struck = false;
    // Triggers count here, though they do not stop the flight.
    for (Collider* c : world().service<Physics>().overlapSphere(at, radius, hitMask, QueryTriggers::Collide)) {
        GameObject& o = c->gameObject();
        if (Rigidbody* body = o.getComponent<Rigidbody>(); body && !body->isKinematic()) {
            const Vec3 away = o.transform().position() - at;
            const float d = glm::length(away);
            // A body centred on the explosion has no direction away from it and is pushed straight
            // up.
            body->addForce((d > 1e-6f ? away / d : Vec3(0, 1, 0)) * forceAmount, ForceMode::Impulse);
        }
        // One message per explosion, even when several tagged colliders are within the radius.
        if (!struck && !hitTag.empty() && o.compareTag(hitTag)) {
            struck = true;
            if (!hitMessage.empty()) world().sendMessageUpwards(o, hitMessage);
        }
    }
    world().destroy(gameObject(), lifeTime);
}

}  // namespace platform
