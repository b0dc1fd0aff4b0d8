// The minigun.
#include "player/minigun.h"

#include "platform/core/MathUtil.h"
#include "platform/core/World.h"
#include "player/playercontroller.h"
#include "player/raycastfire.h"

namespace player {

using platform::GameObject;
using platform::InputGroup;

namespace {
constexpr float kSpinning = 600.0f;
constexpr float kIdlePitch = 0.3f;
}  // namespace

minigun::minigun() {
    variant.autoFire = true;
    grenadeOnHold = true;
    crosshairAlways = true;
    shotStyle.oneProjectileAtATime = true;
    answer("SetBarrelsRotateSpeed", &minigun::SetBarrelsRotateSpeed);
}

void minigun::SetBarrelsRotateSpeed(int rotateSpeed) {
    if (gameObject().activeInHierarchy()) barrelsrotatespeed = static_cast<float>(rotateSpeed);
}

// Barrels comes first and so eases toward the targets left by the previous frame; the targets
// written below take effect on the next one.
void minigun::onUpdate() {
    Barrels();
    const float d = FrameStart(world().input().getButton(InputGroup::CrossPlatform, "Melee"));
    Pose(d);
    const bool running = playercontrol && playercontrol->running;
    if (running && !retract) {
        pitchspeed = kIdlePitch;
        barrelsrotatespeed = 0.0f;
    } else if (!retract) {
        wantedrotation = Vec3(-9.0f, 0.0f, 0.0f);  // held low at the hip and in the sights
    }
    RotateStep(d);
    Servo();
    EmptyStep();

    const bool autoFire = rFire && rFire->startFire;
    // Read before Trigger, so a change Trigger makes to these flags does not alter this frame's
    // spin.
    const bool ready = !isreloading && canfire;
    Trigger(autoFire);
    const bool firing = ready && (FireHeld() || autoFire);
    // This last write replaces any spin target set earlier in the frame, including the 0 for
    // running.
    barrelsrotatespeed = firing ? kSpinning : 0.0f;
    // The whine is silenced by volume, not stopped, so the loop started in Servo carries on.
    if (auto* servo = servoAudioSource.get()) servo->volume = firing ? 1.0f : 0.0f;
}

void minigun::SightStep(bool aiming) {
    barrelsrotatespeed = aiming ? kSpinning : 0.0f;
    pitchspeed = aiming ? 1.0f : kIdlePitch;
}

void minigun::Barrels() {
    const float dt = time().deltaTime();
    // At a 0.02 s frame each step closes 4 percent of the gap: from 0 toward 600 the spin goes to
    // 24, then to about 47.
    wantedspeed = platform::math::lerp(wantedspeed, barrelsrotatespeed, 2.0f * dt);
    wantedpitch = platform::math::lerp(wantedpitch, pitchspeed, 2.0f * dt);
    if (auto* servo = servoAudioSource.get()) servo->pitch = wantedpitch;
    // The turn is multiplied onto the present rotation, so it adds up over frames: at 600 degrees
    // per second and 0.02 s it is 12 degrees.
    if (GameObject* o = barrels.get())
        o->transform().setLocalRotation(o->transform().localRotation() *
                                        platform::math::quatFromEuler(barrelrotatedirection * dt * wantedspeed));
}

// The servo keeps whining and the trigger stays free while the barrels turn, which they always do.
void minigun::Servo() {
    if (wantedspeed < 0.0f) return;
    if (auto* servo = servoAudioSource.get(); servo && !servo->isPlaying()) {
        servo->clip = servosound;
        servo->loop = true;
        servo->play();
    }
    // Runs after RotateStep and before Trigger, so it overrides a canfire cleared earlier in the
    // frame. The grenade and melee moves have their own gate, canfire2, which is untouched here.
    canfire = true;
}

}  // namespace player
