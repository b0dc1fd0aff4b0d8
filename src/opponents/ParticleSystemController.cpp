// A one-off effect that removes itself.
#include "opponents/ParticleSystemController.h"

#include "platform/core/World.h"
#include "platform/effects/ParticleEmitter.h"

namespace opponents {

using namespace platform;

// Polls the emitters on a timer that runs only while the component is enabled, so an effect that
// was merely switched off starts polling afresh when reused.
void ParticleSystemController::onEnable() {
    invokeRepeating(&ParticleSystemController::CheckIfAlive, checkFrequency, checkFrequency);
}

void ParticleSystemController::onDisable() { cancelInvoke(&ParticleSystemController::CheckIfAlive); }

void ParticleSystemController::CheckIfAlive() {
    // One playing emitter postpones the end to the next check; an object with no emitters ends at
    // its first check.
    for (ParticleEmitter* e : getComponentsInChildren<ParticleEmitter>(true))
        if (e->isPlaying()) return;
    cancelInvoke(&ParticleSystemController::CheckIfAlive);
    if (OnlyDeactivate)
        gameObject().setActive(false);
    else
        world().destroy(gameObject());
}

}  // namespace opponents
