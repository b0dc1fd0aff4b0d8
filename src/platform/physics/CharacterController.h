// The character mover: an upright capsule that moves only when told to, sliding along what it
// touches, stepping up low steps and reporting whether it stands on something. Gravity and jumps
// are the caller's business (it passes them in the motion). For triggers it counts as a kinematic
// body, so it sets off the trigger volumes it walks into; moving rigid bodies bounce off it. It
// ignores triggers, layers the matrix leaves out, and colliders on its own object or below it. A
// move first pushes it out of anything that moved into it since the last one.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

enum CollisionFlags : int {
    CollidedNone = 0,
    CollidedSides = 1,
    CollidedAbove = 2,
    CollidedBelow = 4,
};

class CharacterController : public Collider {
public:
    CharacterController();

    float slopeLimit = 45.0f;  // degrees: steeper surfaces are walls
    float stepOffset = 0.3f;   // steps up to this high are climbed while walking on the ground
    float skinWidth = 0.08f;   // the gap kept between the capsule and what it touches

    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }  // cap to cap
    void setHeight(float h);

    // Moves by `motion` (world units, not per second) with collide-and-slide; returns what was
    // touched. The flags, the grounded state and the velocity describe this move until the next, so
    // standing still needs a little downward motion to stay grounded.
    int move(Vec3 motion);
    bool isGrounded() const { return (collisionFlags_ & CollidedBelow) != 0; }
    int collisionFlags() const { return collisionFlags_; }
    // Actual displacement of the last move divided by that frame's (or physics step's) time.
    Vec3 velocity() const { return velocity_; }

    ShapeDesc shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int collisionFlags_ = CollidedNone;
    Vec3 velocity_{0.0f};
};

}  // namespace platform
