// A box collider: a box of `size` around the collider's centre, turned and scaled with its object.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
public:
    Vec3 size() const { return size_; }
    void setSize(Vec3 s);
    ShapeDesc shape() const override;

private:
    Vec3 size_{1.0f};
};

}  // namespace platform
