// The soldier AI's animation driver.
#include "platform/ai/AIAnimationDriver.h"

#include <cmath>

#include "platform/ai/AIController.h"
#include "platform/ai/AITarget.h"
#include "platform/ai/AITargetFinder.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/core/World.h"

namespace platform {

namespace {
// Walk values closer than this to the last ones sent are not sent again.
constexpr float kResend = 0.05f;
}  // namespace

void AIAnimationDriver::onAwake() {
    if (!animator) animator = getComponent<Animator>();
    agent_ = getComponent<NavMeshAgent>();
    finder_ = getComponent<AITargetFinder>();
    controller_ = getComponent<AIController>();
}

// Four slots over updateSeconds: at 0.1 s the soldiers' updates lie 0.025 s apart.
void AIAnimationDriver::onEnable() {
    constexpr unsigned kSlots = 4;
    unsigned phase = world().service<AITargets>().nextPhase() % kSlots;
    nextUpdate_ = time().timeExact() + updateSeconds * static_cast<double>(phase) / kSlots;
}

void AIAnimationDriver::onUpdate() {
    Animator* a = animator.get();
    if (disengaged_ || !a) return;
    const double now = time().timeExact();
    if (now + Time::kEpsilon < nextUpdate_) return;
    nextUpdate_ += updateSeconds;
    if (nextUpdate_ <= now) nextUpdate_ = now + updateSeconds;
    AITargetFinder* eyes = finder_.get();
    int engaging = eyes && eyes->isAware() ? 1 : 0;
    // engaging_ starts at -1, so the first update sends the value whatever it is; after that only
    // changes are sent.
    if (engaging != engaging_) {
        a->setBool(engagingParameter, engaging != 0);
        engaging_ = engaging;
    }
    AIController* controller = controller_.get();
    const int crouching = controller && controller->hasCover() ? 1 : 0;
    if (crouching != crouching_ && a->hasParameter(crouchParameter)) a->setBool(crouchParameter, crouching != 0);
    // Kept even when the animator has no such parameter, so the lookup happens on a change and not
    // at each update.
    crouching_ = crouching;
    NavMeshAgent* agent = agent_.get();
    Vec3 v = agent && agent->isActiveAndEnabled() ? agent->velocity() : Vec3(0.0f);
    float speed = glm::length(v);
    // Signed, unlike the speed: backing straight off at 3 m/s gives speed 3 and forwards -3.
    float forwards = glm::dot(v, transform().forward());
    // Measured against the last value sent, not the last one read, so a slow drift is still sent
    // once it adds up to more than kResend.
    if (std::abs(speed - speed_) > kResend) {
        a->setFloat(speedParameter, speed);
        speed_ = speed;
    }
    if (std::abs(forwards - forwards_) > kResend) {
        a->setFloat(forwardsParameter, forwards);
        forwards_ = forwards;
    }
}

void AIAnimationDriver::stagger() {
    if (disengaged_) return;
    if (Animator* a = animator.get()) a->setTrigger(staggerTrigger);
}

// Sent at once, outside the update interval, so the animator gets the time of the shot itself.
void AIAnimationDriver::fired() {
    Animator* a = animator.get();
    if (!disengaged_ && a && a->hasParameter(firedAtParameter)) a->setFloat(firedAtParameter, time().time());
}

void AIAnimationDriver::disengage() {
    if (disengaged_) return;
    // Set for good: onUpdate, stagger() and fired() send nothing from here on, which is why the
    // engaging parameter is cleared directly below. The other parameters keep their last values.
    disengaged_ = true;
    if (Animator* a = animator.get()) a->setBool(engagingParameter, false);
}

}  // namespace platform
