// The wheeled droid.
#include "opponents/WheelerAttackMoveController.h"

#include "platform/ai/DroidMotor.h"
#include "platform/ai/DroidSight.h"
#include "platform/ai/DroidWeapon.h"
#include "platform/core/MathUtil.h"

namespace opponents {

using namespace platform;

namespace {
// Drives the droid by the state kept in inRange: near, it stands or backs off and shoots; far, it
// follows a visible player or times how long the player has been out of sight. Height is removed
// from the direction first, so distances and facing are horizontal.
constexpr float kChargeAngle = 160.0f;
constexpr float kBackOff = 0.6f;
constexpr float kLostSeconds = 3.0f;
}  // namespace

void WheelerAttackMoveController::onUpdate() {
    if (!wokenAndReady()) return;
    DroidBrain* brain = ai();
    DroidSight* eyes = sight();
    DroidMotor* m = motor();

    const float now = time().time();
    // With noticeTime at -0.7 the droid is held still until the clock reaches 0.1 s.
    if (now < noticeTime + 0.8f) {
        m->setMovementDirection(Vec3(0.0f));
        return;
    }

    Vec3 d = eyes->playerDirection();
    d.y = 0.0f;
    const float length = glm::length(d);
    const Vec3 n = length > 0.0f ? d / length : Vec3(0.0f);

    // Two limits stop flickering between states: with 2 and 3, a droid closing in stops below 2
    // and drives again only beyond 3; at 2.5 it keeps the state it had.
    if (inRange) {
        if (length > targetDistanceMax) inRange = false;
    } else if (length < targetDistanceMin) {
        inRange = true;
    }

    if (inRange) {
        const Vec3 v = eyes->playerVelocity();
        // n points to the player, so an angle near 180 means the player is coming straight on;
        // above 160 the droid moves the same way at 0.6. The speed test comes first because a zero
        // velocity has no angle.
        if (glm::dot(v, v) > 0.0f && math::angle(n, v) > kChargeAngle)
            m->setMovementDirection(glm::normalize(v) * kBackOff);
        else
            m->setMovementDirection(Vec3(0.0f));
        if (DroidWeapon* gun = weapon())
            if (GameObject* target = player()) {
                const Vec3 at = target->transform().position();
                gun->seek(at);
                if (gun->isInRange(at)) gun->fire();
            }
    } else if (eyes->isPlayerVisible()) {
        m->setMovementDirection(n);
        lostTime = -1.0f;
        lostReported = false;
    } else if (!lostReported) {
        // A negative lostTime means no window is running. Sight lost at 10 s starts one, and the
        // first frame at 13 s or later reports it.
        if (lostTime < 0.0f) lostTime = now;
        if (now - lostTime >= kLostSeconds) {
            lostTime = -1.0f;
            lostReported = true;
            brain->lostTrackOfPlayer();
        }
    }
    // A player straight above keeps the last facing.
    m->setFacingDirection(n);
}

}  // namespace opponents
