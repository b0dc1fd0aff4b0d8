// The base of every collider: a shape on a scene object that the physics world collides, casts rays
// against and reports contacts for. A collider without a rigid body on its object or above it is
// static; one under a rigid body moves with that body. It is in the physics world while its object
// is active and the collider is enabled.
#pragma once

#include <cstdint>

#include "platform/physics/Bounds.h"
#include "platform/core/Component.h"

namespace platform {

class Physics;
class Rigidbody;
namespace detail {
struct ColliderRecord;
struct PhysicsImpl;
}

enum class ShapeKind : uint8_t { Box, Sphere, Capsule };

// The shape a collider describes in its object's local space, before the object's scale.
struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center{0.0f};
    Vec3 size{1.0f};       // box
    float radius = 0.5f;   // sphere and capsule
    float height = 2.0f;   // capsule: the whole length, caps included
    int axis = 1;          // capsule: 0 along x, 1 along y, 2 along z
    bool upright = false;  // stays upright whatever the object's rotation (the character mover)
};

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // A trigger reports objects entering, staying and leaving; nothing collides with it.
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool on);
    // The shape's centre in the object's local space.
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);

    // The rigid body this collider moves with (on its object or the nearest one above), or null.
    Rigidbody* attachedRigidbody() const;
    // The world-space box around the shape, as the physics world sees it.
    Bounds bounds() const;
    // The point of the shape nearest to `position` (the position itself when it is inside).
    Vec3 closestPoint(Vec3 position) const;

    // True while the collider takes part in the physics world.
    bool inPhysicsWorld() const { return record_ != nullptr; }
    // Creation order of colliders; contacts and overlaps are reported in this order.
    uint64_t serial() const { return serial_; }

    virtual ShapeDesc shape() const = 0;

protected:
    // Tells the physics world that the shape description changed.
    void shapeChanged();

private:
    friend class Physics;
    friend class CharacterController;
    friend struct detail::PhysicsImpl;

    void onEnable() override;
    void onDisable() override;

    bool isTrigger_ = false;
    Vec3 center_{0.0f};
    uint64_t serial_ = 0;
    Physics* physics_ = nullptr;
    detail::ColliderRecord* record_ = nullptr;
};

}  // namespace platform
