// The droid AI's brain.
#include "platform/ai/DroidBrain.h"

#include "platform/ai/DroidMotor.h"
#include "platform/ai/DroidSight.h"
#include "platform/ai/DroidWeapon.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace platform {

// Finds the droid's parts at awake and keeps the state they share: active, ready and having the
// player. Sight reports the player here, and the motors wait for isReady before they move the
// body.
void DroidBrain::onAwake() {
    sight_ = getComponentInChildren<DroidSight>(true);
    motor_ = getComponentInChildren<DroidMotor>(true);
    weapon_ = getComponentInChildren<DroidWeapon>(true);
}

void DroidBrain::activate(bool on) {
    // Only the change from inactive to active starts the delay, so repeated calls do not postpone
    // readiness.
    if (on && !active_) readyAt_ = time().timeExact() + wakeUpSeconds;
    active_ = on;
}

bool DroidBrain::isReady() const { return active_ && time().timeExact() + Time::kEpsilon >= readyAt_; }

void DroidBrain::spottedPlayer() { hasPlayer_ = true; }

void DroidBrain::lostTrackOfPlayer() {
    hasPlayer_ = false;
    ++lostCount_;
}

Transform& DroidBrain::character() const {
    if (GameObject* b = body.get()) return b->transform();
    return transform();
}

}  // namespace platform
