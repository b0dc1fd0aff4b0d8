// A sphere collider: a ball of `radius` around the collider's centre, scaled by the object's largest
// scale.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float r);
    ShapeDesc shape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace platform
