// The double-barrelled gun.
#include "player/Thumper.h"

#include <algorithm>

#include "platform/core/World.h"
#include "player/raycastfire.h"

namespace player {

// Fires one barrel per shot, chosen by the rounds left, and refills in loads of half a magazine.
// With a clip of two, the shot at 2 rounds uses the left barrel and the shot at 1 uses the right,
// then asks for a reload. StartReload reads the same count to choose OneLoad or TwoLoads, and both
// move rounds through Load.
void Thumper::Shoot(float kick) {
    Kick(kick);
    const bool right = currentammo == 1;
    const Object barrel = right ? muzzleRight : muzzleLeft;
    MuzzleFlash(barrel, right ? muzzlesmokeright : muzzlesmokeleft);
    if (auto* shots = weaponfirer.get()) {
        shots->currentmuzzle = barrel;
        shots->fire();
    }
    PlayShotSound(fireAudioSource.get());
    PlayClip(fireAnim, fireAnimSpeed);
    currentammo -= 1;
    if (currentammo < 1) reload();
}

void Thumper::StartReload() {
    startRoutine(DropCases(clipSize - currentammo));
    const bool roundLeft = currentammo >= 1;
    const float t = PlayReload(roundLeft ? reload2Anim : reloadAnim, roundLeft ? reload2Sound : reloadSound, false);
    startRoutine(roundLeft ? OneLoad(t) : TwoLoads(t));
    ReloadVoice();
}

void Thumper::Load() {
    // The clamp stops a load from taking more than the reserve holds. With a clip of 2 and 1 round
    // in reserve, the first load moves 1 and the second moves 0.
    const int n = std::clamp(clipSize / 2, 0, ammo);
    currentammo += n;
    ammo -= n;
    MirrorReserve();
}

platform::Routine Thumper::TwoLoads(float t) {
    BeginReloadFlags();
    co_await platform::waitSeconds(t * 0.5f);
    Load();
    co_await platform::waitSeconds(t * 0.2f);
    Load();
    co_await platform::waitSeconds(t * 0.3f);
    EndReloadFlags();
}

platform::Routine Thumper::OneLoad(float t) {
    BeginReloadFlags();
    co_await platform::waitSeconds(t * 0.5f);
    Load();
    co_await platform::waitSeconds(t * 0.5f);
    EndReloadFlags();
}

}  // namespace player
