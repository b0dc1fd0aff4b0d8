// The pulse gun.
#include "player/pulser.h"

#include "platform/core/World.h"

namespace player {

float pulser::RetractStep(float) { return 5.0f * time().deltaTime(); }

void pulser::Shoot(float kick) {
    Kick(kick);
    MuzzleFlash(muzzle, {});  // the flash only, no smoke
    Launch(projectile, projectilePos);
    PlayShotSound(fireAudioSource.get());
    PlayClip(fireAnim, fireAnimSpeed);
    currentammo -= 1;
    if (currentammo < 1) reload();
}

}  // namespace player
