// The level's time keeper.
#include "levelplay/TimeManagerScript.h"

#include <algorithm>

#include "levelplay/UIManagerScript.h"
#include "platform/core/World.h"

namespace levelplay {

platform::InstanceSlot<TimeManagerScript> TimeManagerScript::Instance;

namespace {
constexpr float kSlowStepFactor = 0.2f;  // the physics step in slow motion, per unit of time scale
}  // namespace

void TimeManagerScript::onAwake() {
    Instance.take(this);
    platform::Time& clock = world().time();
    if (clock.timeScale() < 1.0f) clock.setTimeScale(1.0f);
}

void TimeManagerScript::onUpdate() {
    UIManagerScript* ui = UIM.get();
    platform::GameObject* p = player.get();
    if (!ui || ui->isGamePause || !p || !p->activeInHierarchy()) return;
    if (slowDownLength <= 0.0f) return;
    platform::Time& clock = world().time();
    // A pause the screens manager does not know of (the window out of focus) stays a pause.
    if (clock.timeScale() <= platform::Time::kPauseScale) return;
    const float eased = clock.timeScale() + (1.0f / slowDownLength) * clock.unscaledDeltaTime();
    clock.setTimeScale(std::clamp(eased, 0.0f, 1.0f));
}

void TimeManagerScript::DoSlowMotion() {
    platform::Time& clock = world().time();
    clock.setTimeScale(slowDownFactor);
    clock.setFixedDeltaTime(clock.timeScale() * kSlowStepFactor);
}

}  // namespace levelplay
