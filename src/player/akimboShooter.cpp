// Two pistols fired in turn.
#include "player/akimboShooter.h"

#include "platform/core/World.h"
#include "player/raycastfire.h"

namespace player {

// Fires two guns in turn from one shared round count. fireleft is copied into second at the start,
// so the muzzle, smoke, sound, clip and case of a shot belong to the same gun, and flipping it
// afterwards gives the next shot to the other.
void akimboShooter::Shoot(float kick) {
    Kick(kick);
    const bool second = fireleft;
    const Object gun = second ? muzzle2 : muzzle1;
    MuzzleFlash(gun, second ? muzzlesmoke2 : muzzlesmoke1);
    if (auto* shots = weaponfirer.get()) {
        shots->currentmuzzle = gun;
        shots->fire();
    }
    PlayShotSound(second ? fireAudioSource2.get() : fireAudioSource1.get());
    PlayClip(second ? fireAnim2 : fireAnim1, fireAnimSpeed);
    currentammo -= 1;
    EjectShell(second ? shellPos2 : shellPos1, shellejectdelay);
    fireleft = !second;
    if (currentammo < 1) reload();
}

}  // namespace player
