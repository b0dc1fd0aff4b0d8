// A capsule collider: a cylinder with round caps, `height` long from cap to cap (caps included),
// lying along one of the object's local axes (y unless told otherwise).
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider : public Collider {
public:
    enum Direction { X = 0, Y = 1, Z = 2 };

    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    Direction direction() const { return direction_; }
    void setDirection(Direction d);
    ShapeDesc shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Direction direction_ = Y;
};

}  // namespace platform
