// The rocket launcher.
#include "player/RPG.h"

#include "platform/core/World.h"
#include "player/playercontroller.h"
#include "player/raycastfire.h"

namespace player {

using platform::GameObject;
using platform::InputGroup;

// Runs the launcher's frame through the shared firearm steps and keeps the loaded rocket model in
// step with the shot. Shoot hides the model just before the flying copy is launched; Reloading and
// DrawModels show it again. In the frame, the move to the sights has to follow Pose, because it
// replaces the position Pose asked for.
void RPG::onUpdate() {
    const float d = FrameStart(world().input().getButton(InputGroup::CrossPlatform, "Melee"));
    Pose(d);
    RotateStep(d);
    // The sights again, whatever the put-away and running poses asked.
    const bool running = playercontrol && playercontrol->running;
    if (AimHeld() && canaim && !running) {
        MoveToward(aimposition, d);
        AimFields();
    } else {
        MoveToward(normalposition, d);
        NormalFields();
    }
    EmptyStep();
    Trigger(rFire && rFire->startFire);
}

void RPG::DrawModels() {
    if (GameObject* o = rocket.get()) o->setActive(true);
}

void RPG::Shoot(float kick) {
    Kick(kick);
    MuzzleFlash();
    if (GameObject* o = rocket.get()) o->setActive(false);
    Launch(projectile, projectilePos);
    PlayShotSound(fireAudioSource.get());
    PlayClip(fireAnim, fireAnimSpeed);
    currentammo -= 1;
    if (currentammo < 1) reload();
}

void RPG::StartReload() {
    const float t = PlayReload(reloadAnim, reloadSound);
    startRoutine(Reloading(t));
}

platform::Routine RPG::Reloading(float t) {
    BeginReloadFlags();
    co_await platform::waitSeconds(t * 0.2f);
    // The next rocket appears a fifth of the way through the reload, at the moment TakeMagazine
    // runs. For a reload of 3 seconds that is after 0.6 seconds, with 2.4 more before the reload
    // flags end.
    if (GameObject* o = rocket.get()) o->setActive(true);
    TakeMagazine();
    co_await platform::waitSeconds(t * 0.8f);
    EndReloadFlags();
}

}  // namespace player
