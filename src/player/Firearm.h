// What every firearm the player carries shares: the fields of the cycle, the named messages of the
// weapon carrier, the shot and reload gates, the pose and field-of-view steps, the grenade and melee
// moves, the muzzle flash and the ejected shells. Each firearm kind derives from it and tells its
// own frame step, draw step, shot and reload; the weapon carrier and the read-outs talk to every
// firearm through this class.
#pragma once

#include <string>

#include "platform/animation/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/core/Component.h"
#include "platform/effects/ParticleEmitter.h"

namespace player {

class raycastfire;
class playercontroller;
class weaponselector;
class camerarotate;

class Firearm : public platform::Behaviour {
public:
    using Object = platform::Ref<platform::GameObject>;
    using Clip = platform::AudioClip;
    using Vec3 = platform::Vec3;

    Vec3 normalposition{0.0f}, aimposition{0.0f}, retractPos{0.0f};  // local positions: hip, aim, put away
    float aimFOV = 45.0f;           // main camera while aiming
    float normalFOV = 65.0f;        // main camera otherwise
    float weaponnormalFOV = 32.0f;  // weapon camera otherwise
    float weaponaimFOV = 20.0f;     // weapon camera while aiming
    float speed = 1.0f;             // pose speed, local units per second
    platform::Ref<platform::AudioSource> myAudioSource;    // ready, reload and out-of-ammo sounds
    platform::Ref<platform::AudioSource> fireAudioSource;  // shot sound
    Clip emptySound;  // never played
    Clip fireSound, readySound, reloadSound, outOfAmmo;
    int projectilecount = 1;
    float inaccuracy = 0.02f;  // spread of the current pose, handed to the shot resolution each frame
    float spreadNormal = 0.08f;
    float spreadAim = 0.02f;
    float force = 500.0f;
    float damage = 50.0f;
    float range = 100.0f;
    float recoil = 0.0f;      // sent to the camera, which ignores it
    std::string fireAnim;     // clips of the weapon's clip player, by name
    float fireAnimSpeed = 1.1f;
    std::string reloadAnim, readyAnim, hideAnim;
    std::string shell;        // template of the ejected case
    Object shellPos;
    float shellejectdelay = 0.0f;
    int ammo = 200;           // reserve rounds
    int currentammo = 20;     // rounds in the magazine
    int clipSize = 20;        // magazine capacity; on start it takes the starting magazine count
    Object muzzle;
    platform::Ref<platform::ParticleEmitter> muzzlesmoke;
    platform::Ref<platform::Camera> weaponcamera;
    Object recoilCamera;      // the camera with camerarotate
    float runXrotation = 20.0f;
    float runYrotation = 0.0f;
    Vec3 runposition{0.0f};
    float nextField = 0.0f;
    float weaponnextfield = 0.0f;
    Vec3 wantedrotation{0.0f};
    bool canaim = true;
    bool canfire = true;
    bool canreload = true;
    bool retract = false;      // held away for a grenade or melee move
    bool isreloading = false;
    Object grenadethrower;     // answers "throwstuff"
    Object meleeweapon;        // answers "melee"
    Object rayfirer;           // carries the player's raycastfire
    Object player;
    platform::Ref<raycastfire> weaponfirer;
    platform::Ref<playercontroller> playercontrol;
    platform::Ref<weaponselector> inventory;
    platform::Ref<camerarotate> cameracontroller;
    platform::Ref<platform::Animation> myanimation;

    // ---- What the weapon carrier asks of every firearm ------------------------------------------
    // Whether the carrier's ammunition refill works on this kind (a reload from an empty reserve,
    // else one clip more in the reserve).
    virtual bool takesAmmoRefill() const { return false; }
    // The refill from an empty reserve: one clip into the reserve, then a reload.
    void ReloadByVessik();

    // A shot, refused while any clip of the weapon plays (so the fire clip sets the rate of fire)
    // and never fired from an empty magazine, whatever the reserve holds.
    virtual void fire();
    // A reload, refused while a clip plays, while reloading is not allowed or already running.
    void reload();

    static constexpr int kTeamMatchReserve = 1000000000;

protected:
    Firearm();

    // ---- Steps of the kinds ---------------------------------------------------------------------
    virtual void DrawStep() = 0;
    // The shot, after the gates of fire(); `kick` moves the weapon back. The two ray kinds share it
    // (their differences are in shotStyle); a variant with a shot of its own overrides it.
    virtual void Shoot(float kick);
    // The variant's own reload, after the gates of reload().
    virtual void StartReload() = 0;
    virtual float DrawKick();
    virtual void ShotRefusedByClip() {}
    virtual void ShotAttempted() {}
    // How far the weapon moves toward its put-away place this frame, with `d` the frame's pose step.
    virtual float RetractStep(float d) { return 2.0f * d; }
    // The kind's own part of the standing pose, aiming or at the hip.
    virtual void SightStep(bool aiming) {}

    // How a kind's shot differs: the muzzle flash before the recoil request, the projectiles fired
    // one by one with firebullet() rather than all at once with fire(), and how far above 0.9 the
    // pitch of the shot sound may go.
    struct ShotStyle {
        bool flashBeforeRecoil = false;
        bool oneProjectileAtATime = false;
        float pitchRange = 0.1f;
        bool ejectsCase = true;        // a case leaves the weapon after each shot
        bool reloadWhenEmpty = true;   // the shot that empties the magazine asks for a reload
    };
    ShotStyle shotStyle;
    bool readsReloadButton = true;  // a held "Reload" reloads
    bool grenadeOnHold = false;    // the grenade move starts while "ThrowGrenade" is held, not on its release
    bool crosshairAlways = false;  // the ready crosshair shows while aiming too

    // Whether a shot must wait: while any clip of the weapon plays.
    virtual bool ShotBlocked() const { return AnyClipPlaying(); }
    // Whether a reload may start now: no clip playing, reloading allowed and not already reloading.
    virtual bool ReloadAllowed() const;
    // The flag that the grenade and melee moves need, clear while they run.
    virtual bool& MoveGate() { return canfire; }

    // ---- Shared pieces --------------------------------------------------------------------------
    void TakeParts();              // creation: the shot resolution, player, clip player and camera
    void ApplyTeamMatchRule();     // creation: a reserve that never runs out and no ammo panel
    void StartStep();              // start: clip size from the magazine, fields of view, the draw step
    // The common head of the draw step; false when the weapon was put away in a reload that still runs.
    bool DrawStepStart(bool handNumbers = true);
    void PlayOn(platform::AudioSource* source, const Clip& clip, float volume);

    bool AnyClipPlaying() const;
    bool FireHeld() const;      // touch "Fire1", button or axis above 0.1
    bool FireAxisHeld() const;  // its axis only
    bool AimHeld() const;       // "Aim", button or axis above 0.1
    bool ReloadHeld() const;
    bool GrenadeReady();        // no clip, a grenade left, firing allowed and 1 s since the last throw
    float Now() const;          // seconds since the level loaded

    void EaseFields();
    void MirrorMagazine();
    // The start of every firearm's frame: a held reload, the spread handed to the shots, the eased
    // fields, the magazine model, then the grenade and melee requests (`meleeAsked` is the kind's own
    // read of "Melee"). Returns the frame's pose step.
    float FrameStart(bool meleeAsked);
    // The pose: put away, running or standing (aiming or at the hip), with its spread and fields of view.
    void Pose(float d);
    void MoveToward(const Vec3& target, float step);
    void NormalFields();
    void AimFields();
    void RotateStep(float d);
    void Trigger(bool autoFire);

    void StartGrenadeMove();
    void StartMeleeMove();
    void MuzzleFlash() { MuzzleFlash(muzzle, muzzlesmoke); }
    void MuzzleFlash(Object flash, platform::Ref<platform::ParticleEmitter> smoke);
    void EjectShell() { EjectShell(shellPos, shellejectdelay); }
    void EjectShell(Object from, float delay);
    void BeginReloadFlags();
    void EndReloadFlags();
    void MirrorReserve();
    void ReloadVoice();

    // A move or a reload stopped by the weapon going away (put away, the player switched off) leaves
    // no flags behind: switching and climbing come back, and the next draw can fire and reload.
    void onDisable() override;

private:
    void Retract() { if (myanimation && !hideAnim.empty()) myanimation->play(hideAnim); }
    void Normal() { DrawStep(); }
    void PickAmmo(int total);

    platform::Routine Move(Object moveObject, std::string message);
    platform::Routine HideMuzzle(Object flash);
    platform::Routine ShellSequence(Object from, float delay);
    float PlayingClipLength(platform::GameObject* o) const;

    Object moving;  // the grenade thrower or melee weapon of the move that runs
};

}  // namespace player
