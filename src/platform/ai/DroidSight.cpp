// The droid AI's sight.
#include "platform/ai/DroidSight.h"

#include "platform/ai/DroidBrain.h"
#include "platform/core/World.h"

namespace platform {

// Looks up the brain and the tagged player once at start, then each late update measures the
// player's velocity and tests a line from the eyes. A clear line is reported to the brain. The
// direction queries measure from the brain's body, not from the eyes.
void DroidSight::onStart() {
    brain_ = getComponentInParent<DroidBrain>();
    if (!playerTag.empty()) player_ = world().findWithTag(playerTag);
    // Seeds the position so the first velocity is not measured from the origin.
    if (GameObject* p = player_.get()) lastPlayerPosition_ = p->transform().position();
}

Vec3 DroidSight::bodyPosition() const {
    if (DroidBrain* b = brain_.get()) return b->character().position();
    return transform().position();
}

Vec3 DroidSight::playerDirection() const {
    GameObject* p = player_.get();
    return p ? p->transform().position() - bodyPosition() : Vec3(0.0f);
}

Vec3 DroidSight::nearestDirectionToPlayer(float radius) const {
    const Vec3 d = playerDirection();
    const float length = glm::length(d);
    // Beyond this, a player 10 m away with radius 3 gives the direction scaled by 0.7, which is 7
    // m long.
    if (length <= radius) return Vec3(0.0f);
    return d * ((length - radius) / length);
}

void DroidSight::onLateUpdate() {
    GameObject* p = player_.get();
    if (!p) {
        visible_ = false;
        return;
    }
    const Vec3 at = p->transform().position();
    const float dt = time().deltaTime();
    if (dt > 0.0f) velocity_ = (at - lastPlayerPosition_) / dt;
    lastPlayerPosition_ = at;

    DroidBrain* brain = brain_.get();
    // The velocity above is kept current even while the droid is inactive.
    if (brain && !brain->isActive()) return;
    const Vec3 from = eyes ? eyes->transform().position() : transform().position();
    visible_ = false;
    if (glm::distance(from, at) <= sightRange) {
        ++rays_;
        RaycastHit hit;
        // Whatever belongs to the player's whole object does not hide it.
        const Transform& target = *p->transform().root();
        visible_ = !world().service<Physics>().linecast(from, at, sightBlockMask, hit, QueryTriggers::Ignore) ||
                   &hit.collider->transform() == &target || hit.collider->transform().isChildOf(target);
    }
    // Only sightings are reported; losing the line just clears visible_ and leaves the brain's
    // hasPlayer as it was.
    if (visible_ && brain) brain->spottedPlayer();
}

}  // namespace platform
