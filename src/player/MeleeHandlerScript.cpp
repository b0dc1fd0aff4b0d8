// The melee weapon.
#include "player/MeleeHandlerScript.h"

#include "platform/core/World.h"
#include "player/raycastfire.h"

namespace player {

// The "melee" message picks one attack at random, starts its clip and sound at once and leaves the
// hit to Strike, which waits and then calls fireMelee on the component found on rayfirer at
// wake-up. Without attack clips nothing happens, not even the strike.
MeleeHandlerScript::MeleeHandlerScript() { answer("melee", &MeleeHandlerScript::melee); }

void MeleeHandlerScript::onAwake() {
    myanimation = getComponent<platform::Animation>();
    if (auto* o = rayfirer.get()) weaponfirer = o->getComponent<raycastfire>();
}

void MeleeHandlerScript::melee() {
    if (attackAnims.empty()) return;
    platform::Random& random = world().random();
    const int attack = random.range(0, static_cast<int>(attackAnims.size()));
    if (auto* clips = myanimation.get()) clips->play(attackAnims[static_cast<size_t>(attack)]);
    // The same index picks clip and sound, so an attack beyond the end of attackSounds plays
    // silently.
    if (auto* source = myAudioSource.get(); source && attack < static_cast<int>(attackSounds.size())) {
        source->clip = attackSounds[static_cast<size_t>(attack)];
        source->pitch = 0.9f + random.value() * 0.1f;
        source->play();
    }
    startRoutine(Strike(fireDelay));
}

platform::Routine MeleeHandlerScript::Strike(float delay) {
    co_await platform::waitSeconds(delay);
    if (auto* shots = weaponfirer.get()) shots->fireMelee();
}

}  // namespace player
