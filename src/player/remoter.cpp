// The remote detonator.
#include "player/remoter.h"

#include <algorithm>

#include "levelplay/UIManagerScript.h"
#include "opponents/ObjToExplodeScript.h"
#include "platform/core/MathUtil.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Application.h"
#include "player/PlayerControllerWrapperScript.h"
#include "player/playercontroller.h"
#include "player/remotebomb.h"
#include "player/weaponselector.h"
#include "words/Tags.h"

namespace player {

using platform::GameObject;
using platform::InputGroup;

// Runs a weapon with two alternating actions: bombready decides whether the fire button places a
// charge or sets off the placed one. Each action starts a clip and a routine timed by that clip,
// and both refuse to start while a clip plays, so a held button does not repeat them every frame.
// PlaceSequence() keeps the new charge in bombInstance and raises bombready; FireSequence()
// signals that charge, clears the flag and asks for a reload if reserve remains. The mission
// ending hangs on that reload.
remoter::remoter() {
    variant.teamMatchRule = false;
    variant.handsNumbers = false;
    grenadeOnHold = true;
}

// The draw step: a charge in the hand, none placed.
void remoter::DrawModels() {
    if (GameObject* o = handbomb.get()) o->setActive(true);
    bombready = false;
}

// ---- Each frame ----------------------------------------------------------------------------------------

void remoter::onUpdate() {
    const float d = FrameStart(world().input().getButton(InputGroup::CrossPlatform, "Melee"));
    HoldPose(d);
    RotateStep(d);
    if (FireHeld()) {
        if (bombready)
            fire();
        else
            placebomb();
    }
    // This is the reserve, not the charge in the hand: after the last reload ammo is 0 while
    // currentammo can still be 1, and that charge can be placed.
    if (ammo <= 0) {
        canreload = false;
        auto* source = myAudioSource.get();
        if (FireHeld() && source && !source->isPlaying()) source->playOneShot(emptySound);
    }
}

// There is no aiming pose, and running does not stop the detonator.
void remoter::HoldPose(float d) {
    const bool running = playercontrol && playercontrol->running;
    // Retracting wins over running and leaves wantedrotation as it was.
    if (retract) {
        MoveToward(retractPos, d);
    } else if (running) {
        MoveToward(runposition, d);
        wantedrotation = Vec3(runXrotation, runYrotation, 0.0f);
    } else {
        MoveToward(normalposition, d);
        wantedrotation = Vec3(0.0f);
    }
}

// ---- Placing a charge ----------------------------------------------------------------------------------

void remoter::placebomb() {
    if (AnyClipPlaying() || currentammo < 1) return;
    const float t = ClipLength(placeAnim);
    startRoutine(PlaceSequence(t));
    if (auto* source = fireAudioSource.get()) {
        source->clip = placeSound;
        // Varies the pitch a little below normal: a draw of 0.5 gives 0.95.
        source->pitch = 0.9f + world().random().value() * 0.1f;
        source->play();
    }
    PlayClip(placeAnim);
    // Counted at once, although the charge appears only halfway through the clip.
    currentammo -= 1;
}

// For a clip of 1 second, the charge leaves the hand at 0.5 and can be set off at 1.0.
platform::Routine remoter::PlaceSequence(float t) {
    world().log().info("Set Bomb");
    if (!messageOnRemoteThrow.empty())
        if (auto* ui = levelplay::UIManagerScript::Insatnce.get()) {
            ui->ToSetPlayerJoyStick(false);
            if (GameObject* button = ui->btnFire.get()) button->setActive(false);
            ui->TriggerPopUpMessage(messageOnRemoteThrow);
            ui->ToSetPlayerJoyStick(true);
        }
    co_await platform::waitSeconds(t * 0.5f);

    if (GameObject* o = handbomb.get()) o->setActive(false);
    const GameObject* from = bombposition.get();
    GameObject* charge = from && !bombprefab.empty()
                             ? world().instantiate(bombprefab, from->transform().position(), from->transform().rotation())
                             : nullptr;
    // Overwritten even when no copy was made, so a later signal cannot reach an earlier charge.
    bombInstance = charge;
    const platform::Camera* view = world().mainCamera();
    platform::RaycastHit hit;
    // The ray starts at this object but follows the camera's view. On a miss the charge keeps its
    // rigid body and is left to physics.
    if (charge && view &&
        world().service<platform::Physics>().raycast(transform().position(), view->transform().forward(), kStickReach,
                                                     mask, hit)) {
        // Stuck to the surface in front: it rides along with what it sticks to.
        if (auto* body = charge->getComponent<platform::Rigidbody>()) world().destroy(*body);
        charge->transform().setParent(&hit.collider->transform());
        charge->transform().setPosition(hit.point);
        charge->transform().setRotation(platform::math::lookRotation(hit.normal));
    }
    co_await platform::waitSeconds(t * 0.5f);
    bombready = true;
}

// ---- Setting it off ------------------------------------------------------------------------------------

void remoter::fire() {
    if (AnyClipPlaying()) return;
    startRoutine(FireSequence());
}

platform::Routine remoter::FireSequence() {
    // The charge may no longer exist, so it is looked up again. The burst comes after the charge's
    // own delay, 0.8 seconds by default.
    if (GameObject* charge = bombInstance.get())
        if (auto* bomb = charge->getComponent<remotebomb>()) bomb->explode(bomb->waitdetonate);
    PlayShotSound(fireAudioSource.get());
    PlayClip(fireAnim);
    // Cleared at once, not after the clip, so the spent charge is not signalled by a later press.
    bombready = false;
    world().log().info("Set Fire");
    // The reload waits for the firing clip to end.
    co_await platform::waitSeconds(ClipLength(fireAnim));
    if (ammo >= 1) reload();
}

// ---- Reloading -----------------------------------------------------------------------------------------

void remoter::StartReload() {
    // Stands before the canreload test, so the mission ends even when the reload itself is
    // refused.
    if (!messageOnRemoteThrow.empty() && !isOnce) MissionEnd();
    if (!canreload) return;
    const float t = ClipLength(readyAnim);
    startRoutine(ReloadSequence(t));
    PlayOn(myAudioSource.get(), reloadSound, 1.0f);
    PlayClip(readyAnim);
    ReloadVoice();
}

// The mission detonator's first reload: the weapon carried before comes back, the target shatters
// and the mission is complete.
void remoter::MissionEnd() {
    if (auto* wrapper = PCWS.get()) wrapper->EquipWeapon(wrapper->weaponToEquipID);
    if (GameObject* handler = world().findWithTag(words::kLevelHandlerTag))
        if (auto* target = handler->getComponent<opponents::ObjToExplodeScript>()) {
            target->ExplodeObjMesh();
            world().service<platform::Application>().vibrate();
        }
    if (auto* ui = levelplay::UIManagerScript::Insatnce.get()) {
        ui->ToSetPlayerUI(false);
        ui->TriggerScreen(levelplay::UIManagerScript::kMissionCompleteScreen, 8.0f);
    }
    // Set whether or not a target or screen was found, so the ending is not tried again.
    isOnce = true;
}

platform::Routine remoter::ReloadSequence(float t) {
    BeginReloadFlags();
    if (GameObject* o = handbomb.get()) o->setActive(true);
    // The charges are moved at half the clip, between the two waits.
    co_await platform::waitSeconds(t * 0.5f);
    // Never takes more than the reserve holds: a clipSize of 5 with 3 left gives 3 in the hand and
    // 0 in reserve.
    const int charges = std::min(clipSize, ammo);
    currentammo = charges;
    ammo -= charges;
    // Called after the subtraction, when the reserve has its new value.
    MirrorReserve();
    co_await platform::waitSeconds(t * 0.5f);
    EndReloadFlags();
}

}  // namespace player
