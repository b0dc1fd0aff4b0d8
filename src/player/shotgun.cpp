// The pump shotgun.
#include "player/shotgun.h"

#include "platform/core/World.h"

namespace player {

using platform::GameObject;

// Keeps the hand shell out of sight outside a reload; ShellByShell shows it for the first 40% of
// each loading clip.
void shotgun::DrawModels() {
    if (GameObject* o = handshell.get()) o->setActive(false);
}

void shotgun::Shoot(float kick) { startRoutine(CycledShot(kick, pumpSound, pumpAnim, false)); }

void shotgun::StartReload() {
    startRoutine(ShellByShell());
    ReloadVoice();
}

// Each pass moves one shell from the reserve to the magazine, until the magazine is full or the
// reserve is empty. With 5 of 8 loaded and 2 in reserve, it makes two passes and closes at 7.
platform::Routine shotgun::ShellByShell() {
    BeginReloadFlags();
    PlayClip(toreloadAnim);
    co_await platform::waitSeconds(ClipLength(toreloadAnim));
    while (currentammo != clipSize && ammo >= 1) {
        PlayClip(reloadonceAnim);
        PlayOn(myAudioSource.get(), reloadonceSound, 1.0f);
        if (GameObject* o = handshell.get()) o->setActive(true);
        const float once = ClipLength(reloadonceAnim);
        co_await platform::waitSeconds(once * 0.4f);
        // The counts change at the moment the shell leaves the hand, not at the end of the clip.
        ammo -= 1;
        currentammo += 1;
        if (GameObject* o = handshell.get()) o->setActive(false);
        MirrorReserve();
        co_await platform::waitSeconds(once * 0.6f);
    }
    // The closing clip throws out the last case.
    PlayOn(myAudioSource.get(), reloadlastSound, 1.0f);
    PlayClip(reloadlastAnim);
    EjectShell(shellPos, 1.5f * shellejectdelay);
    co_await platform::waitSeconds(ClipLength(reloadlastAnim));
    EndReloadFlags();
}

}  // namespace player
