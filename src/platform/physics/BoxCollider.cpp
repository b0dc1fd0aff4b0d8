// Box collider.
#include "platform/physics/BoxCollider.h"

namespace platform {

// Holds the box's size and describes it as a shape; setting an equal size reports no change.
void BoxCollider::setSize(Vec3 s) {
    if (s == size_) return;
    size_ = s;
    shapeChanged();
}

ShapeDesc BoxCollider::shape() const {
    ShapeDesc d;
    d.kind = ShapeKind::Box;
    d.center = center();
    d.size = size_;
    return d;
}

}  // namespace platform
