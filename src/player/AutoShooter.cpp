// The self-contained automatic.
#include "player/AutoShooter.h"

#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "player/raycastfire.h"
#include "player/weaponselector.h"

namespace player {

using platform::GameObject;
using platform::InputGroup;

namespace {
// Strictly more than this must pass between two throws.
constexpr float kGrenadeInterval = 1.0f;
// The wait, in seconds, between the start of the melee clip and the blow.
constexpr float kMeleeDelay = 0.25f;
}  // namespace

void AutoShooter::onUpdate() {
    const platform::Animation* clips = myanimation.get();
    // Input is read while nothing plays or the idle clip does; any other clip holds it off until
    // it ends. Without an Animation it is read each frame.
    if (!clips || !clips->isPlaying() || clips->isPlaying(ambientAnim)) InputStep();

    const float d = 2.0f * time().deltaTime();
    EaseFields();
    MirrorMagazine();
    Pose(d);
    if (auto* shots = weaponfirer.get()) shots->inaccuracy = inaccuracy;
    RotateStep(d);
}

void AutoShooter::InputStep() {
    weaponselector* carrier = inventory.get();
    if (isreloading || !canfire) {
        if (carrier) carrier->showAIM(false);
        return;
    }
    if (carrier) carrier->showAIM(weaponnextfield != weaponaimFOV);
    const platform::Input& in = world().input();
    // The order of this chain is the priority: firing beats grenade, melee and reload. With an
    // empty magazine a held trigger falls through to the rest.
    if (FireHeld() && currentammo > 0) {
        Shoot(DrawKick());  // the shot cuts the idle clip short
    } else if (in.getButton(InputGroup::CrossPlatform, "ThrowGrenade") && carrier && carrier->grenade > 0) {
        // Pressed too early, the grenade button still takes this branch, so melee and reload are
        // not looked at in that frame.
        if (Now() > carrier->lastGrenade + kGrenadeInterval) {
            carrier->lastGrenade = Now();
            ThrowGrenade();
        }
    } else if (in.getButton(InputGroup::CrossPlatform, "Melee")) {
        Melee(kMeleeDelay);
    } else if (ReloadHeld()) {
        // A full magazine or an empty reserve makes the reload button do nothing.
        if (currentammo != clipSize && ammo > 0) reload();
    } else if (time().time() > nextambient && !isaiming && myanimation && !myanimation->isPlaying(ambientAnim)) {
        // The next idle clip waits 4 to 12 seconds, counted from the start of this one.
        nextambient = time().time() + world().random().range(4.0f, 12.0f);
        PlayClip(ambientAnim);
    } else {
        EmptyStep();
    }
}

void AutoShooter::SightStep(bool aiming) {
    isaiming = aiming;
    // Aiming cuts the recoil to a sixth.
    recoil = aiming ? 0.5f : 3.0f;
}

void AutoShooter::StartReload() {
    if (myAudioSource) myAudioSource->pitch = 1.0f;
    // With a round left the magazine-change clip plays; an empty weapon takes the full reload
    // below. Either way StandardReload gets the length of the clip that is played, so the two must
    // be changed together.
    if (currentammo >= 1) {
        startRoutine(StandardReload(ClipLength(reloadClipAnim)));
        PlayOn(myAudioSource.get(), reloadClipSound, 1.0f);
        PlayClip(reloadClipAnim);
        ReloadVoice();
        return;
    }
    const float t = ClipLength(reloadAnim);
    startRoutine(StandardReload(t));
    PlayReload(reloadAnim, reloadSound, false);
}

// ---- Its own grenade and melee -------------------------------------------------------------------

void AutoShooter::ThrowGrenade() {
    weaponselector* carrier = inventory.get();
    // Checked before sound and clip, so without a carrier or a grenade nothing plays and the count
    // cannot drop below zero.
    if (!carrier || carrier->grenade <= 0) return;
    if (auto* source = myAudioSource.get()) {
        source->clip = throwSound;
        // A pitch between 0.9 and 1.0 varies the throws; StartReload sets it back to 1 on the same
        // source.
        source->pitch = 0.9f + world().random().value() * 0.1f;
        source->play();
    }
    PlayClip(throwAnim);
    // The grenade is spent at once, though it appears only after throwdelay.
    carrier->grenade -= 1;
    startRoutine(Throw());
}

platform::Routine AutoShooter::Throw() {
    co_await platform::waitSeconds(throwdelay);
    if (grenade.empty()) co_return;
    // The offset is turned by the weapon's rotation, so it follows the aim. Position and rotation
    // are read after the wait, where the weapon is by then.
    const Vec3 at = transform().position() + transform().rotation() * Vec3(-0.12f, 0.14f, 0.6f);
    // Held by Ref because the copy may be destroyed before the routine resumes in the next frame.
    platform::Ref<GameObject> copy(world().instantiate(grenade, at, transform().rotation()));
    co_await platform::nextFrame();
    // The push is along the grenade's own axes, with a quarter of the force upward: a throwforce
    // of 400 gives 100 on y and 400 on z.
    if (GameObject* c = copy.get())
        if (auto* body = c->getComponent<platform::Rigidbody>())
            body->addRelativeForce(Vec3(0.0f, 0.25f * throwforce, throwforce));
}

void AutoShooter::Melee(float delay) {
    if (auto* source = myAudioSource.get()) source->playOneShot(meleeSound);
    PlayClip(meleeAnim);
    startRoutine(Strike(delay));
}

platform::Routine AutoShooter::Strike(float delay) {
    co_await platform::waitSeconds(delay);
    // Looked up after the wait, since the firer may have gone in the meantime; then no blow lands.
    if (auto* shots = weaponfirer.get()) shots->fireMelee();
}

}  // namespace player
