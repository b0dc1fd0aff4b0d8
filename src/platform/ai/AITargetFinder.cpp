// The soldier AI's eyes.
#include "platform/ai/AITargetFinder.h"

#include <array>

#include "platform/core/World.h"

namespace platform {

namespace {

// Phases spread the checks of many soldiers over this many slots of one check interval.
constexpr unsigned kPhaseSlots = 16;

bool under(const Collider& c, const Transform& root) {
    const Transform& t = c.transform();
    return &t == &root || t.isChildOf(root);
}

}  // namespace

Vec3 AITargetFinder::eyePosition() const {
    if (GameObject* e = eyes.get()) return e->transform().position();
    return transform().position() + Vec3(0, eyeHeight, 0);
}

AITarget* AITargetFinder::target() const {
    // A target that left the fight (dead, gone) is no target.
    AITarget* t = target_.get();
    return t && t->isActiveAndEnabled() ? t : nullptr;
}

Vec3 AITargetFinder::targetAimPosition() const {
    if (AITarget* t = target()) return t->aimPosition();
    return lastKnown_;
}

int AITargetFinder::team() const {
    AITarget* me = self_.get();
    if (!me) me = getComponent<AITarget>();
    return me ? me->team : AITarget::kTeamA;
}

GameObject* AITargetFinder::aimPointOnSelf() const {
    AITarget* me = self_.get();
    if (!me) me = getComponent<AITarget>();
    if (!me) return &gameObject();
    return me->aimPoint ? me->aimPoint.get() : &gameObject();
}

void AITargetFinder::onEnable() {
    self_ = getComponent<AITarget>();
    if (!self_)
        world().log().warning("AITargetFinder on '" + gameObject().path() +
                              "' has no AITarget on its object: it fights for team A and cannot be targeted; "
                              "add an AITarget with the soldier's team");
    // The first check falls in this finder's slot, so soldiers made together look in different frames.
    float interval = checksPerSecond > 0.0f ? 1.0f / checksPerSecond : 1.0f;
    unsigned phase = world().service<AITargets>().nextPhase() % kPhaseSlots;
    nextCheck_ = time().timeExact() + interval * static_cast<double>(phase) / kPhaseSlots;
}

void AITargetFinder::onLateUpdate() {
    double now = time().timeExact();
    // A target that left the fight (dead, gone) is dropped, and the next look comes now.
    if (target_.get() && !target()) {
        forget();
        nextCheck_ = now;
    }
    if (now < nextCheck_) return;
    double interval = checksPerSecond > 0.0f ? 1.0 / checksPerSecond : 1.0;
    nextCheck_ += interval;
    if (nextCheck_ <= now) nextCheck_ = now + interval;  // after a long frame, no burst of checks
    look();
}

void AITargetFinder::checkAwareness(bool forced) {
    if (!forced) {
        look();
        return;
    }
    // The nearest hostile, seen or not: whoever shot this soldier is most likely it.
    Vec3 here = transform().position();
    int mine = team();
    AITarget* nearest = nullptr;
    float best = 0.0f;
    for (AITarget* t : world().service<AITargets>().all()) {
        if (!t->isHostileTo(mine) || t == self_.get()) continue;
        float d = glm::distance(here, t->transform().position());
        if (!nearest || d < best) nearest = t, best = d;
    }
    if (!nearest) return;
    if (target_.get() != nearest) {
        target_ = nearest;
        canSee_ = false;
    }
    lastKnown_ = nearest->transform().position();
    lastSeen_ = time().timeExact();
}

void AITargetFinder::forget() {
    target_.reset();
    canSee_ = false;
}

void AITargetFinder::look() {
    // The few nearest hostiles within sight range, nearest first.
    Vec3 here = transform().position();
    int mine = team();
    const float range2 = sightRange * sightRange;
    constexpr int kMaxRays = 4;
    int wanted = std::clamp(maxRaysPerCheck, 1, kMaxRays);
    std::array<AITarget*, kMaxRays> near{};
    std::array<float, kMaxRays> dist{};
    int count = 0;
    for (AITarget* t : world().service<AITargets>().all()) {
        if (!t->isHostileTo(mine) || t == self_.get()) continue;
        Vec3 d = t->transform().position() - here;
        float d2 = glm::dot(d, d);
        if (d2 > range2) continue;
        int at = count < wanted ? count++ : wanted;
        if (at == wanted) {
            if (d2 >= dist[static_cast<size_t>(wanted - 1)]) continue;
            at = wanted - 1;
        }
        while (at > 0 && dist[static_cast<size_t>(at - 1)] > d2) {
            near[static_cast<size_t>(at)] = near[static_cast<size_t>(at - 1)];
            dist[static_cast<size_t>(at)] = dist[static_cast<size_t>(at - 1)];
            --at;
        }
        near[static_cast<size_t>(at)] = t;
        dist[static_cast<size_t>(at)] = d2;
    }
    for (int i = 0; i < count; ++i) {
        if (inSight(*near[static_cast<size_t>(i)])) {
            see(*near[static_cast<size_t>(i)]);
            return;
        }
    }
    // Nothing in sight: hunt the last target where it was seen, for a while.
    canSee_ = false;
    if (target_ && time().timeExact() - lastSeen_ > memorySeconds) target_.reset();
}

bool AITargetFinder::inSight(const AITarget& t) {
    Physics& physics = world().service<Physics>();
    const Transform& targetRoot = t.rootTransform();
    const Transform& ownRoot = *transform().root();
    Vec3 from = eyePosition();
    Vec3 to = t.aimPosition();
    // A line that meets the target (or this soldier's own body, which it looks past) is clear.
    for (int tries = 0; tries < 3; ++tries) {
        ++rays_;
        RaycastHit hit;
        if (!physics.linecast(from, to, sightBlockMask, hit, QueryTriggers::Ignore)) return true;
        if (under(*hit.collider, targetRoot)) return true;
        if (!under(*hit.collider, ownRoot)) return false;
        from = hit.point + glm::normalize(to - from) * 0.01f;
    }
    return false;
}

void AITargetFinder::see(AITarget& t) {
    target_ = &t;
    canSee_ = true;
    lastKnown_ = t.transform().position();
    lastSeen_ = time().timeExact();
}

}  // namespace platform
