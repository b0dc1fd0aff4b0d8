// Capsule collider.
#include "platform/physics/CapsuleCollider.h"

namespace platform {

// Keeps a capsule's radius, height and direction and describes them as a shape. Each setter
// returns early on an equal value and otherwise stores the new one before calling shapeChanged.
void CapsuleCollider::setRadius(float r) {
    if (r == radius_) return;
    radius_ = r;
    shapeChanged();
}

void CapsuleCollider::setHeight(float h) {
    if (h == height_) return;
    height_ = h;
    shapeChanged();
}

void CapsuleCollider::setDirection(Direction d) {
    if (d == direction_) return;
    direction_ = d;
    shapeChanged();
}

ShapeDesc CapsuleCollider::shape() const {
    ShapeDesc d;
    d.kind = ShapeKind::Capsule;
    d.center = center();
    d.radius = radius_;
    d.height = height_;
    d.axis = static_cast<int>(direction_);
    return d;
}

}  // namespace platform
