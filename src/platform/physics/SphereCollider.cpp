// Sphere collider.
#include "platform/physics/SphereCollider.h"

namespace platform {

// Describes a ball to the physics code, and reports a shape change only when the radius really
// differs.
void SphereCollider::setRadius(float r) {
    if (r == radius_) return;
    radius_ = r;
    shapeChanged();
}

ShapeDesc SphereCollider::shape() const {
    ShapeDesc d;
    d.kind = ShapeKind::Sphere;
    d.center = center();
    d.radius = radius_;
    return d;
}

}  // namespace platform
