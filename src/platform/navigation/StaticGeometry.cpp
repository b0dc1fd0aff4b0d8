// Collecting the scene's static colliders for the navigation mesh.
#include "platform/navigation/StaticGeometry.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"

namespace platform {

// Reduces each collider that passes the filter to a half size and a matrix. The centre offset is
// applied inside the collider's local-to-world transform, so its rotation and scale act on the
// offset too.
void collectStaticColliders(World& world, NavGeometry& geometry) {
    for (Collider* c : world.findObjectsOfType<Collider>()) {
        if (!c->enabled() || c->isTrigger() || c->attachedRigidbody() || dynamic_cast<CharacterController*>(c)) continue;
        ShapeDesc s = c->shape();
        Vec3 half = s.kind == ShapeKind::Box ? s.size * 0.5f : Vec3(s.radius);
        // Radius 0.5 and height 2 on axis 1 give half sizes (0.5, 1, 0.5); a height below the
        // diameter still gives a full sphere's box.
        if (s.kind == ShapeKind::Capsule) half[s.axis] = std::max(s.radius, s.height * 0.5f);
        Mat4 m = c->transform().localToWorldMatrix() * glm::translate(Mat4(1.0f), s.center);
        geometry.addBox(m, half);
    }
}

}  // namespace platform
