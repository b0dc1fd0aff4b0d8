// The soldier AI's aim rotator.
#include "platform/ai/AIAimRotator.h"

#include <algorithm>
#include <cmath>

#include "platform/ai/AITarget.h"
#include "platform/ai/AITargetFinder.h"
#include "platform/core/MathUtil.h"
#include "platform/core/World.h"

namespace platform {

namespace {
// Within a degree of the target it does not turn.
const float kSettledCos = std::cos(1.0f * math::kDeg2Rad);
// Compared with the distance between the new aim point and the last one the pivot was pointed at,
// so jitter under a centimetre moves nothing.
constexpr float kSettledDistance = 0.01f;  // metres
}  // namespace

void AIAimRotator::onAwake() { finder_ = getComponent<AITargetFinder>(); }

// Spreads the soldiers over two slots: at 30 turns a second, phase 1 starts 1/60 s after phase 0.
void AIAimRotator::onEnable() {
    constexpr unsigned kSlots = 2;
    unsigned phase = world().service<AITargets>().nextPhase() % kSlots;
    lastTurn_ = time().timeExact();
    nextTurn_ = lastTurn_ + updateSeconds * static_cast<double>(phase) / kSlots;
}

void AIAimRotator::onUpdate() {
    AITargetFinder* eyes = finder_.get();
    if (!eyes || !eyes->canSeeTarget()) {
        aimed_ = false;
        return;
    }
    const double clock = time().timeExact();
    if (clock + Time::kEpsilon < nextTurn_) return;
    // lastTurn_ stands still while no target is seen, so the step is capped at 0.1 s: at 360
    // degrees per second the first turn covers 36 degrees at most.
    const float dt = static_cast<float>(std::min(clock - lastTurn_, 0.1));
    lastTurn_ = clock;
    nextTurn_ += updateSeconds;
    // After a gap the missed turns are dropped, not made up one per frame.
    if (nextTurn_ <= clock) nextTurn_ = clock + updateSeconds;
    const Vec3 aim = eyes->targetAimPosition();
    Transform& body = transform();
    const Vec3 here = body.position();
    Vec3 flat(aim.x - here.x, 0.0f, aim.z - here.z);
    // Holds unless the turn below leaves too large an angle; a target straight overhead or within
    // a degree counts as aimed.
    aimed_ = true;
    const float len2 = glm::dot(flat, flat);
    if (len2 > 1e-6f) {
        // Turned about the vertical only, and not at all while it already faces the target.
        flat /= std::sqrt(len2);
        const Vec3 f = body.forward();
        // Divided by the flat length of the forward, so a tilted body still gives a true cosine.
        const float along = glm::dot(Vec3(f.x, 0.0f, f.z), flat) / std::max(1e-6f, std::sqrt(f.x * f.x + f.z * f.z));
        if (along < kSettledCos) {
            const float yaw = std::atan2(f.x, f.z) * math::kRad2Deg;
            const float want = std::atan2(flat.x, flat.z) * math::kRad2Deg;
            const float now = math::moveTowardsAngle(yaw, want, turnSpeed * dt);
            body.setRotation(math::angleAxis(now, Vec3(0, 1, 0)));
            // Judged after this step: 100 degrees off, a 12 degree step leaves 88 and no fire yet.
            aimed_ = std::abs(math::deltaAngle(now, want)) <= aimedAngle;
        }
    }
    if (GameObject* p = pivot.get()) {
        // The arm follows when the aim point or the body moved.
        if (glm::distance(aim, pivotAim_) > kSettledDistance || body.changeStamp() != bodyStamp_) {
            p->transform().lookAt(aim);
            pivotAim_ = aim;
            bodyStamp_ = body.changeStamp();
        }
    }
}

}  // namespace platform
