// A hit box on a soldier.
#include "opponents/HitBox.h"

#include "opponents/HealthScript.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/World.h"
#include "teammatch/PlayerCompanionHandlerScript.h"
#include "teammatch/TDM_EnemyController.h"

namespace opponents {

// Passes what reaches one limb, by direct call or named message, on to the soldier's HealthScript;
// with no such script set, damage and shooter reports are dropped. Shots are scaled by
// damageMultiplyer on the way, while blasts go through unscaled. A shooter report deals no damage
// and only fills the kill-credit fields there.
HitBox::HitBox() {
    answer("Damage", static_cast<void (HitBox::*)(float)>(&HitBox::Damage));
    answer("ApplyDamage", static_cast<void (HitBox::*)(float)>(&HitBox::ApplyDamage));
    answer("RecordhitByEnemyID", &HitBox::RecordhitByEnemyID);
    answer("SingleHitBoxDamage", &HitBox::SingleHitBoxDamage);
}

void HitBox::onAwake() { myRigidBody = getComponent<platform::Rigidbody>(); }

void HitBox::Damage(float damage) {
    HealthScript* health = myScript.get();
    if (!health) return;
    const float dealt = damage * damageMultiplyer;
    damageTakenThisFrame += dealt;
    // Each routine takes back its own amount a frame later, so damageTakenThisFrame sums only
    // recent hits: with a multiplier of 2, hits of 10 and 5 raise it by 30, then lower it by 20
    // and 10.
    startRoutine(TakeOffNextFrame(dealt));
    health->Damage(dealt);
}

void HitBox::Damage(float damage, float force, platform::Vec3 dir) {
    Damage(damage);
    // dir is not normalised, so its length scales the push too. The push is started even when
    // there is no health script.
    addForceVector = dir * force;
    startRoutine(PushNextFrame());
}

platform::Routine HitBox::TakeOffNextFrame(float amount) {
    co_await platform::nextFrame();
    damageTakenThisFrame -= amount;
}

platform::Routine HitBox::PushNextFrame() {
    co_await platform::nextFrame();
    if (platform::Rigidbody* body = myRigidBody.get()) body->addForce(addForceVector);
}

void HitBox::SingleHitBoxDamage(float damage) {
    HealthScript* health = myScript.get();
    if (!health) return;
    // The routine is started on the health script, not on this limb, because the one-hit-per-frame
    // limit has to hold across all the limbs a blast reaches.
    if (canDoSingleHealthBoxDamage)
        health->startRoutine(health->SingleHitBoxDamage(damage));
    else
        health->Damage(damage);
}

void HitBox::RecordhitByEnemyID(int enemyID) {
    HealthScript* health = myScript.get();
    if (!health) return;
    // Which team the soldier is on decides who can be credited with its kill.
    if (auto* mate = health->getComponent<teammatch::PlayerCompanionHandlerScript>()) {
        // The value names the killers' team, not the victim's: a companion's death goes to team B
        // (1), a TDM_EnemyController's to team A (0).
        health->killByTeamID = 1;
        health->killPerson = mate->companionID;
    } else if (auto* bot = health->getComponent<teammatch::TDM_EnemyController>()) {
        health->killByTeamID = 0;
        health->killPerson = bot->companionID;
    } else {
        world().log().error("non Of");
        world().log().error(health->gameObject().name());
    }
    // Stored even when neither script was found; killByTeamID and killPerson then keep their
    // earlier values.
    health->hitBy = enemyID;
}

}  // namespace opponents
