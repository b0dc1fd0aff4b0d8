// Colliders entering and leaving the physics world with their objects, and what they tell about
// their shape.
#include "platform/physics/Collider.h"

#include "platform/physics/detail/PhysicsBackend.h"

namespace platform {

namespace {
// Counts up from 1 and is never reused, so pairs can still be dropped by serial once the record is
// freed.
uint64_t gNextSerial = 0;
}

Collider::Collider() : serial_(++gNextSerial) {}

Collider::~Collider() {
    // Does nothing after onDisable or once the physics world is gone, since both clear these
    // pointers.
    if (record_ && physics_) detail::PhysicsImpl::of(*physics_).removeCollider(*this, false);
}

void Collider::onEnable() { detail::PhysicsImpl::of(world().service<Physics>()).addCollider(*this); }

void Collider::onDisable() {
    if (record_ && physics_) detail::PhysicsImpl::of(*physics_).removeCollider(*this);
}

void Collider::setTrigger(bool on) {
    // A real flip takes the collider out of the world and adds it again at once.
    if (on == isTrigger_) return;
    isTrigger_ = on;
    shapeChanged();
}

void Collider::setCenter(Vec3 c) {
    if (c == center_) return;
    center_ = c;
    shapeChanged();
}

void Collider::shapeChanged() {
    // A collider outside the world needs no notice: addCollider reads its shape afresh.
    if (record_ && physics_) detail::PhysicsImpl::of(*physics_).colliderChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // As of the last sync, so a reparented collider can still give its old body; a character
    // mover's is always null.
    if (record_) return record_->rigidbody;
    return gameObject().getComponentInParent<Rigidbody>();
}

Bounds Collider::bounds() const { return detail::shapeBounds(detail::computeWorldShape(shape(), transform())); }

Vec3 Collider::closestPoint(Vec3 position) const {
    return detail::closestPointOnShape(detail::computeWorldShape(shape(), transform()), position);
}

}  // namespace platform
