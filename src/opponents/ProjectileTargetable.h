// The homing projectile: speeds up from standstill and steers toward the player's collider with a
// sideways weave; without a target it flies straight.
#pragma once

#include "platform/ai/DroidProjectile.h"

namespace platform {
class Collider;
}

namespace opponents {

class ProjectileTargetable : public platform::DroidProjectile {
public:
    ProjectileTargetable() {
        speed = 10.0f;
        lifeTime = 0.5f;
        dist = 10000.0f;
        damageAmount = 5.0f;
        forceAmount = 5.0f;
        radius = 1.0f;
    }
    float acceleration = 1.0f;
    float seekPrecision = 1.3f;
    float noise = 0.0f;
    float effectRadius = 5.0f;
    float effectDamage = 5.0f;
    float effectForce = 5.0f;

    platform::Vec3 flightDirection() const { return dir; }

private:
    void onEnable() override;
    void Move() override;

    platform::Vec3 dir{0.0f, 0.0f, 1.0f};
    platform::Ref<platform::GameObject> targetObject;
    platform::Ref<platform::Collider> targetCollider;
    float currentSpeed = 0.0f;
};

}  // namespace opponents
