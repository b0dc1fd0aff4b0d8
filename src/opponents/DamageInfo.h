// One hit on a droid: what kind, how much, where and from where, and who dealt it.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Physics.h"

namespace opponents {

// Describes one hit as a plain value. Each longer constructor fills in more of it, and what it is
// not given keeps the member defaults, so a reader must allow for a hit without a point or an
// instigator.
enum class DamageType : int { None = 0, Melee = 1, Bullet = 2, Laser = 3, Explosion = 4 };

struct DamageInfo {
    DamageType type = DamageType::None;
    float amount = 0.0f;
    // Stays at the origin unless a raycast hit is given, so it is not proof of a real contact
    // point.
    platform::Vec3 point{0.0f};
    platform::Vec3 normal{0.0f, 0.0f, 1.0f};
    platform::Vec3 direction{0.0f, -1.0f, 0.0f};
    platform::Ref<platform::GameObject> instigator;

    // explicit keeps a bare number from turning into a hit unnoticed; the type stays None.
    explicit DamageInfo(float amount_) : amount(amount_) {}
    DamageInfo(DamageType type_, float amount_) : type(type_), amount(amount_) {}
    DamageInfo(DamageType type_, float amount_, platform::Vec3 fromDirection)
        : type(type_), amount(amount_), direction(fromDirection) {}
    DamageInfo(DamageType type_, float amount_, platform::Vec3 fromDirection, const platform::RaycastHit& hitInfo)
        : type(type_), amount(amount_), point(hitInfo.point), normal(hitInfo.normal), direction(fromDirection) {}
    DamageInfo(DamageType type_, float amount_, platform::Vec3 fromDirection, const platform::RaycastHit& hitInfo,
               platform::GameObject* attacker)
        : DamageInfo(type_, amount_, fromDirection, hitInfo) {
        // Assigned in the body because a delegating constructor cannot initialise members itself.
        instigator = attacker;
    }
};

}  // namespace opponents
