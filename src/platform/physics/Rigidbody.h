// A rigid body: makes its object and the colliders on it and below it move under forces, gravity and
// contacts. After each physics step a moving body writes its pose back to its transform; a
// kinematic body is moved by its transform instead and pushes moving bodies out of its way. It is
// in the physics world while its object is active (switching the component off takes it out too,
// and its colliders stay behind as static ones). Its centre of mass is the middle of its colliders,
// weighed by their volume.
#pragma once

#include "platform/core/Component.h"

namespace platform {

class Physics;
namespace detail {
struct Body;
struct PhysicsImpl;
}

enum class ForceMode {
    Force,           // newtons, spread over the next step, divided by mass
    Acceleration,    // metres per second squared over the next step, whatever the mass
    Impulse,         // newton seconds, at once, divided by mass
    VelocityChange,  // metres per second, at once, whatever the mass
};

// Axes a body may not move along or turn about; combine with |.
enum RigidbodyConstraints : int {
    FreezeNone = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float kg);
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool on);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    float drag() const { return drag_; }                  // slows motion: v -= v * drag * dt each step
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    int constraints() const { return constraints_; }
    void setConstraints(int freeze);

    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;                         // radians per second, world axes
    void setAngularVelocity(Vec3 w);

    // The pose of the body (its object's world pose), and teleports.
    Vec3 position() const;
    Quat rotation() const;
    void movePosition(Vec3 p);
    void moveRotation(Quat q);
    Vec3 worldCenterOfMass() const;

    // Forces are taken in at the next physics step (impulses and velocity changes at once). A
    // kinematic body, or one that is not in the physics world, ignores them.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);   // in the body's axes
    void addForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    // A push away from `position`, applied at the point of the body's colliders nearest to it, falling
    // off linearly to nothing at `radius` (radius 0: full force at any distance). A positive
    // `upwardsModifier` moves the apparent centre that far down, so the push also lifts.
    void addExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void wakeUp();
    void sleep();

    bool inPhysicsWorld() const { return body_ != nullptr; }

private:
    friend class Physics;
    friend struct detail::PhysicsImpl;

    void onEnable() override;
    void onDisable() override;
    void changed();  // asks the physics world to rebuild the body with the new settings

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    int constraints_ = FreezeNone;
    Vec3 velocity_{0.0f};         // kept while the body is out of the world
    Vec3 angularVelocity_{0.0f};
    Physics* physics_ = nullptr;
    detail::Body* body_ = nullptr;
};

}  // namespace platform
