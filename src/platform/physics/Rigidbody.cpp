// Rigid bodies: their settings, their motion, and the forces the game gives them.
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "platform/physics/detail/PhysicsBackend.h"

namespace platform {

namespace {

// Holds a rigid body's settings and velocities in fields and passes changes on to its backend body
// while it has one. Enabling puts it in the physics world; disabling or destroying it takes it
// out. Mass and kinematic changes ask for a rebuild, while gravity, drag and constraints are
// applied at once. Pushes go through pushable, which flushes first, and the relative and explosion
// variants end in the plain ones.
btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

btRigidBody* backendOf(detail::Body* b) { return b ? btRigidBody::upcast(b->object) : nullptr; }

// The backend body that forces act on, with its mass up to date; null for a kinematic body or one
// out of the world.
btRigidBody* pushable(Rigidbody& rb, detail::Body* b, Physics* physics) {
    if (!b || rb.isKinematic()) return nullptr;
    // A changed mass or kinematic flag waits for a rebuild, so flush runs before b->object is
    // read; a pointer taken earlier could be to the object from before it.
    detail::PhysicsImpl::of(*physics).flush();
    btRigidBody* body = btRigidBody::upcast(b->object);
    // Bullet does not move a sleeping body, so a push without this could be lost.
    body->activate(true);
    return body;
}

}  // namespace

Rigidbody::~Rigidbody() {
    // A component destroyed while still registered leaves here, so the physics world keeps no
    // pointer to it.
    if (body_ && physics_) detail::PhysicsImpl::of(*physics_).removeRigidbody(*this);
}

void Rigidbody::onEnable() { detail::PhysicsImpl::of(world().service<Physics>()).addRigidbody(*this); }

void Rigidbody::onDisable() {
    if (body_ && physics_) detail::PhysicsImpl::of(*physics_).removeRigidbody(*this);
}

void Rigidbody::changed() {
    if (body_ && physics_) detail::PhysicsImpl::of(*physics_).rigidbodyChanged(*this);
}

// ---- settings ------------------------------------------------------------------------------------

void Rigidbody::setMass(float kg) {
    // The negated test also refuses NaN, which compares false with everything; infinity needs the
    // second check.
    if (!(kg > 0.0f) || !std::isfinite(kg)) {
        world().log().error("Rigidbody.setMass: the mass of '" + gameObject().path() + "' must be above 0; kept " +
                            std::to_string(mass_));
        return;
    }
    if (kg == mass_) return;
    mass_ = kg;
    changed();
}

void Rigidbody::setKinematic(bool on) {
    if (on == isKinematic_) return;
    isKinematic_ = on;
    changed();
}

void Rigidbody::setUseGravity(bool on) {
    if (on == useGravity_) return;
    useGravity_ = on;
    if (body_) {
        detail::PhysicsImpl::of(*physics_).applySettings(*body_);
        // A body asleep in mid-air would otherwise hang there after gravity is switched on.
        wakeUp();
    }
}

void Rigidbody::setDrag(float d) {
    drag_ = d < 0.0f ? 0.0f : d;
    if (body_) detail::PhysicsImpl::of(*physics_).applySettings(*body_);
}

void Rigidbody::setAngularDrag(float d) {
    angularDrag_ = d < 0.0f ? 0.0f : d;
    if (body_) detail::PhysicsImpl::of(*physics_).applySettings(*body_);
}

void Rigidbody::setConstraints(int freeze) {
    constraints_ = freeze;
    if (body_) detail::PhysicsImpl::of(*physics_).applySettings(*body_);
}

// ---- motion --------------------------------------------------------------------------------------

Vec3 Rigidbody::velocity() const {
    // The backend's value is the live one, changed by forces and contacts; the field answers only
    // while there is no backend body.
    if (auto* b = backendOf(body_)) return toVec(b->getLinearVelocity());
    return velocity_;
}

void Rigidbody::setVelocity(Vec3 v) {
    velocity_ = v;
    if (auto* b = backendOf(body_)) {
        b->setLinearVelocity(toBt(v));
        b->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    if (auto* b = backendOf(body_)) return toVec(b->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    angularVelocity_ = w;
    if (auto* b = backendOf(body_)) {
        b->setAngularVelocity(toBt(w));
        b->activate(true);
    }
}

Vec3 Rigidbody::position() const { return transform().position(); }
Quat Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::movePosition(Vec3 p) { transform().setPosition(p); }
void Rigidbody::moveRotation(Quat q) { transform().setRotation(q); }

Vec3 Rigidbody::worldCenterOfMass() const {
    if (!body_) return position();
    detail::PhysicsImpl::of(*physics_).flush();
    // comLocal is in the object's frame and only rotated here, not scaled: at (1, 0, 0),
    // unrotated, with comLocal (0, 0.5, 0), the result is (1, 0.5, 0).
    return position() + rotation() * body_->comLocal;
}

bool Rigidbody::isSleeping() const {
    auto* b = backendOf(body_);
    return b && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
    if (auto* b = backendOf(body_)) b->activate(true);
}

void Rigidbody::sleep() {
    auto* b = backendOf(body_);
    if (!b || isKinematic_) return;
    // Both velocities are cleared first, so a later wake-up does not resume the old motion.
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->setActivationState(ISLAND_SLEEPING);
}

// ---- forces --------------------------------------------------------------------------------------

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    btRigidBody* b = pushable(*this, body_, physics_);
    if (!b) return;
    switch (mode) {
        case ForceMode::Force: b->applyCentralForce(toBt(force)); break;
        // Bullet divides by mass, so multiplying first cancels it: mass 2 and acceleration 3 give
        // force 6, and 6 / 2 is 3 again.
        case ForceMode::Acceleration: b->applyCentralForce(toBt(force * mass_)); break;
        case ForceMode::Impulse: b->applyCentralImpulse(toBt(force)); break;
        case ForceMode::VelocityChange: b->applyCentralImpulse(toBt(force * mass_)); break;
    }
}

void Rigidbody::addRelativeForce(Vec3 force, ForceMode mode) { addForce(rotation() * force, mode); }

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    btRigidBody* b = pushable(*this, body_, physics_);
    if (!b) return;
    // Bullet wants the offset from the centre of mass in world axes, not the point itself: a push
    // at (3, 1, 0) on a centre at (1, 1, 0) has arm (2, 0, 0).
    btVector3 arm = toBt(position) - b->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: b->applyForce(toBt(force), arm); break;
        case ForceMode::Acceleration: b->applyForce(toBt(force * mass_), arm); break;
        case ForceMode::Impulse: b->applyImpulse(toBt(force), arm); break;
        case ForceMode::VelocityChange: b->applyImpulse(toBt(force * mass_), arm); break;
    }
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
    btRigidBody* b = pushable(*this, body_, physics_);
    if (!b) return;
    btVector3 t = toBt(torque);
    // Inertia plays the part here that mass plays in addForce.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange)
        t = b->getInvInertiaTensorWorld().inverse() * t;  // the torque that turns this fast
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        b->applyTorque(t);
    else
        b->applyTorqueImpulse(t);
}

void Rigidbody::addRelativeTorque(Vec3 torque, ForceMode mode) { addTorque(rotation() * torque, mode); }

void Rigidbody::addExplosionForce(float force, Vec3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (isKinematic_ || !body_) return;
    detail::PhysicsImpl& impl = detail::PhysicsImpl::of(*physics_);
    // The parts' world shapes must match where their objects are now, or the nearest point below
    // would be measured from old poses.
    impl.sync();
    // The point of the body's colliders nearest to the blast.
    Vec3 at = worldCenterOfMass();
    // Starting from the centre of mass gives a body without colliders a point to be pushed at.
    float nearest = glm::length(at - position);
    for (const detail::ColliderRecord* r : body_->parts) {
        Vec3 p = detail::closestPointOnShape(r->world, position);
        float d = glm::length(p - position);
        if (d < nearest) {
            nearest = d;
            at = p;
        }
    }
    // Past the radius the formula below would turn negative and pull the body in. Inside it, force
    // 100 at distance 2 of radius 5 gives 100 * (1 - 0.4) = 60.
    if (radius > 0.0f && nearest > radius) return;
    float strength = radius > 0.0f ? force * (1.0f - nearest / radius) : force;
    Vec3 centre = position - Vec3(0.0f, upwardsModifier, 0.0f);
    Vec3 dir = at - centre;
    // Normalizing a zero vector gives NaN, so when the point sits on the lowered centre, the push
    // goes towards the centre of mass, or straight up if that coincides too.
    if (glm::dot(dir, dir) < 1e-12f) dir = worldCenterOfMass() - centre;
    if (glm::dot(dir, dir) < 1e-12f) dir = Vec3(0.0f, 1.0f, 0.0f);
    addForceAtPosition(glm::normalize(dir) * strength, at, mode);
}

}  // namespace platform
