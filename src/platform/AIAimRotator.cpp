// The soldier AI's aim rotator.
#include "platform/AIAimRotator.h"

#include "platform/AITargetFinder.h"
#include "platform/MathUtil.h"

namespace platform {

// Turns the body at a limited rate toward the target its finder sees and points the pivot straight
// at the aim point. aimed_ is cleared as soon as sight is lost.
void AIAimRotator::onAwake() { finder_ = getComponent<AITargetFinder>(); }

void AIAimRotator::onUpdate() {
    AITargetFinder* eyes = finder_.get();
    if (!eyes || !eyes->canSeeTarget()) {
        aimed_ = false;
        return;
    }
    const Vec3 aim = eyes->targetAimPosition();
    Transform& body = transform();
    Vec3 flat = aim - body.position();
    // The body only yaws; height is left to the pivot.
    flat.y = 0.0f;
    if (glm::length(flat) > 1e-3f) {
        Quat want = math::lookRotation(glm::normalize(flat));
        Quat now = math::rotateTowards(body.rotation(), want, turnSpeed * time().deltaTime());
        body.setRotation(now);
        // Tested after this frame's turn, so arriving within aimedAngle counts at once.
        aimed_ = math::angle(now, want) <= aimedAngle;
    } else {
        // A target straight above or below gives no heading, so the body counts as aimed.
        aimed_ = true;
    }
    if (GameObject* p = pivot.get()) p->transform().lookAt(aim);
}

}  // namespace platform
