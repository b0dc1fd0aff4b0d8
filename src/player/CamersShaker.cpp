// The camera shake.
#include "player/CamersShaker.h"

#include "platform/effects/CameraShake.h"
#include "platform/core/World.h"

namespace player {

platform::InstanceSlot<CamersShaker> CamersShaker::Insatnce;

void CamersShaker::onAwake() {
    if (Insatnce.empty()) {
        Insatnce.set(this);
        world().dontDestroyOnLoad(gameObject());
    } else if (Insatnce.get() != this) {
        world().destroy(gameObject());
    }
}

void CamersShaker::onStart() { startRoutine(Shake()); }

platform::Routine CamersShaker::Shake() {
    // Other behaviours run this as their own routine: the shaker may be gone after the wait.
    platform::Ref<CamersShaker> self(this);
    co_await platform::waitSeconds(Delay);
    if (!self) co_return;
    const platform::Vec3 here = transform().position();
    for (platform::CameraShake* receiver : world().findObjectsOfType<platform::CameraShake>()) {
        const float d = glm::length(receiver->transform().position() - here);
        if (d > Range) continue;
        const float fraction = d / Range;
        receiver->induceStress(MaximumStress * (1.0f - fraction * fraction));
    }
}

}  // namespace player
