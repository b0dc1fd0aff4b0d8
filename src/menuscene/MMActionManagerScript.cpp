// The walk-through's director.
#include "menuscene/MMActionManagerScript.h"

#include "menuscene/MMPlayerWeaponHandler.h"
#include "platform/core/MathUtil.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "player/Headbobber.h"

namespace menuscene {

namespace math = platform::math;

platform::InstanceSlot<MMActionManagerScript> MMActionManagerScript::Instance;

// Registers the director as the shared instance through which an enemy's IsDieEnemy reaches
// StartPlayer.
void MMActionManagerScript::onAwake() {
    Instance.take(this);
    mmPlayerWeapon = world().findObjectOfType<MMPlayerWeaponHandler>();
}

// Hands the turning over from the agent to onFixedUpdate, which acts only while doRotate is set
// and the agent's updateRotation is off. If the agent kept its own rotation, the walker would not
// turn to the enemy.
void MMActionManagerScript::StopPlayer() {
    doRotate = true;
    world().log().info("Stop Player");
    if (auto* bob = headBob.get()) bob->setEnabled(false);
    if (auto* a = agent.get()) {
        a->setStopped(true);
        a->updateRotation = false;
    }
}

// While the walker stands, the gun turns toward the current stop's enemy.
void MMActionManagerScript::onFixedUpdate() {
    platform::NavMeshAgent* a = agent.get();
    if (!a || a->updateRotation || !doRotate) return;
    if (rotatePointID < 0 || rotatePointID >= static_cast<int>(playerLookAtPoint.size())) return;
    platform::GameObject* point = playerLookAtPoint[static_cast<size_t>(rotatePointID)].get();
    if (!point) return;
    const platform::Vec3 toward = point->transform().position() - transform().position();
    // With no distance between the two there is no direction to look in.
    if (toward == platform::Vec3(0.0f)) return;
    // Each fixed step covers 40 percent of the angle that is left, so a turn of 90 degrees has 54
    // left after one step and about 32 after two: fast at first, then easing in.
    transform().setRotation(math::slerp(transform().rotation(), math::lookRotation(toward), 0.4f));
}

// Called when an enemy falls. The index moves on to the next stop at once, but the agent gets its
// rotation back only 0.8 seconds later; until then neither side turns the walker.
void MMActionManagerScript::StartPlayer() {
    doRotate = false;
    rotatePointID += 1;
    world().log().info("Start Player");
    if (auto* a = agent.get()) a->setStopped(false);
    if (auto* bob = headBob.get()) bob->setEnabled(true);
    DisablingMuzzle();
    invoke(&MMActionManagerScript::SetPlayerStart, 0.8f);
    // Stops are numbered 0 to 8, so the ninth fall raises the index to 9 and schedules the return
    // of the route.
    if (rotatePointID > kLastStop) invoke(&MMActionManagerScript::activeAllObj, 2.5f);
}

void MMActionManagerScript::SetPlayerStart() {
    // Puts out any muzzle that was switched on again during the delay.
    DisablingMuzzle();
    // The agent turns the walker toward its path again, which also sets it upright.
    if (auto* a = agent.get()) a->updateRotation = true;
}

void MMActionManagerScript::activeAllObj() {
    if (allObj.empty()) return;
    for (auto& o : allObj)
        if (platform::GameObject* g = o.get()) g->setActive(true);
    // The next lap aims at the first enemy again.
    rotatePointID = 0;
}

void MMActionManagerScript::DisablingMuzzle() {
    for (auto& muzzle : weaponsMuzzles)
        if (platform::GameObject* m = muzzle.get()) m->setActive(false);
}

}  // namespace menuscene
