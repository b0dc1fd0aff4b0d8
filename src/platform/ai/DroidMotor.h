// The droid AI's movement motors. The controllers give a movement direction and a facing direction;
// a direction of zero length keeps the previous facing.
// - DroidMotor: holds the directions and moves nothing (a turret, which turns its head itself).
// - DroidFreeMotor: drives the body along the movement direction at walkingSpeed, with
//   walkingSnappiness, and turns it about the vertical axis toward the facing with turningSmoothing;
//   on the navigation mesh when followNavMesh (a wheeled droid stops at the mesh's edges).
// - DroidHoverMotor: a free motor that flies: no navigation mesh, any height up to the ceiling of
//   obstacleMask, never lower than hoverHeight above the ground, facing where it flies.
#pragma once

#include "platform/core/Component.h"
#include "platform/physics/Physics.h"

namespace platform {

class DroidBrain;

class DroidMotor : public Component {
public:
    Vec3 movementDirection() const { return movement_; }
    void setMovementDirection(Vec3 d) { movement_ = d; }
    Vec3 facingDirection() const { return facing_; }
    void setFacingDirection(Vec3 d);
    Vec3 velocity() const { return velocity_; }

protected:
    DroidBrain* brain() const;
    Vec3 movement_{0.0f};
    Vec3 facing_{0.0f, 0.0f, 1.0f};
    Vec3 velocity_{0.0f};

private:
    mutable Ref<DroidBrain> brain_;
};

class DroidFreeMotor : public DroidMotor {
public:
    float walkingSpeed = 3.0f;
    float walkingSnappiness = 10.0f;
    float turningSmoothing = 0.3f;  // seconds to close most of a turn
    bool followNavMesh = true;
    int obstacleMask = Physics::layerBit(0);
    float bodyRadius = 0.5f;

protected:
    void onUpdate() override;
    virtual Vec3 step(Vec3 from, Vec3 delta);
};

class DroidHoverMotor : public DroidFreeMotor {
public:
    DroidHoverMotor() { followNavMesh = false; }
    float hoverHeight = 1.0f;

protected:
    // It faces where it flies.
    void onUpdate() override;
    Vec3 step(Vec3 from, Vec3 delta) override;
};

}  // namespace platform
