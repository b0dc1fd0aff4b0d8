// A droid's health.
#include "opponents/DroidHealth.h"

#include "audio/SoundHandlerScript.h"
#include "levelplay/GameManagerScript.h"
#include "opponents/DroidDestroyer.h"
#include "platform/ai/DroidBrain.h"
#include "platform/core/World.h"
#include "platform/effects/MeshShatter.h"
#include "platform/navigation/NavMeshAgent.h"

namespace opponents {

using namespace platform;

// Turns hits into a droid's reactions and its death. OnDamage hands a hit to the inherited
// applyDamage and alerts the brain if the droid survives; death arrives through the onDeath
// override, which runs OnDeath. The brain is looked up when first needed and kept in ai; while
// that reference is empty, each call searches again.
DroidBrain* DroidHealth::brain() {
    if (!ai) ai = getComponentInChildren<DroidBrain>(true);
    return ai.get();
}

void DroidHealth::OnDamage(const DamageInfo& damage) {
    DroidBrain* b = brain();
    // A droid whose brain is absent or not ready ignores the hit entirely and loses no health.
    if (!b || !b->isReady()) return;
    // The killing hit ends in OnDeath, which may take the droid away at once.
    const Ref<DroidHealth> self(this);
    applyDamage(damage.amount);
    // self goes empty if the death removed the droid, so it is tested before isDead() touches the
    // object.
    if (self && !isDead()) b->spottedPlayer();
}

void DroidHealth::OnDeath() {
    World& w = world();
    Transform& here = transform();
    if (auto* agent = getComponent<NavMeshAgent>()) w.destroy(*agent);

    if (isExplodable) {
        if (!explosionVFX.empty()) w.instantiate(explosionVFX, here.position(), here.rotation());
        if (GameObject* mesh = meshToBeExplode.get()) w.service<MeshShatter>().shatter(*mesh);
    } else if (!debris.empty()) {
        if (GameObject* wreck = w.instantiate(debris, here.position(), here.rotation()))
            if (auto* destroyer = wreck->getComponent<DroidDestroyer>()) destroyer->SetTarget(gameObject());
    }

    if (auto* director = audio::SoundHandlerScript::Insatnce.get()) director->TriggerSurpriseVO();
    if (auto* gm = levelplay::GameManagerScript::Instance.get()) {
        gm->totalKilledEnemies += 1;
        gm->SetEnemyCounter();
    }
    w.destroy(gameObject());
}

}  // namespace opponents
