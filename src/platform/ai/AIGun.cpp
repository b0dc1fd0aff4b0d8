// The soldier AI's gun.
#include "platform/ai/AIGun.h"

#include "platform/ai/AIAimRotator.h"
#include "platform/ai/AIAnimationDriver.h"
#include "platform/ai/AIBullet.h"
#include "platform/ai/AIController.h"
#include "platform/ai/AISoundSet.h"
#include "platform/ai/AITargetFinder.h"
#include "platform/core/MathUtil.h"
#include "platform/core/World.h"

namespace platform {

void AIGun::onAwake() {
    controller_ = getComponent<AIController>();
    finder_ = getComponent<AITargetFinder>();
    rotator_ = getComponent<AIAimRotator>();
    sounds_ = getComponent<AISoundSet>();
    driver_ = getComponent<AIAnimationDriver>();
}

Vec3 AIGun::muzzlePosition() const {
    if (GameObject* m = muzzle.get()) return m->transform().position();
    // Without a muzzle the height is added along the world's up axis, however the soldier is
    // tilted.
    return transform().position() + Vec3(0, muzzleHeight, 0);
}

void AIGun::onUpdate() {
    AIController* controller = controller_.get();
    AITargetFinder* eyes = finder_.get();
    if (!controller || !eyes || !controller->wantsToFire()) {
        // The next burst starts at full length, but nextShot_ stays, so a pause already begun
        // still has to pass.
        inBurst_ = 0;
        return;
    }
    // Losing the aim only holds fire and keeps the burst count. A soldier without a rotator skips
    // this check.
    if (AIAimRotator* r = rotator_.get(); r && !r->isAimed()) return;
    const Vec3 aim = eyes->targetAimPosition();
    if (glm::distance(aim, muzzlePosition()) > range) return;
    const double now = time().timeExact();
    if (now + Time::kEpsilon < nextShot_) return;

    fireAt(aim);
    // A rate of zero or less means one shot per second.
    const double interval = shotsPerSecond > 0.0f ? 1.0 / shotsPerSecond : 1.0;
    // Keep the rate exact while firing; a new burst starts from now.
    const double base = now - nextShot_ < interval ? nextShot_ : now;
    // At 5 shots per second a shot due at 10.00 but fired at 10.01 puts the next at 10.20, not
    // 10.21. After the fourth shot of a burst it is 0.2 + 0.8 = 1 s.
    if (burstLength > 0 && ++inBurst_ >= burstLength) {
        inBurst_ = 0;
        nextShot_ = base + interval + burstPause;
    } else {
        nextShot_ = base + interval;
    }
}

GameObject* AIGun::fireAt(Vec3 aim) {
    if (bulletTemplate.empty() || !world().hasTemplate(bulletTemplate)) {
        if (!warned_)
            world().log().error("AIGun on '" + gameObject().path() + "': no bullet template \"" + bulletTemplate +
                                "\"; register it and name it in bulletTemplate");
        // Reported once per gun, not on every attempt.
        warned_ = true;
        return nullptr;
    }
    const Vec3 from = muzzlePosition();
    Vec3 dir = math::normalized(aim - from);
    if (dir == Vec3(0.0f)) dir = transform().forward();
    Random& random = world().random();
    const float yaw = random.range(-spreadDegrees, spreadDegrees);
    const float pitch = random.range(-spreadDegrees, spreadDegrees);
    // The spread multiplies from the right, so it turns about the aim line's own axes. Yaw and
    // pitch are drawn separately: at 3 degrees each, a corner shot is about 4.2 degrees off.
    const Quat rotation = math::lookRotation(dir) * math::quatFromEuler(Vec3(pitch, yaw, 0.0f));
    GameObject* bullet = world().instantiate(bulletTemplate, from, rotation);
    if (!bullet) return nullptr;
    // The root is the owner, so the bullet passes through colliders anywhere on the soldier, not
    // just the gun's.
    if (auto* b = bullet->getComponent<AIBullet>()) b->owner = &transform().root()->gameObject();
    ++fired_;
    if (AISoundSet* s = sounds_.get()) s->playFire();
    if (AIAnimationDriver* d = driver_.get()) d->fired();
    return bullet;
}

}  // namespace platform
