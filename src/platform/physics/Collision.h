// What a behaviour is told when its object's collider starts touching another one at the physics step.
#pragma once

#include <vector>

#include "platform/core/Transform.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};       // out of the other collider, towards this one
    float separation = 0.0f; // negative while the two overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// Everything describes the other side of the contact, seen from the object that receives it.
// Valid during the hook only: keep a Ref, never a pointer, across frames.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the rigid body that carries it, if any
    GameObject* gameObject = nullptr;  // the object of the other collider
    Transform* transform = nullptr;    // the other rigid body's transform, else the collider's
    Vec3 relativeVelocity{0.0f};       // velocity of the other side minus this side's, before the step
    Vec3 point{0.0f};                  // the first contact point
    Vec3 normal{0.0f};                 // its normal, out of the other collider towards this one
    std::vector<ContactPoint> contacts;
};

}  // namespace platform
