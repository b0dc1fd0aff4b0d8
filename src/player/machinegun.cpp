// The automatic firearm.
#include "player/machinegun.h"

#include "platform/core/World.h"
#include "player/playercontroller.h"
#include "player/raycastfire.h"
#include "player/weaponselector.h"

namespace player {

using platform::GameObject;
using platform::InputGroup;

// TakeParts runs before ApplyTeamMatchRule, and onStart opens the cycle later through StartStep.
void machinegun::onAwake() {
    TakeParts();
    ApplyTeamMatchRule();
}

void machinegun::onStart() { StartStep(); }

void machinegun::DrawStep() {
    if (!DrawStepStart()) return;  // put away in a reload that still runs
    PlayOn(myAudioSource.get(), readySound, 1.0f);
    if (auto* clips = myanimation.get(); clips && !readyAnim.empty()) clips->play(readyAnim);
    canaim = canfire = true;
}

// FrameStart yields d, which Pose and RotateStep both take, so it has to run first. Cartridges
// draws the belt before the empty-magazine branch and Trigger, so the cartridge a shot takes is
// already chosen when the shot hooks run.
void machinegun::onUpdate() {
    const platform::Input& in = world().input();

    const float d = FrameStart(in.getButton(InputGroup::CrossPlatform, "Melee"));

    Pose(d);
    RotateStep(d);
    Cartridges();

    // Empty magazine: reload from the reserve; with none left only the bash and the empty click.
    const bool autoFire = weaponfirer && weaponfirer->startFire;
    if (currentammo <= 0) {
        if (ammo > 0) {
            reload();
        } else {
            canfire = canreload = false;
            auto* source = myAudioSource.get();
            // The isPlaying test keeps a held trigger from starting the click again each frame.
            if (FireAxisHeld() && source && !source->isPlaying()) {
                StartMeleeMove();
                source->playOneShot(outOfAmmo);
            }
            // Reloading is barred while the trigger stays held on an empty weapon and allowed
            // again once it is let go.
            if (!FireAxisHeld()) canreload = true;
            if (autoFire) fire();
        }
    }

    Trigger(autoFire);
}

float machinegun::RetractStep(float) { return 5.0f * time().deltaTime(); }

// ---- The cartridge belt --------------------------------------------------------------------------

std::array<machinegun::Object*, 8> machinegun::Belt() {
    return {&bullet1, &bullet2, &bullet3, &bullet4, &bullet5, &bullet6, &bullet7, &bullet8};
}

// Numbers outside 1 to 8 are ignored, so the shot hooks can pass nextCartridge while it is 0.
void machinegun::ShowCartridge(int n, bool show) {
    if (n < 1 || n > 8) return;
    if (GameObject* o = Belt()[static_cast<size_t>(n - 1)]->get()) o->setActive(show);
}

void machinegun::Cartridges() {
    const int n = currentammo;
    if (n >= 8) {
        for (int i = 1; i <= 8; ++i) ShowCartridge(i, true);
        nextCartridge = 0;
    } else if (n == 7) {
        // as it was
    } else if (n >= 1) {
        // With 5 rounds left, cartridges 7 and 8 are hidden and 6 becomes the next one; 6 itself
        // is left for ShotAttempted to hide.
        for (int i = n + 2; i <= 8; ++i) ShowCartridge(i, false);
        nextCartridge = n + 1;
    } else {
        for (int i = 1; i <= 8; ++i) ShowCartridge(i, false);
        nextCartridge = 1;
    }
}

void machinegun::ShotRefusedByClip() { ShowCartridge(nextCartridge, true); }

void machinegun::ShotAttempted() { ShowCartridge(nextCartridge, false); }

// ---- Shot and reload -----------------------------------------------------------------------------

float machinegun::DrawKick() { return world().random().range(-0.05f, 0.05f); }

void machinegun::StartReload() {
    // An empty magazine with 30 in reserve gets the full reload; 3 rounds left, or only 5 in
    // reserve, gets the short one.
    const bool shortReload = (currentammo >= 1 && currentammo <= 6) || ammo < 6;
    const std::string& anim = shortReload ? reload2Anim : reloadAnim;
    const Clip& sound = shortReload ? reload2Sound : reloadSound;
    // Without an animation component the length is 0, and both waits in ReloadSequence shrink to
    // nothing.
    const float t = myanimation ? myanimation->clipLength(anim) : 0.0f;
    startRoutine(ReloadSequence(t));
    PlayOn(myAudioSource.get(), sound, 1.0f);
    if (auto* clips = myanimation.get(); clips && !anim.empty()) clips->play(anim);
    ReloadVoice();
}

platform::Routine machinegun::ReloadSequence(float t) {
    BeginReloadFlags();
    // The two waits split the clip: with a 2 second clip the rounds move at 0.7 s and the reload
    // ends at 2 s.
    co_await platform::waitSeconds(t * 0.35f);
    // A full magazine's worth leaves the reserve; the old rounds are dropped.
    const int magazine = ammo >= clipSize ? clipSize : ammo;
    // The magazine is capped by the reserve: with a clipSize of 30 and 12 in reserve, 12 are
    // loaded and 0 remain.
    ammo -= magazine;
    currentammo = magazine;
    MirrorReserve();
    co_await platform::waitSeconds(t * 0.65f);
    EndReloadFlags();
}

}  // namespace player
