// What every firearm the player carries shares.
#include "player/Firearm.h"

#include <algorithm>
#include <string>

#include "audio/SoundHandlerScript.h"
#include "platform/core/MathUtil.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/World.h"
#include "player/camerarotate.h"
#include "player/playercontroller.h"
#include "player/raycastfire.h"
#include "player/weaponselector.h"
#include "progress/MMStatsHolder.h"
#include "words/GameMode.h"

namespace player {

using platform::GameObject;
using platform::InputGroup;

namespace {

constexpr float kHeld = 0.1f;           // an axis above this counts as held
constexpr float kGrenadeInterval = 1.0f;
constexpr float kMuzzleFlashTime = 0.05f;

}  // namespace

// Binds the carrier's message names to the private handlers. "doNormal" runs the whole draw step
// again, so a kind's DrawStep must bear being run many times, not just once from StartStep.
Firearm::Firearm() {
    answer("doNormal", &Firearm::Normal);
    answer("doRetract", &Firearm::Retract);
    answer("pickAmmo", &Firearm::PickAmmo);
}

// ---- The carrier's messages and calls --------------------------------------------------------------

void Firearm::PickAmmo(int total) {
    // The argument replaces the reserve; it is not added to it.
    ammo = total;
    // A clip picked up while the weapon was empty lets it reload again.
    if (ammo > 0) canreload = true;
}

// canreload has to be set before reload(), because ReloadAllowed tests it. If the reload is still
// refused, for instance while a clip plays, the added rounds stay in the reserve for a later
// request.
void Firearm::ReloadByVessik() {
    canreload = true;
    ammo += clipSize;
    world().log().error("Current Ammo is updated : " + std::to_string(ammo));
    reload();
}

// ---- The gates of a shot and a reload ----------------------------------------------------------------

void Firearm::fire() {
    // A refused shot ends here, before ShotAttempted and before a kick is drawn; an empty magazine
    // is only found after both, so a kind's ShotAttempted also runs for a dry trigger pull.
    if (ShotBlocked()) {
        ShotRefusedByClip();
        return;
    }
    ShotAttempted();
    const float kick = DrawKick();
    if (currentammo <= 0) {
        currentammo = 0;
        return;
    }
    Shoot(kick);
}

// The range is negative, so the weapon moves back along its local z by 0.01 to 0.05 units.
float Firearm::DrawKick() { return world().random().range(-0.05f, -0.01f); }

// Fires one round without testing the magazine; fire() has done that. The kick is not undone here:
// MoveToward, called from Pose, brings the weapon back over the next frames. At speed 1 a kick of
// 0.05 is made good in about 0.05 s.
void Firearm::Shoot(float kick) {
    Vec3 p = transform().localPosition();
    p.z += kick;
    transform().setLocalPosition(p);
    if (shotStyle.flashBeforeRecoil) MuzzleFlash();
    if (auto* cam = cameracontroller.get()) cam->dorecoil(recoil);
    if (!shotStyle.flashBeforeRecoil) MuzzleFlash();
    if (auto* shots = weaponfirer.get()) {
        // The muzzle must be handed over before the shot, since the shot resolution is told of it
        // nowhere else in this step.
        shots->currentmuzzle = muzzle;
        if (shotStyle.oneProjectileAtATime)
            for (int i = 0; i < projectilecount; ++i) shots->firebullet();
        else
            shots->fire();
    }
    if (auto* source = fireAudioSource.get()) {
        source->clip = fireSound;
        source->pitch = 0.9f + world().random().value() * shotStyle.pitchRange;
        source->play();
    }
    if (auto* clips = myanimation.get(); clips && !fireAnim.empty()) {
        if (auto* state = clips->state(fireAnim)) state->speed = fireAnimSpeed;
        clips->play(fireAnim);
    }
    currentammo -= 1;
    if (shotStyle.ejectsCase) EjectShell();
    // This request passes through ReloadAllowed like any other, so by default it is refused while
    // the fire clip started above still plays. A kind that relies on reloading when empty must ask
    // again in later frames, as FirearmVariant::EmptyStep does.
    if (shotStyle.reloadWhenEmpty && currentammo <= 0) reload();
}

bool Firearm::ReloadAllowed() const { return !AnyClipPlaying() && canreload && !isreloading; }

void Firearm::reload() {
    if (!ReloadAllowed()) return;
    StartReload();
}

// ---- Creation, start and the draw step --------------------------------------------------------------

void Firearm::TakeParts() {
    // Each of these objects may be unset. The matching reference then stays empty, and the steps
    // that use it test it first and skip that part.
    if (GameObject* o = rayfirer.get()) weaponfirer = o->getComponent<raycastfire>();
    if (GameObject* o = player.get()) playercontrol = o->getComponent<playercontroller>();
    myanimation = getComponent<platform::Animation>();
    if (GameObject* o = recoilCamera.get()) cameracontroller = o->getComponent<camerarotate>();
}

void Firearm::ApplyTeamMatchRule() {
    progress::MMStatsHolder* holder = progress::MMStatsHolder::Instance.get();
    if (!holder || words::gameMode(holder->selectedMode) != words::GameMode::TeamMatch) return;
    // Has to happen before the first draw step, where DrawStepStart hands the reserve to the
    // carrier. The value still fits a 32-bit int, with room for the clips that ReloadByVessik
    // adds.
    ammo = kTeamMatchReserve;
    if (auto* carrier = world().findObjectOfType<weaponselector>(true)) carrier->hideAmmoText();
}

void Firearm::StartStep() {
    clipSize = currentammo;
    // Both targets start at 0, and FrameStart eases the cameras before Pose sets a target. Without
    // these two lines the first frame would ease the fields of view toward zero.
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    if (auto* clips = myanimation.get()) clips->stop();
    DrawStep();
}

bool Firearm::DrawStepStart(bool handNumbers) {
    if (auto* s = myAudioSource.get()) s->stop();
    if (auto* s = fireAudioSource.get()) s->stop();
    if (handNumbers)
        if (auto* shots = weaponfirer.get()) {
            // The shot resolution holds a single set of numbers, so the drawn firearm overwrites
            // it with its own. Only the inaccuracy is refreshed each frame; a change to damage,
            // range, force or projectile count takes effect at the next draw.
            shots->inaccuracy = inaccuracy;
            shots->damage = damage;
            shots->range = range;
            shots->force = force;
            shots->projectilecount = projectilecount;
        }
    // The carrier is looked up once. InitCurrentWeaponAmmo therefore runs only when it is first
    // found, and later draws leave the carrier's figure alone.
    if (!inventory)
        if (GameObject* o = player.get()) {
            inventory = o->getComponent<weaponselector>();
            if (auto* carrier = inventory.get()) carrier->InitCurrentWeaponAmmo(ammo);
        }
    if (auto* carrier = inventory.get()) carrier->showAIM(false);
    if (auto* clips = myanimation.get()) clips->stop();
    return !isreloading;
}

void Firearm::PlayOn(platform::AudioSource* source, const Clip& clip, float volume) {
    if (!source) return;
    source->clip = clip;
    source->loop = false;
    source->volume = volume;
    source->play();
}

// ---- Reading the weapon and the input ---------------------------------------------------------------

bool Firearm::AnyClipPlaying() const {
    // A weapon without a clip player counts as not playing, so clips hold back neither its shots
    // nor its reloads.
    const platform::Animation* clips = myanimation.get();
    return clips && clips->isPlaying();
}

bool Firearm::FireHeld() const {
    const platform::Input& in = world().input();
    return in.getButton(InputGroup::Touch, "Fire1") || in.getAxis(InputGroup::Touch, "Fire1") > kHeld;
}

bool Firearm::FireAxisHeld() const { return world().input().getAxis(InputGroup::Touch, "Fire1") > kHeld; }

bool Firearm::AimHeld() const {
    const platform::Input& in = world().input();
    return in.getButton(InputGroup::CrossPlatform, "Aim") || in.getAxis(InputGroup::CrossPlatform, "Aim") > kHeld;
}

bool Firearm::ReloadHeld() const { return world().input().getButton(InputGroup::CrossPlatform, "Reload"); }

float Firearm::Now() const { return time().timeSinceLevelLoad(); }

bool Firearm::GrenadeReady() {
    const weaponselector* carrier = inventory.get();
    // The time of the last throw is kept on the carrier, not on the weapon, so changing firearms
    // does not shorten the wait. After a throw at 12.0 s the next is possible just past 13.0 s.
    return !AnyClipPlaying() && carrier && carrier->grenade > 0 && MoveGate() &&
           Now() > carrier->lastGrenade + kGrenadeInterval;
}

// ---- Frame pieces ------------------------------------------------------------------------------------

void Firearm::EaseFields() {
    // Covers a share of the remaining gap each frame, so the change is quick at first and then
    // slows. At 60 frames per second the share is 1/30: going from 65 to 45, the first frame moves
    // about 0.67°.
    const float t = 2.0f * time().deltaTime();
    if (platform::Camera* main = world().mainCamera())
        main->fieldOfView = platform::math::lerp(main->fieldOfView, nextField, t);
    if (auto* cam = weaponcamera.get()) cam->fieldOfView = platform::math::lerp(cam->fieldOfView, weaponnextfield, t);
}

float Firearm::FrameStart(bool meleeAsked) {
    // A held button asks again each frame; ReloadAllowed turns the repeats down while isreloading
    // is set. A full magazine or an empty reserve never gets that far.
    if (readsReloadButton && ReloadHeld() && currentammo != clipSize && ammo > 0) reload();
    const float d = speed * time().deltaTime();
    // Pose sets this spread later in the frame, so in FirearmVariant's update a shot uses the
    // spread of the previous frame's pose.
    if (auto* shots = weaponfirer.get()) shots->inaccuracy = inaccuracy;
    EaseFields();
    MirrorMagazine();

    const platform::Input& in = world().input();
    const bool grenadeAsked = grenadeOnHold ? in.getButton(InputGroup::CrossPlatform, "ThrowGrenade")
                                            : in.getButtonUp(InputGroup::CrossPlatform, "ThrowGrenade");
    if (grenadeAsked && GrenadeReady()) {
        // inventory needs no null test here, because GrenadeReady is false without a carrier.
        inventory->lastGrenade = Now();
        StartGrenadeMove();
    }
    if (meleeAsked && !AnyClipPlaying() && MoveGate()) StartMeleeMove();
    return d;
}

void Firearm::MirrorMagazine() {
    if (auto* carrier = inventory.get()) carrier->currentammo = currentammo;
}

// Chooses one of three poses each frame: put away wins over running, and running over standing. It
// also rewrites canfire each time, so a step that wants to forbid firing for this frame must clear
// it after Pose and before Trigger.
void Firearm::Pose(float d) {
    const bool running = playercontrol && playercontrol->running;
    if (retract) {
        canaim = canfire = false;
        MoveToward(retractPos, RetractStep(d));
        NormalFields();
    } else if (running) {
        // canfire is also the default MoveGate, so running holds back grenade and melee requests
        // as well as shots.
        canfire = false;
        MoveToward(runposition, d);
        wantedrotation = Vec3(runXrotation, runYrotation, 0.0f);
        NormalFields();
    } else {
        canfire = true;
        wantedrotation = Vec3(0.0f);
        // BeginReloadFlags clears canaim, so a reload brings the weapon back to the hip even while
        // "Aim" is held.
        const bool aiming = AimHeld() && canaim;
        if (aiming) {
            inaccuracy = spreadAim;
            MoveToward(aimposition, d);
            AimFields();
        } else {
            inaccuracy = spreadNormal;
            MoveToward(normalposition, d);
            NormalFields();
        }
        SightStep(aiming);
    }
}

void Firearm::MoveToward(const Vec3& target, float step) {
    transform().setLocalPosition(platform::math::moveTowards(transform().localPosition(), target, step));
}

void Firearm::NormalFields() {
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
}

void Firearm::AimFields() {
    nextField = aimFOV;
    weaponnextfield = weaponaimFOV;
}

void Firearm::RotateStep(float d) {
    const platform::Quat wanted = platform::math::quatFromEuler(wantedrotation);
    transform().setLocalRotation(platform::math::slerp(transform().localRotation(), wanted, 3.0f * d));
}

void Firearm::Trigger(bool autoFire) {
    weaponselector* carrier = inventory.get();
    if (!isreloading && canfire) {
        // Tells aiming from the field of view Pose has just chosen. The exact comparison works
        // because AimFields copies the value unchanged. A kind whose two weapon fields are equal
        // shows no crosshair at the hip either, unless crosshairAlways is set.
        if (carrier) carrier->showAIM(crosshairAlways || weaponnextfield != weaponaimFOV);
        if (FireHeld()) fire();
        if (autoFire) fire();
    } else if (carrier) {
        carrier->showAIM(false);
    }
}

// ---- Grenade and melee moves -------------------------------------------------------------------------

void Firearm::StartGrenadeMove() {
    if (!grenadethrower) return;
    startRoutine(Move(grenadethrower, "throwstuff"));
}

void Firearm::StartMeleeMove() {
    GameObject* melee = meleeweapon.get();
    // An active melee weapon means its move is still running, so a second one is not started.
    if (!melee || melee->activeSelf()) return;
    startRoutine(Move(meleeweapon, "melee"));
}

// Holds the weapon away while another object plays its clip, then restores the flags. retract
// makes Pose keep canfire and canaim false during the wait, and `moving` lets onDisable undo all
// this if the move is cut short.
platform::Routine Firearm::Move(Object moveObject, std::string message) {
    MoveGate() = false;
    canfire = false;
    retract = true;
    moving = moveObject;
    float wait = 0.0f;
    if (GameObject* o = moveObject.get()) {
        o->setActive(true);
        world().broadcastMessage(*o, message, {}, platform::Receiver::Required);
        // Read after the broadcast, since the message is what starts the clip. With no clip
        // playing the wait is 0.
        wait = PlayingClipLength(o);
    }
    co_await platform::waitSeconds(wait);
    retract = false;
    canaim = canfire = true;
    MoveGate() = true;
    if (GameObject* o = moveObject.get()) o->setActive(false);
    moving.reset();
}

float Firearm::PlayingClipLength(GameObject* o) const {
    if (!o) return 0.0f;
    const auto* clips = o->getComponent<platform::Animation>();
    if (!clips || !clips->isPlaying()) return 0.0f;
    return clips->clipLength(clips->currentClip());
}

// ---- Effects -----------------------------------------------------------------------------------------

void Firearm::MuzzleFlash(Object flashObject, platform::Ref<platform::ParticleEmitter> smokeEmitter) {
    if (auto* smoke = smokeEmitter.get()) smoke->emit(1);
    GameObject* flash = flashObject.get();
    if (!flash) return;
    Vec3 angles = flash->transform().localEulerAngles();
    angles.z = world().random().range(0.0f, 360.0f);
    flash->transform().setLocalEulerAngles(angles);
    flash->setActive(true);
    startRoutine(HideMuzzle(flashObject));
}

// Takes its own reference and looks it up after the wait, as the flash object may be gone by then.
platform::Routine Firearm::HideMuzzle(Object flash) {
    co_await platform::waitSeconds(kMuzzleFlashTime);
    if (GameObject* o = flash.get()) o->setActive(false);
}

void Firearm::EjectShell(Object from, float delay) { startRoutine(ShellSequence(from, delay)); }

platform::Routine Firearm::ShellSequence(Object from, float delay) {
    co_await platform::waitSeconds(delay);
    GameObject* at = from.get();
    if (!at || shell.empty()) co_return;
    platform::Ref<GameObject> copy(
        world().instantiate(shell, at->transform().position(), at->transform().rotation()));
    if (!copy) co_return;
    co_await platform::nextFrame();
    // Looked up again because the case may have been destroyed during the frame's wait.
    GameObject* c = copy.get();
    if (!c) co_return;
    if (auto* body = c->getComponent<platform::Rigidbody>()) {
        body->addRelativeForce(Vec3(60.0f, 70.0f, 0.0f));
        body->addRelativeTorque(Vec3(500.0f, 20.0f, 800.0f));
    }
    // Replaces the rotation the case was created with: the weapon's local rotation, turned about
    // the vertical by up to 90° either way.
    const float turn = world().random().range(-90.0f, 90.0f);
    c->transform().setLocalRotation(transform().localRotation() *
                                    platform::math::angleAxis(turn, Vec3(0.0f, 1.0f, 0.0f)));
}

// ---- Reload pieces -----------------------------------------------------------------------------------

void Firearm::BeginReloadFlags() {
    if (auto* pc = playercontrol.get()) pc->canclimb = false;
    if (auto* carrier = inventory.get()) carrier->canswitch = false;
    isreloading = true;
    canaim = false;
}

void Firearm::EndReloadFlags() {
    isreloading = false;
    canaim = true;
    if (auto* carrier = inventory.get()) carrier->canswitch = true;
    if (auto* pc = playercontrol.get()) pc->canclimb = true;
}

void Firearm::MirrorReserve() {
    if (auto* carrier = inventory.get()) carrier->UpdateCurrentWeaponAmmo(ammo);
}

void Firearm::ReloadVoice() {
    if (auto* director = world().findObjectOfType<audio::SoundHandlerScript>()) director->TriggerReloadVO();
}

// ---- Going away in the middle of something -----------------------------------------------------------

void Firearm::onDisable() {
    if (isreloading) EndReloadFlags();
    // wasSet, not get, decides here, so the flags come back even if the moved object no longer
    // exists.
    if (moving.wasSet()) {
        retract = false;
        canaim = canfire = true;
        MoveGate() = true;
        if (GameObject* o = moving.get())
            if (o->activeSelf() && !o->isDestroyPending()) o->setActive(false);
        moving.reset();
    }
}

}  // namespace player
