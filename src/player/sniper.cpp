// The bolt-action sniper rifle.
#include "player/sniper.h"

#include "platform/core/World.h"

namespace player {

using platform::GameObject;

void sniper::Shoot(float kick) { startRoutine(CycledShot(kick, readySound, ejectshellAnim, false)); }

void sniper::SightStep(bool aiming) {
    // Without a scopeCamera the overlay stays hidden too, even while aiming.
    const bool show = aiming && scopeCamera;
    if (GameObject* o = scopeCamera.get()) o->setActive(show);
    if (GameObject* o = scope.get()) o->setActive(show);
}

void sniper::StartReload() {
    const float t = PlayReload(reloadAnim, reloadSound);
    startRoutine(BoltReload(t));
}

// The time t comes from PlayReload and is split in half, with the magazine taken at the midpoint.
// The reload flags stay set through the bolt clip as well, so the reload lasts t plus the length
// of ejectshellAnim.
platform::Routine sniper::BoltReload(float t) {
    BeginReloadFlags();
    PlayOn(myAudioSource.get(), reloadSound, 1.0f);
    PlayClip(reloadAnim);
    co_await platform::waitSeconds(t * 0.5f);
    TakeMagazine();
    co_await platform::waitSeconds(t * 0.5f);
    // The bolt closes the reload.
    PlayOn(myAudioSource.get(), readySound, 1.0f);
    PlayClip(ejectshellAnim);
    co_await platform::waitSeconds(ClipLength(ejectshellAnim));
    EndReloadFlags();
}

}  // namespace player
