// The soldier AI's bullet.
#include "platform/ai/AIBullet.h"

#include <algorithm>

#include "platform/core/World.h"

namespace platform {

namespace {
// Own colliders passed through per step, at most.
constexpr int kPassThrough = 4;
constexpr float kNudge = 0.01f;
}  // namespace

void AIBullet::onAwake() { report_ = getComponent<AIHitReport>(); }

void AIBullet::onUpdate() {
    // The flight: it moves with the frame's other movement...
    if (hit_) return;
    step_ = std::max(0.0f, std::min(speed * time().deltaTime(), maxDistance - travelled_));
    Transform& tr = transform();
    from_ = tr.position();
    tr.setPosition(from_ + tr.forward() * step_);
    travelled_ += step_;
}

void AIBullet::onLateUpdate() {
    // ... and looks back along the way it came once nothing moves any more, so the rays of all
    // bullets share one update of the physics world.
    if (hit_) return;
    Transform& tr = transform();
    const Vec3 dir = tr.forward();
    if (step_ > 0.0f) {
        Physics& physics = world().service<Physics>();
        const Transform* shooter = owner ? &owner->transform() : nullptr;
        Vec3 at = from_;
        float left = step_;
        for (int i = 0; i <= kPassThrough && left > 0.0f; ++i) {
            RaycastHit hit;
            if (!physics.raycast(at, dir, left, hitMask, hit, QueryTriggers::Ignore)) break;
            const Transform& t = hit.collider->transform();
            if (shooter && (&t == shooter || t.isChildOf(*shooter))) {
                float pass = hit.distance + kNudge;
                at += dir * pass;
                left -= pass;
                continue;
            }
            travelled_ -= left - hit.distance;
            tr.setPosition(hit.point);
            strike(hit);
            return;
        }
    }
    if (travelled_ >= maxDistance - 1e-4f) world().destroy(gameObject());
}

void AIBullet::strike(const RaycastHit& hit) {
    hit_ = true;
    if (AIHitReport* report = report_.get())
        report->reportHit(hit);
    else if (GameObject* struck = hit.gameObject())
        world().sendMessageUpwards(*struck, damageMessage, damage);
    world().destroy(gameObject());
}

}  // namespace platform
