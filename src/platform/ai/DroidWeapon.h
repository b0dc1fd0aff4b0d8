// The droid AI's weapons. A weapon turns its aim (its own object, or `aim`) toward a target it
// seeks, has the target in range when it is near enough and within fireAngle of the aim, and fires
// at shotsPerSecond.
// - DroidGatling: each shot is a ray from the barrel's end along the aim, turned off the line by up to
//   spreadDegrees; a ray that meets an object tagged `hitTag` sends `hitMessage` up from it. The
//   barrel spins while it fires.
// - DroidLaser: each shot is a copy of `projectileTemplate` (a DroidProjectile) from the muzzle.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/physics/Physics.h"

namespace platform {

class DroidWeapon : public Component {
public:
    Ref<GameObject> aim;     // turns toward the sought target; the weapon's object when unset
    Ref<GameObject> muzzle;  // where shots leave; the aim when unset
    float range = 15.0f;
    float fireAngle = 20.0f;  // degrees off the aim still in range
    float seekSpeed = 180.0f; // degrees per second
    float shotsPerSecond = 8.0f;

    bool isInRange(Vec3 target) const;
    void seek(Vec3 target);
    // Fires when the weapon is ready again; false when it is not yet.
    bool fire();
    int shotsFired() const { return fired_; }

protected:
    Transform& aimTransform() const;
    Transform& muzzleTransform() const;
    virtual void shoot() = 0;

private:
    double nextShot_ = 0.0;
    int fired_ = 0;
};

class DroidGatling : public DroidWeapon {
public:
    Ref<GameObject> barrel;
    float spinSpeed = 720.0f;  // degrees per second while firing
    float spreadDegrees = 2.0f;
    int hitMask = Physics::kDefaultRaycastLayers;
    std::string hitTag;        // given by the game
    std::string hitMessage;
    int hits() const { return hits_; }

private:
    void shoot() override;
    int hits_ = 0;
};

class DroidLaser : public DroidWeapon {
public:
    DroidLaser() { shotsPerSecond = 0.5f; }
    std::string projectileTemplate;

private:
    void shoot() override;
};

}  // namespace platform
