// What the further firearm kinds share.
#include "player/FirearmVariant.h"

#include <algorithm>

#include "platform/core/World.h"
#include "player/camerarotate.h"
#include "player/raycastfire.h"
#include "player/weaponselector.h"

namespace player {

using platform::GameObject;
using platform::InputGroup;

// The team match reserve is set here so that it is in place when onStart runs the first draw step.
void FirearmVariant::onAwake() {
    TakeParts();
    if (variant.teamMatchRule) ApplyTeamMatchRule();
    if (variant.autoFire) rFire = world().findObjectOfType<raycastfire>();
}

void FirearmVariant::onStart() { StartStep(); }

void FirearmVariant::DrawStep() {
    if (!DrawStepStart(variant.handsNumbers)) return;  // put away in a reload that still runs
    // Putting the weapon away can cut HideMagazine short, so each draw shows the magazine again.
    if (GameObject* magazine = clipShell.get()) magazine->setActive(true);
    PlayOn(myAudioSource.get(), readySound, 1.0f);
    PlayClip(readyAnim);
    canaim = canfire = true;
    DrawModels();
}

// The order matters. Pose sets canfire for a standing weapon, EmptyStep may clear it again, and
// Trigger reads the result; with EmptyStep ahead of Pose its refusal would be lost.
void FirearmVariant::onUpdate() {
    const float d = FrameStart(world().input().getButton(InputGroup::CrossPlatform, "Melee"));
    Pose(d);
    RotateStep(d);
    MovingParts();
    EmptyStep();
    Trigger(variant.autoFire && rFire && rFire->startFire);
}

void FirearmVariant::EmptyStep() {
    if (currentammo > 0) return;
    if (ammo > 0) {
        // Asked in each frame until the gates let it through, which is how the reload follows once
        // the last shot's clip has ended.
        reload();
        return;
    }
    // Nothing is left to load. PickAmmo or ReloadByVessik sets canreload again when rounds arrive.
    canfire = canreload = false;
    auto* source = myAudioSource.get();
    // Waiting for the source to fall silent keeps a held trigger from stacking the sound in every
    // frame.
    if (FireHeld() && source && !source->isPlaying()) {
        if (variant.emptyBash) {
            StartMeleeMove();
            source->playOneShot(outOfAmmo);
        } else {
            source->playOneShot(emptySound);
        }
    } else if (variant.emptyRearms) {
        canreload = true;
    }
}

void FirearmVariant::StartReload() {
    const float t = PlayReload(reloadAnim, reloadSound);
    startRoutine(StandardReload(t));
}

// Returns the length of the clip so that the caller can time its reload routine by it. The
// magazine is hidden for the first half: 1.2 s of a 2.4 s clip, the moment at which StandardReload
// fills the count.
float FirearmVariant::PlayReload(const std::string& anim, const Clip& sound, bool voice) {
    const float t = ClipLength(anim);
    if (clipShell) startRoutine(HideMagazine(t * 0.5f));
    PlayOn(myAudioSource.get(), sound, 1.0f);
    PlayClip(anim);
    if (voice) ReloadVoice();
    return t;
}

// A missing clip player or name gives 0, so routines that wait on this length go on without a
// pause.
float FirearmVariant::ClipLength(const std::string& anim) const {
    const platform::Animation* clips = myanimation.get();
    return clips && !anim.empty() ? clips->clipLength(anim) : 0.0f;
}

void FirearmVariant::PlayClip(const std::string& anim, float clipSpeed) {
    auto* clips = myanimation.get();
    if (!clips || anim.empty()) return;
    // A speed of zero or less leaves the clip's current speed as it is.
    if (clipSpeed > 0.0f)
        if (auto* state = clips->state(anim)) state->speed = clipSpeed;
    clips->play(anim);
}

void FirearmVariant::PlayShotSound(platform::AudioSource* source) {
    if (!source) return;
    source->clip = fireSound;
    source->pitch = 0.9f + world().random().value() * 0.1f;
    source->play();
}

// Rounds still in the magazine are not returned to the reserve. With a clip size of 20, 5 rounds
// loaded and 50 in reserve, the result is 20 and 30; a reserve of 7 gives 7 and 0.
void FirearmVariant::TakeMagazine() {
    const int magazine = std::min(clipSize, ammo);
    currentammo = magazine;
    ammo -= magazine;
    MirrorReserve();
}

// The rounds move at the halfway point. A reload cut short before it leaves both counts unchanged;
// after it, the magazine is already filled.
platform::Routine FirearmVariant::StandardReload(float t) {
    BeginReloadFlags();
    co_await platform::waitSeconds(t * 0.5f);
    TakeMagazine();
    co_await platform::waitSeconds(t * 0.5f);
    EndReloadFlags();
}

platform::Routine FirearmVariant::DropCases(int count) {
    co_await platform::waitSeconds(shellejectdelay);
    GameObject* at = shellPos.get();
    if (!at || shell.empty()) co_return;
    for (int i = 0; i < count; ++i) world().instantiate(shell, at->transform().position(), at->transform().rotation());
}

platform::Routine FirearmVariant::HideMagazine(float s) {
    if (GameObject* magazine = clipShell.get()) magazine->setActive(false);
    co_await platform::waitSeconds(s);
    if (GameObject* magazine = clipShell.get()) magazine->setActive(true);
}

void FirearmVariant::Launch(const std::string& projectile, const Object& at) {
    const GameObject* from = at.get();
    if (!from || projectile.empty()) return;
    world().instantiate(projectile, from->transform().position(), from->transform().rotation());
}

void FirearmVariant::Kick(float kick) {
    Vec3 p = transform().localPosition();
    p.z += kick;
    transform().setLocalPosition(p);
    if (auto* cam = cameracontroller.get()) cam->dorecoil(recoil);
}

void FirearmVariant::onDisable() {
    // A stopped CycledShot never reaches its last line, so the flag has to be cleared here.
    cycling = false;  // an action cut short by putting the weapon away
    Firearm::onDisable();
}

platform::Routine FirearmVariant::CycledShot(float kick, Clip actionSound, std::string actionAnim, bool everyShot) {
    cycling = true;
    Kick(kick);
    MuzzleFlash();
    if (auto* shots = weaponfirer.get()) {
        shots->currentmuzzle = muzzle;
        shots->fire();
    }
    PlayShotSound(fireAudioSource.get());
    PlayClip(fireAnim);
    // Kept from before the decrement: with 2 rounds the action is worked, with 1 it is not unless
    // everyShot is set. An emptied magazine is left to EmptyStep, as no reload is requested here.
    const int before = currentammo;
    currentammo -= 1;
    co_await platform::waitSeconds(ClipLength(fireAnim));
    if (everyShot || before >= 2) {  // the last round leaves without working the action
        PlayOn(myAudioSource.get(), actionSound, 1.0f);
        PlayClip(actionAnim);
        EjectShell();
        co_await platform::waitSeconds(ClipLength(actionAnim));
    }
    cycling = false;
}

}  // namespace player
