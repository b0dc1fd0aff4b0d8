// A weapon model's sounds.
#include "menuscene/MMWeaponsSoundHandler.h"

#include "platform/audio/AudioSource.h"

namespace menuscene {

// Registers four methods by name so that the weapon's clips can call them. Firing plays its sound
// and lights the muzzle, reloading and readying play theirs and darken it, and SetNextWeapon swaps
// this model for the next.
MMWeaponsSoundHandler::MMWeaponsSoundHandler() {
    answer("TriggerFireSFX", &MMWeaponsSoundHandler::TriggerFireSFX);
    answer("TriggerReloadSFX", &MMWeaponsSoundHandler::TriggerReloadSFX);
    answer("TriggerReadySFX", &MMWeaponsSoundHandler::TriggerReadySFX);
    answer("SetNextWeapon", &MMWeaponsSoundHandler::SetNextWeapon);
}

void MMWeaponsSoundHandler::onAwake() { source = getComponent<platform::AudioSource>(); }

// Without an audio source the sound is skipped, but the callers still switch the muzzle.
void MMWeaponsSoundHandler::playOnce(const platform::AudioClip& clip) {
    if (auto* s = source.get()) s->playOneShot(clip);
}

void MMWeaponsSoundHandler::showMuzzle(bool on) {
    if (platform::GameObject* m = muzzle.get()) m->setActive(on);
}

void MMWeaponsSoundHandler::TriggerFireSFX() {
    playOnce(fireSfx);
    showMuzzle(true);
}

void MMWeaponsSoundHandler::TriggerReloadSFX() {
    playOnce(reloadSFX);
    showMuzzle(false);
}

void MMWeaponsSoundHandler::TriggerReadySFX() {
    playOnce(readySFX);
    showMuzzle(false);
}

// This model is switched off even when no next one is wired, which ends the chain there.
void MMWeaponsSoundHandler::SetNextWeapon() {
    if (platform::GameObject* next = nextWeaponModel.get()) next->setActive(true);
    gameObject().setActive(false);
}

}  // namespace menuscene
