// A hit box on a soldier's limb or head: takes shots, blasts and bullet reports (as calls or named
// messages to its object) and passes them to the soldier's health with its damage multiplier.
#pragma once

#include "platform/core/Component.h"

namespace platform {
class Rigidbody;
}

namespace opponents {

class HealthScript;

class HitBox : public platform::Behaviour {
public:
    HitBox();

    float damageMultiplyer = 1.0f;

private:
    platform::Vec3 addForceVector{0.0f};
    platform::Ref<platform::Rigidbody> myRigidBody;  // found at creation

public:
    platform::Ref<HealthScript> myScript;  // the soldier's health
    bool canDoSingleHealthBoxDamage = true;
    float damageTakenThisFrame = 0.0f;     // damage received during the current frame
    int hitBy = 0;

    void Damage(float damage);
    // The same, and one frame later a push of dir × force on the hit box's rigid body.
    void Damage(float damage, float force, platform::Vec3 dir);
    void ApplyDamage(float damage) { Damage(damage); }
    void ApplyDamage(float damage, float force, platform::Vec3 dir) { Damage(damage, force, dir); }
    void RecordhitByEnemyID(int enemyID);
    void SingleHitBoxDamage(float damage);

private:
    void onAwake() override;
    platform::Routine TakeOffNextFrame(float amount);
    platform::Routine PushNextFrame();
};

}  // namespace opponents
