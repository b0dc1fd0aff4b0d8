// The soldier AI's bullet: flies along its forward at `speed`, casting one ray per frame (after the
// frame's movement) over the way it covered, passes through its shooter's own colliders, and ends at
// the first thing it hits or after maxDistance. On a hit it calls the hit report on its object (an AIHitReport, which then delivers the
// damage as the game wants it); without one it sends `damageMessage` with `damage` up from what it hit.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/physics/Physics.h"

namespace platform {

// What a bullet does to what it hits; the game puts one on its bullet templates.
class AIHitReport : public Component {
public:
    virtual void reportHit(const RaycastHit& hit) = 0;
};

class AIBullet : public Component {
public:
    float speed = 60.0f;        // metres per second
    float maxDistance = 100.0f;
    int hitMask = Physics::kDefaultRaycastLayers;
    float damage = 16.0f;                 // without a hit report
    std::string damageMessage = "Damage";  // without a hit report
    Ref<GameObject> owner;      // the shooter: its colliders never stop the bullet

    float travelled() const { return travelled_; }
    bool hasHit() const { return hit_; }

private:
    void onAwake() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void strike(const RaycastHit& hit);

    Ref<AIHitReport> report_;
    float travelled_ = 0.0f;
    float step_ = 0.0f;
    Vec3 from_{0.0f};
    bool hit_ = false;
};

}  // namespace platform
