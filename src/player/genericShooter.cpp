// The firearm cycle told in full.
#include "player/genericShooter.h"

#include <algorithm>

#include "levelplay/UIManagerScript.h"
#include "platform/core/World.h"
#include "player/playercontroller.h"
#include "player/raycastfire.h"
#include "player/weaponselector.h"

namespace player {

using platform::GameObject;
using platform::InputGroup;

// Takes a magazine-fed firearm through drawing, posing, firing and reloading on top of the shared
// firearm steps. Each frame onUpdate returns early while the game is paused, then poses the
// weapon, deals with an empty magazine and handles the trigger last. A reload is two routines
// started together: one moves rounds from the reserve, the other hides and shows the magazine
// model. onAwake keeps the starting volume and clip size, which later sounds and ResetClipSize
// rely on.
void genericShooter::onAwake() {
    startingVol = myAudioSource ? myAudioSource->volume : 1.0f;
    TakeParts();
    rFire = world().findObjectOfType<raycastfire>();
    ApplyTeamMatchRule();
    currentClipSize = clipSize;
}

void genericShooter::onStart() { StartStep(); }

void genericShooter::DrawStep() {
    if (!DrawStepStart()) return;  // put away in a reload that still runs
    if (GameObject* magazine = clipShell.get()) magazine->setActive(true);
    PlayOn(myAudioSource.get(), readySound, startingVol);
    if (auto* clips = myanimation.get(); clips && !readyAnim.empty()) clips->play(readyAnim);
    canaim = canfire = true;
    if (auto* carrier = inventory.get()) carrier->showAIM(true);
}

void genericShooter::onUpdate() {
    if (auto* screens = levelplay::UIManagerScript::Insatnce.get(); screens && screens->isGamePause) return;
    const platform::Input& in = world().input();

    const float d = FrameStart(in.getButtonDown(InputGroup::CrossPlatform, "Melee"));

    Pose(d);
    RotateStep(d);

    // Empty magazine: reload from the reserve; with none left only the bash and the empty click.
    const bool autoFire = rFire && rFire->startFire;
    if (currentammo <= 0) {
        if (ammo > 0) reload();
        if (ammo <= 0) {
            canfire = canreload = false;
            auto* source = myAudioSource.get();
            // The isPlaying test spaces out the bash and the empty click: while fire is held,
            // neither repeats until the source has fallen silent.
            if (FireHeld() && source && !source->isPlaying()) {
                StartMeleeMove();
                source->playOneShot(outOfAmmo);
            }
            if (autoFire) fire();
        }
    }

    Trigger(autoFire);
}

void genericShooter::SightStep(bool aiming) {
    recoil = aiming ? 1.0f : 5.0f;
    if (!aiming)
        SetScope(false);
    else if (scopeCamera)
        SetScope(true);
}

void genericShooter::SetScope(bool show) {
    if (GameObject* o = scopeCamera.get()) o->setActive(show);
    if (GameObject* o = scope.get()) o->setActive(show);
}

void genericShooter::StartReload() {
    // Both routines are timed from this length. With no animation component it is 0, so their
    // waits are for zero seconds.
    const float t = myanimation ? myanimation->clipLength(reloadAnim) : 0.0f;
    startRoutine(ReloadSequence(t));
    // Half the clip length brings the magazine model back at the point where ReloadSequence
    // refills the count.
    startRoutine(MagazineSequence(t * 0.5f));
    PlayOn(myAudioSource.get(), reloadSound, startingVol);
    if (auto* clips = myanimation.get(); clips && !reloadAnim.empty()) clips->play(reloadAnim);
    ReloadVoice();
}

platform::Routine genericShooter::ReloadSequence(float t) {
    if (currentammo < 0) currentammo = 0;
    BeginReloadFlags();
    // Read before the wait, so the amount needed is based on the rounds left when the reload
    // began.
    const int old = currentammo;
    co_await platform::waitSeconds(t * 0.5f);
    // The rounds left in the old magazine are not added.
    const int needed = std::clamp(clipSize - old, 0, clipSize);
    // Worked out before the reserve is reduced on the next line. With a clip of 30, 10 rounds left
    // and 50 in reserve, 20 are needed, so the reserve drops to 30 and the magazine holds 30. With
    // 12 in reserve, the magazine holds 12 and the reserve stops at 0.
    const int magazine = ammo >= clipSize ? clipSize : ammo;
    ammo = std::max(ammo - needed, 0);
    currentammo = magazine;
    MirrorReserve();
    co_await platform::waitSeconds(t * 0.5f);
    EndReloadFlags();
}

platform::Routine genericShooter::MagazineSequence(float s) {
    if (GameObject* magazine = clipShell.get()) magazine->setActive(false);
    co_await platform::waitSeconds(s);
    if (GameObject* magazine = clipShell.get()) magazine->setActive(true);
}

}  // namespace player
