// The physics world: layers and the collision matrix, colliders and rigid bodies entering and
// leaving the backend, keeping the backend in step with the scene, and the simulation step. The
// contact hooks are in PhysicsContacts.cpp, the queries in PhysicsQuery.cpp.
#include "platform/physics/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/detail/PhysicsBackend.h"

namespace platform {

namespace detail {

namespace {

btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
btTransform poseOf(const WorldShape& w) { return btTransform(toBt(w.rotation), toBt(w.center)); }
Body* bodyOf(const btCollisionObject* o) { return o ? static_cast<Body*>(o->getUserPointer()) : nullptr; }

constexpr float kFriction = 0.6f;
constexpr int kAll = btBroadphaseProxy::AllFilter;

// Decides which pairs of backend objects the simulation looks at; everything else (triggers,
// static against static, the mover) is our own business.
struct PairFilter : btOverlapFilterCallback {
    explicit PairFilter(PhysicsImpl& impl) : impl(impl) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        Body* a = bodyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        Body* b = bodyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        return a && b && impl.bodiesCollide(*a, *b);
    }
    PhysicsImpl& impl;
};

btCollisionShape* makeShape(const WorldShape& w) {
    switch (w.kind) {
        case ShapeKind::Box: {
            auto* s = new btBoxShape(toBt(w.half));
            float minHalf = std::min(w.half.x, std::min(w.half.y, w.half.z));
            s->setMargin(std::min(0.04f, minHalf * 0.5f));
            return s;
        }
        case ShapeKind::Sphere: return new btSphereShape(w.radius);
        case ShapeKind::Capsule:
            if (w.axis == 0) return new btCapsuleShapeX(w.radius, 2.0f * w.halfSegment);
            if (w.axis == 2) return new btCapsuleShapeZ(w.radius, 2.0f * w.halfSegment);
            return new btCapsuleShape(w.radius, 2.0f * w.halfSegment);
    }
    return nullptr;
}

float smallestExtent(const WorldShape& w) {
    if (w.kind == ShapeKind::Box) return std::min(w.half.x, std::min(w.half.y, w.half.z));
    return w.radius;
}

// The backend damps by v *= (1 - d)^dt; the game's drag slows by v *= 1 - drag * dt per step.
float dampingFor(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    float keep = 1.0f - drag * dt;
    if (keep <= 0.0f) return 1.0f;
    return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
}

bool samePose(Vec3 p, Quat q, Vec3 p2, Quat q2) {
    return glm::length(p - p2) < 1e-4f && std::abs(glm::dot(q, q2)) > 1.0f - 1e-6f;
}

int depthOf(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
    return d;
}

// Wakes the moving bodies whose bounds touch the box.
struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        Body* b = bodyOf(o);
        if (b && b->dynamic() && b != except) o->activate(true);
        return true;
    }
    const Body* except = nullptr;
};

// The dynamics world with two of its per-step passes narrowed to what can have changed. Left to
// itself it visits every object of the world at every step to refresh the bounds of all awake ones
// (kinematic bodies and movers are always awake) and to work out every kinematic body's velocity
// from its move; we refresh the bounds of whatever we move when we move it, and know which
// kinematic bodies moved.
class SteppedWorld : public btDiscreteDynamicsWorld {
public:
    SteppedWorld(PhysicsImpl& impl, btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                 btConstraintSolver* solver, btCollisionConfiguration* config)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), impl_(impl) {}
    void updateAabbs() override { impl_.updateSteppedBounds(); }

protected:
    void saveKinematicState(btScalar timeStep) override { impl_.saveKinematicMoves(timeStep); }

private:
    PhysicsImpl& impl_;
};

}  // namespace

// ---- construction ------------------------------------------------------------------------------

PhysicsImpl::PhysicsImpl(Physics& owner) : owner(owner), world(owner.world()) {
    filter = std::make_unique<PairFilter>(*this);
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics = std::make_unique<SteppedWorld>(*this, dispatcher.get(), broadphase.get(), solver.get(), config.get());
    dynamics->setGravity(toBt(gravity));
    // Static colliders are moved by us, and we refresh their bounds when we do.
    dynamics->setForceUpdateAllAabbs(false);
    // A moving object's bounds in the broadphase reach ahead of it by half its size, so a walking
    // soldier's hit boxes are re-sorted into the tree (and searched for new pairs) every few steps
    // instead of at every one; queries test the exact shapes after the bounds.
    broadphase->setVelocityPrediction(1.0f);
    dynamics->getPairCache()->setOverlapFilterCallback(filter.get());
    for (uint32_t& row : matrix) row = 0xffffffffu;
    layerNames[0] = "Default";
    layerNames[1] = "TransparentFX";
    layerNames[2] = "Ignore Raycast";
    layerNames[4] = "Water";
    layerNames[5] = "UI";
    layerNames[9] = "CompanionLayer";
    layerNames[14] = "Enemy";
}

PhysicsImpl::~PhysicsImpl() {
    // Every object leaves the backend before the backend goes.
    while (!bodies.empty()) {
        Body& b = *bodies.back();
        if (b.rigidbody) {
            b.rigidbody->body_ = nullptr;
            b.rigidbody->physics_ = nullptr;
        }
        deleteBody(b);
    }
    for (auto& r : colliders) {
        r->collider->record_ = nullptr;
        r->collider->physics_ = nullptr;
    }
}

// ---- rules -------------------------------------------------------------------------------------

bool PhysicsImpl::bodiesCollide(const Body& x, const Body& y) const {
    if (&x == &y || x.parts.empty() || y.parts.empty()) return false;
    if (x.kind == Body::Kind::Trigger || y.kind == Body::Kind::Trigger) return false;
    if (!x.dynamic() && !y.dynamic()) return false;
    return layersCollide(x.layer, y.layer);
}

ColliderRecord* PhysicsImpl::partAt(const Body& b, int index) const {
    if (b.parts.empty()) return nullptr;
    if (b.kind == Body::Kind::Rigid && index >= 0 && index < static_cast<int>(b.parts.size()))
        return b.parts[static_cast<size_t>(index)];
    return b.parts[0];
}

// ---- backend objects ---------------------------------------------------------------------------

Body& PhysicsImpl::newBody(Body::Kind kind) {
    auto owned = std::make_unique<Body>();
    Body& b = *owned;
    b.kind = kind;
    b.index = bodies.size();
    bodies.push_back(std::move(owned));
    bodyListsStale = true;
    return b;
}

void PhysicsImpl::wakeAround(const Body& b) {
    if (!b.inWorld) return;
    btVector3 lo, hi;
    b.object->getCollisionShape()->getAabb(b.object->getWorldTransform(), lo, hi);
    btVector3 slack(0.05f, 0.05f, 0.05f);
    Waker waker;
    waker.except = &b;
    broadphase->aabbTest(lo - slack, hi + slack, waker);
}

void PhysicsImpl::deleteBody(Body& b) {
    // Bodies asleep on it would hang in the air.
    wakeAround(b);
    if (b.inWorld) dynamics->removeCollisionObject(b.object);
    if (b.dirty) dirtyBodies.erase(std::remove(dirtyBodies.begin(), dirtyBodies.end(), &b), dirtyBodies.end());
    std::erase(kinematicMoved, &b);
    std::erase(kinematicMovedBefore, &b);
    delete b.object;
    delete b.shape;
    for (btCollisionShape* s : b.childShapes) delete s;
    delete b.sweepShape;
    size_t i = b.index;
    if (i + 1 != bodies.size()) {
        bodies[i] = std::move(bodies.back());
        bodies[i]->index = i;
    }
    bodies.pop_back();  // frees b
    bodyListsStale = true;
}

Body& PhysicsImpl::makeSingleBody(ColliderRecord& r, Body::Kind kind) {
    Body& b = newBody(kind);
    b.shape = makeShape(r.world);
    auto* o = new btCollisionObject();
    o->setCollisionShape(b.shape);
    o->setWorldTransform(poseOf(r.world));
    o->setUserPointer(&b);
    o->setFriction(kFriction);
    int flags = kind == Body::Kind::Mover ? btCollisionObject::CF_KINEMATIC_OBJECT
                                          : btCollisionObject::CF_STATIC_OBJECT;
    if (kind == Body::Kind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o->setCollisionFlags(o->getCollisionFlags() | flags);
    // The mover is always awake; a static collider counts as asleep, so bodies that sleep on it are
    // left alone.
    o->setActivationState(kind == Body::Kind::Mover ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    b.object = o;
    b.parts.push_back(&r);
    b.layer = r.object->layer();
    r.body = &b;
    dynamics->addCollisionObject(o, kAll, kAll);
    b.inWorld = true;
    return b;
}

void PhysicsImpl::setSingleShape(Body& b, const WorldShape& ws) {
    // A new shape needs new contact algorithms: the object leaves and comes back.
    if (b.inWorld) dynamics->removeCollisionObject(b.object);
    btCollisionShape* old = b.shape;
    b.shape = makeShape(ws);
    b.object->setCollisionShape(b.shape);
    delete old;
    if (b.inWorld) dynamics->addCollisionObject(b.object, kAll, kAll);
}

void PhysicsImpl::refilter(Body& b) {
    if (b.kind == Body::Kind::Rigid) {
        markDirty(b);
        return;
    }
    if (!b.inWorld) return;
    dynamics->removeCollisionObject(b.object);
    dynamics->addCollisionObject(b.object, kAll, kAll);
}

void PhysicsImpl::refilterAll() {
    for (auto& b : bodies) refilter(*b);
}

void PhysicsImpl::markDirty(Body& b) {
    if (b.dirty) return;
    b.dirty = true;
    dirtyBodies.push_back(&b);
}

void PhysicsImpl::flush() {
    while (!dirtyBodies.empty()) {
        std::vector<Body*> list;
        list.swap(dirtyBodies);
        for (Body* b : list) {
            b->dirty = false;
            rebuildRigid(*b);
        }
    }
}

void PhysicsImpl::applySettings(Body& b) {
    if (b.kind != Body::Kind::Rigid) return;
    auto* body = btRigidBody::upcast(b.object);
    const Rigidbody& rb = *b.rigidbody;
    float dt = dampingStep > 0.0f ? dampingStep : world.time().fixedDeltaTime();
    body->setDamping(dampingFor(rb.drag_, dt), dampingFor(rb.angularDrag_, dt));
    int f = rb.constraints_;
    body->setLinearFactor(btVector3((f & FreezePositionX) ? 0 : 1, (f & FreezePositionY) ? 0 : 1,
                                    (f & FreezePositionZ) ? 0 : 1));
    body->setAngularFactor(btVector3((f & FreezeRotationX) ? 0 : 1, (f & FreezeRotationY) ? 0 : 1,
                                     (f & FreezeRotationZ) ? 0 : 1));
    int flags = body->getFlags();
    if (rb.useGravity_) {
        body->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(toBt(gravity));
    } else {
        body->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsImpl::rebuildRigid(Body& b) {
    auto* body = btRigidBody::upcast(b.object);
    Rigidbody& rb = *b.rigidbody;
    if (b.inWorld) {
        dynamics->removeRigidBody(body);
        b.inWorld = false;
    }
    const Transform& t = rb.transform();
    Vec3 pos = t.position();
    Quat rot = t.rotation();
    Quat inv = glm::inverse(rot);

    // The centre of mass: the middle of the colliders, weighed by their volume.
    float total = 0.0f;
    Vec3 weighted(0.0f);
    float smallest = 0.1f;
    for (size_t i = 0; i < b.parts.size(); ++i) {
        ColliderRecord& r = *b.parts[i];
        r.world = computeWorldShape(r.collider->shape(), r.object->transform());
        r.stamp = hierarchyStamp(r.object->transform());
        float v = std::max(shapeVolume(r.world), 1e-9f);
        total += v;
        weighted += r.world.center * v;
        smallest = i == 0 ? smallestExtent(r.world) : std::min(smallest, smallestExtent(r.world));
    }
    Vec3 com = total > 0.0f ? weighted / total : pos;
    b.comLocal = inv * (com - pos);

    auto* compound = new btCompoundShape();
    std::vector<btCollisionShape*> children;
    for (ColliderRecord* r : b.parts) {
        btCollisionShape* s = makeShape(r->world);
        r->childRotation = glm::normalize(inv * r->world.rotation);
        r->childPosition = inv * (r->world.center - com);
        compound->addChildShape(btTransform(toBt(r->childRotation), toBt(r->childPosition)), s);
        children.push_back(s);
    }
    body->setCollisionShape(compound);
    delete b.shape;
    for (btCollisionShape* s : b.childShapes) delete s;
    b.shape = compound;
    b.childShapes = std::move(children);

    if (b.kinematic && !rb.isKinematic_) {
        // The motion a kinematic body was given by moving its transform is not momentum: a ragdoll
        // let go starts at rest.
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
    }
    if (b.kinematic != rb.isKinematic_) bodyListsStale = true;
    b.kinematic = rb.isKinematic_;
    int flags = body->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.parts.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body->setCollisionFlags(flags);
    if (b.kinematic) {
        body->setMassProps(0.0f, btVector3(0, 0, 0));
        body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        if (!b.parts.empty()) compound->calculateLocalInertia(rb.mass_, inertia);
        if (inertia.x() <= 0.0f || inertia.y() <= 0.0f || inertia.z() <= 0.0f)
            inertia = btVector3(1, 1, 1) * (0.1f * rb.mass_);
        body->setMassProps(rb.mass_, inertia);
        body->forceActivationState(ACTIVE_TAG);
        body->setDeactivationTime(0.0f);
    }
    body->updateInertiaTensor();
    btTransform pose(toBt(rot), toBt(com));
    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);
    body->setCcdMotionThreshold(smallest);
    body->setCcdSweptSphereRadius(smallest * 0.8f);
    // A kinematic body joins as a plain object of the world, so that the step's passes over the
    // bodies it simulates (gravity, integration, sleep) leave it out; its velocity is worked out from
    // its moves (saveKinematicMoves). One without colliders can neither touch nor be hit, and stays
    // out until it is let go.
    if (b.kinematic && b.parts.empty()) {
        applySettings(b);
        b.stamp = hierarchyStamp(t);
        b.layer = rb.gameObject().layer();
        return;
    }
    if (b.kinematic)
        dynamics->addCollisionObject(body, kAll, kAll);
    else
        dynamics->addRigidBody(body, kAll, kAll);
    b.inWorld = true;
    applySettings(b);
    b.stamp = hierarchyStamp(t);
    b.layer = rb.gameObject().layer();
}

// ---- registration ------------------------------------------------------------------------------

Rigidbody* PhysicsImpl::nearestRigidbody(const GameObject& o, const Rigidbody* skip) const {
    for (const Transform* t = &o.transform(); t; t = t->parent())
        for (auto& c : t->gameObject().components())
            if (auto* rb = detail::castTo<Rigidbody>(c.get()); rb && rb != skip && rb->body_) return rb;
    return nullptr;
}

void PhysicsImpl::homeCollider(ColliderRecord& r) {
    if (r.mover) {
        makeSingleBody(r, Body::Kind::Mover);
        return;
    }
    Rigidbody* rb = nearestRigidbody(*r.object, nullptr);
    r.rigidbody = rb;
    if (r.trigger || !rb) {
        makeSingleBody(r, r.trigger ? Body::Kind::Trigger : Body::Kind::Static);
        return;
    }
    Body& b = *rb->body_;
    b.parts.push_back(&r);
    r.body = &b;
    markDirty(b);
}

void PhysicsImpl::detachPart(ColliderRecord& r) {
    Body* b = r.body;
    if (!b) return;
    r.body = nullptr;
    if (b->kind == Body::Kind::Rigid) {
        b->parts.erase(std::remove(b->parts.begin(), b->parts.end(), &r), b->parts.end());
        markDirty(*b);
    } else {
        deleteBody(*b);
    }
}

void PhysicsImpl::addCollider(Collider& c) {
    if (c.record_) return;
    auto owned = std::make_unique<ColliderRecord>();
    ColliderRecord& r = *owned;
    r.collider = &c;
    r.object = &c.gameObject();
    r.serial = c.serial();
    r.mover = dynamic_cast<CharacterController*>(&c) != nullptr;
    r.trigger = !r.mover && c.isTrigger();
    r.world = computeWorldShape(c.shape(), c.transform());
    r.stamp = hierarchyStamp(c.transform());
    r.index = colliders.size();
    colliders.push_back(std::move(owned));
    watch(c.transform()).colliders.push_back(&r);
    c.record_ = &r;
    c.physics_ = &owner;
    homeCollider(r);
}

void PhysicsImpl::removeCollider(Collider& c, bool tell) {
    ColliderRecord* r = c.record_;
    if (!r) return;
    uint64_t serial = r->serial;
    detachPart(*r);
    std::erase(watches[c.transform().watchSlot()].colliders, r);
    unwatch(c.transform());
    c.record_ = nullptr;
    c.physics_ = nullptr;
    size_t i = r->index;
    if (i + 1 != colliders.size()) {
        colliders[i] = std::move(colliders.back());
        colliders[i]->index = i;
    }
    colliders.pop_back();  // frees r
    dropPairsOf(serial, tell);
}

void PhysicsImpl::colliderChanged(Collider& c) {
    ColliderRecord* r = c.record_;
    if (!r) return;
    bool trigger = !r->mover && c.isTrigger();
    if (trigger != r->trigger) {
        // Becoming a trigger or a solid collider is leaving the world and coming back.
        removeCollider(c);
        addCollider(c);
        return;
    }
    r->stamp = ~0ull;  // re-read at the next sync
    fullSync = true;
}

void PhysicsImpl::addRigidbody(Rigidbody& rb) {
    if (rb.body_) return;
    Body& b = newBody(Body::Kind::Rigid);
    b.rigidbody = &rb;
    b.shape = new btCompoundShape();
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, b.shape, btVector3(1, 1, 1));
    auto* body = new btRigidBody(info);
    body->setUserPointer(&b);
    body->setFriction(kFriction);
    body->setLinearVelocity(toBt(rb.velocity_));
    body->setAngularVelocity(toBt(rb.angularVelocity_));
    b.object = body;
    b.layer = rb.gameObject().layer();
    rb.body_ = &b;
    rb.physics_ = &owner;
    watch(rb.transform()).rigidbody = &rb;
    // The colliders at and below it that have no nearer rigid body now move with it.
    for (Collider* c : rb.gameObject().getComponentsInChildren<Collider>(false)) {
        ColliderRecord* r = c->record_;
        if (!r || r->mover || nearestRigidbody(*r->object, nullptr) != &rb) continue;
        r->rigidbody = &rb;
        if (r->trigger) continue;
        detachPart(*r);
        b.parts.push_back(r);
        r->body = &b;
    }
    markDirty(b);
}

void PhysicsImpl::removeRigidbody(Rigidbody& rb) {
    Body* bp = rb.body_;
    if (!bp) return;
    auto* body = btRigidBody::upcast(bp->object);
    rb.velocity_ = toVec(body->getLinearVelocity());
    rb.angularVelocity_ = toVec(body->getAngularVelocity());
    rb.body_ = nullptr;
    watches[rb.transform().watchSlot()].rigidbody = nullptr;
    unwatch(rb.transform());
    std::vector<ColliderRecord*> parts;
    parts.swap(bp->parts);
    for (ColliderRecord* r : parts) r->body = nullptr;
    deleteBody(*bp);
    // Its colliders stay in the world as static ones (or under a rigid body further up), unless they
    // are leaving too.
    for (ColliderRecord* r : parts) {
        r->rigidbody = nullptr;
        if (r->object->activeInHierarchy() && !r->object->isDestroyPending() && r->collider->enabled())
            homeCollider(*r);
    }
    for (auto& r : colliders)
        if (r->rigidbody == &rb) r->rigidbody = nearestRigidbody(*r->object, &rb);
}

void PhysicsImpl::rigidbodyChanged(Rigidbody& rb) {
    if (rb.body_) markDirty(*rb.body_);
}

void PhysicsImpl::moverMoved(ColliderRecord& r) {
    Body* b = r.body;
    const Transform& t = r.object->transform();
    r.world = computeWorldShape(r.collider->shape(), t);
    r.stamp = hierarchyStamp(t);
    if (!b) return;
    b->object->setWorldTransform(poseOf(r.world));
    if (b->inWorld) dynamics->updateSingleAabb(b->object);
}

// ---- keeping up with the scene -----------------------------------------------------------------

TransformWatch& PhysicsImpl::watch(Transform& t) {
    t.watchMoves();
    if (t.watchSlot() == Transform::kNoWatchSlot) {
        uint32_t slot;
        if (freeWatches.empty()) {
            slot = static_cast<uint32_t>(watches.size());
            watches.emplace_back();
        } else {
            slot = freeWatches.back();
            freeWatches.pop_back();
        }
        watches[slot].transform = &t;
        t.setWatchSlot(slot);
    }
    return watches[t.watchSlot()];
}

void PhysicsImpl::unwatch(Transform& t) {
    t.unwatchMoves();
    TransformWatch& w = watches[t.watchSlot()];
    if (!w.colliders.empty() || w.rigidbody) return;
    w.transform = nullptr;
    freeWatches.push_back(t.watchSlot());
    t.setWatchSlot(Transform::kNoWatchSlot);
}

void PhysicsImpl::syncSingle(Body& b) {
    ColliderRecord& r = *b.parts[0];
    const Transform& t = r.object->transform();
    uint64_t s = hierarchyStamp(t);
    if (s != r.stamp) {
        r.stamp = s;
        if (!r.mover && nearestRigidbody(*r.object, nullptr) != r.rigidbody) {
            // Put under a rigid body (or under another one): it moves with that one from now on.
            moved.push_back(&r);
            return;
        }
        WorldShape ws = computeWorldShape(r.collider->shape(), t);
        if (b.kind == Body::Kind::Static) wakeAround(b);  // what slept on it, where it was
        if (!sameSize(ws, r.world)) setSingleShape(b, ws);
        r.world = ws;
        b.object->setWorldTransform(poseOf(ws));
        if (b.inWorld) dynamics->updateSingleAabb(b.object);
        if (b.kind == Body::Kind::Static) wakeAround(b);  // and what it moved into
    }
    if (r.object->layer() != b.layer) {
        b.layer = r.object->layer();
        refilter(b);
    }
}

void PhysicsImpl::syncRigid(Body& b) {
    if (b.dirty) return;  // rebuilt from the scene before its next use
    Rigidbody& rb = *b.rigidbody;
    const Transform& t = rb.transform();
    auto* body = btRigidBody::upcast(b.object);
    Quat rot = t.rotation();
    Vec3 com = t.position() + rot * b.comLocal;
    uint64_t s = hierarchyStamp(t);
    if (s != b.stamp) {
        // Moved by the scene (a kinematic body's transform, or a teleport).
        b.stamp = s;
        btTransform pose(toBt(rot), toBt(com));
        body->setWorldTransform(pose);
        if (!b.kinematic) {
            body->setInterpolationWorldTransform(pose);
            body->activate(true);
        } else if (b.kinematicMovedFor != kinematicSteps + 1) {
            b.kinematicMovedFor = kinematicSteps + 1;
            kinematicMoved.push_back(&b);
        }
        if (b.inWorld) dynamics->updateSingleAabb(body);
    }
    Quat inv = glm::inverse(rot);
    for (ColliderRecord* r : b.parts) {
        const Transform& pt = r->object->transform();
        uint64_t ps = hierarchyStamp(pt);
        if (ps == r->stamp) continue;
        r->stamp = ps;
        WorldShape ws = computeWorldShape(r->collider->shape(), pt);
        // A collider that moved or changed on its body needs a new compound; one taken away from
        // under it goes where it belongs now.
        if (!sameSize(ws, r->world) ||
            !samePose(inv * (ws.center - com), inv * ws.rotation, r->childPosition, r->childRotation)) {
            markDirty(b);
            if (nearestRigidbody(*r->object, nullptr) != &rb) moved.push_back(r);
        }
        r->world = ws;
    }
    if (rb.gameObject().layer() != b.layer) markDirty(b);
}

void PhysicsImpl::syncBody(Body& b) {
    if (b.syncPass == syncPass) return;
    b.syncPass = syncPass;
    if (b.kind == Body::Kind::Rigid)
        syncRigid(b);
    else
        syncSingle(b);
}

void PhysicsImpl::sync() {
    flush();
    // Only the bodies whose transforms moved since the last sync are looked at (every body after
    // a change the transforms do not show).
    world.takeMovedTransforms(movedTransforms);
    if (!fullSync && movedTransforms.empty() && moved.empty()) return;
    ++syncPass;
    if (fullSync) {
        fullSync = false;
        for (size_t i = 0; i < bodies.size(); ++i) syncBody(*bodies[i]);
    } else {
        for (Transform* t : movedTransforms) {
            if (t->watchSlot() == Transform::kNoWatchSlot) continue;  // its colliders left since
            const TransformWatch& w = watches[t->watchSlot()];
            for (ColliderRecord* r : w.colliders)
                if (r->body) syncBody(*r->body);
            if (w.rigidbody && w.rigidbody->body_) syncBody(*w.rigidbody->body_);
        }
    }
    std::vector<ColliderRecord*> rehome;
    rehome.swap(moved);
    for (ColliderRecord* r : rehome) {
        if (r->trigger) {
            r->rigidbody = nearestRigidbody(*r->object, nullptr);
            r->stamp = ~0ull;
            syncSingle(*r->body);
            continue;
        }
        detachPart(*r);
        r->world = computeWorldShape(r->collider->shape(), r->object->transform());
        homeCollider(*r);
    }
    flush();
}

void PhysicsImpl::writeBack() {
    // Parents first, so a child body placed after its parent lands where the backend put it.
    struct Pose {
        int depth;
        Body* body;
        Vec3 position;
        Quat rotation;
    };
    std::vector<Pose> poses;
    for (Body* bp : movingBodies()) {
        Body& b = *bp;
        if (!b.inWorld) continue;
        auto* body = btRigidBody::upcast(b.object);
        if (!body->isActive()) continue;
        const btTransform& tr = body->getWorldTransform();
        Quat rot = glm::normalize(toQuat(tr.getRotation()));
        Vec3 com = toVec(tr.getOrigin());
        poses.push_back({depthOf(b.rigidbody->transform()), &b, com - rot * b.comLocal, rot});
    }
    std::stable_sort(poses.begin(), poses.end(), [](const Pose& x, const Pose& y) { return x.depth < y.depth; });
    for (Pose& p : poses) {
        Transform& t = p.body->rigidbody->transform();
        t.setPosition(p.position);
        t.setRotation(p.rotation);
    }
    for (Pose& p : poses) p.body->stamp = hierarchyStamp(p.body->rigidbody->transform());
}

// ---- the step ----------------------------------------------------------------------------------

void PhysicsImpl::refreshBodyLists() {
    if (bodyListsStale) {
        dynamicBodies.clear();
        moverBodies.clear();
        triggerBodies.clear();
        for (auto& b : bodies) {
            if (b->dynamic()) dynamicBodies.push_back(b.get());
            if (b->kind == Body::Kind::Mover) moverBodies.push_back(b.get());
            if (b->kind == Body::Kind::Trigger) triggerBodies.push_back(b.get());
        }
        bodyListsStale = false;
    }
}

void PhysicsImpl::updateSteppedBounds() {
    for (Body* b : movingBodies())
        if (b->inWorld && b->object->isActive()) dynamics->updateSingleAabb(b->object);
    for (Body* b : moverBodies)  // brought up to date by movingBodies()
        if (b->inWorld) dynamics->updateSingleAabb(b->object);
}

void PhysicsImpl::saveKinematicMoves(float dt) {
    // A body moved before the last step and not since comes to rest at this one: its velocity goes
    // back to zero, as it would if every kinematic body were looked at.
    ++kinematicSteps;
    for (Body* b : kinematicMoved) {
        b->kinematicSavedAt = kinematicSteps;
        if (b->kinematic && b->inWorld) btRigidBody::upcast(b->object)->saveKinematicState(dt);
    }
    for (Body* b : kinematicMovedBefore) {
        if (b->kinematicSavedAt == kinematicSteps || !b->kinematic || !b->inWorld) continue;
        b->kinematicSavedAt = kinematicSteps;
        btRigidBody::upcast(b->object)->saveKinematicState(dt);
        // Its bounds are kept among the broadphase's moving ones for another step (the broadphase
        // files away what was not updated for two steps, and puts it back at its next move, at the
        // cost of a new search for pairs): a soldier jostled in a crowd moves in some steps only.
        btBroadphaseProxy* proxy = b->object->getBroadphaseHandle();
        broadphase->setAabb(proxy, proxy->m_aabbMin, proxy->m_aabbMax, dispatcher.get());
    }
    kinematicMovedBefore.swap(kinematicMoved);
    kinematicMoved.clear();
}

void PhysicsImpl::step(float dt) {
    if (shuttingDown || dt <= 0.0f) return;
    // Layer changes come with the moved transforms, so the step looks only at what changed.
    sync();
    if (dt != dampingStep) {
        dampingStep = dt;
        for (auto& b : bodies) applySettings(*b);
    }
    for (Body* b : movingBodies()) b->velocityBefore = toVec(btRigidBody::upcast(b->object)->getLinearVelocity());
    dynamics->stepSimulation(dt, 0);
    writeBack();
    sync();
    std::vector<ContactEvent> events;
    collectCollisions(events);
    collectTriggers(events);
    deliverEvents(events);
}

}  // namespace detail

// ---- the service -------------------------------------------------------------------------------

Physics::Physics(World& world) : Service(world), impl_(std::make_unique<detail::PhysicsImpl>(*this)) {}

Physics::~Physics() = default;

void Physics::onFixedStep(float dt) { impl_->step(dt); }

void Physics::onShutdown() { impl_->shuttingDown = true; }

void Physics::syncTransforms() { impl_->sync(); }

int Physics::colliderCount() const { return static_cast<int>(impl_->colliders.size()); }

int Physics::bodyCount() const {
    impl_->flush();
    return impl_->dynamics->getNumCollisionObjects();
}

Vec3 Physics::gravity() const { return impl_->gravity; }

void Physics::setGravity(Vec3 g) {
    impl_->gravity = g;
    impl_->dynamics->setGravity(detail::toBt(g));
    for (auto& b : impl_->bodies) {
        impl_->applySettings(*b);
        if (b->dynamic()) b->object->activate(true);
    }
}

const std::string& Physics::layerName(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < kLayerCount ? impl_->layerNames[layer] : none;
}

int Physics::nameToLayer(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (impl_->layerNames[i] == name) return i;
    return -1;
}

void Physics::setLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        world().log().error("setLayerName: layer " + std::to_string(layer) + " is outside 0-31; use 0-31");
        return;
    }
    impl_->layerNames[layer] = std::move(name);
}

int Physics::layerMask(std::initializer_list<std::string_view> names) const {
    int mask = 0;
    for (std::string_view n : names) {
        int l = nameToLayer(n);
        if (l < 0) {
            world().log().error("layerMask: no layer is named '" + std::string(n) +
                                "'; name it with setLayerName first");
            continue;
        }
        mask |= layerBit(l);
    }
    return mask;
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
        world().log().error("ignoreLayerCollision: layers " + std::to_string(a) + " and " + std::to_string(b) +
                            " must both be in 0-31");
        return;
    }
    auto set = [&](int row, int bit) {
        uint32_t m = 1u << bit;
        impl_->matrix[row] = ignore ? (impl_->matrix[row] & ~m) : (impl_->matrix[row] | m);
    };
    uint32_t before = impl_->matrix[a];
    set(a, b);
    set(b, a);
    if (impl_->matrix[a] != before) impl_->refilterAll();
}

bool Physics::getIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    return !impl_->layersCollide(a, b);
}

int Physics::collisionMask(int layer) const {
    if (layer < 0 || layer >= kLayerCount) return 0;
    return static_cast<int>(impl_->matrix[layer]);
}

Transform* RaycastHit::transform() const {
    if (rigidbody) return &rigidbody->transform();
    return collider ? &collider->transform() : nullptr;
}

const std::string& RaycastHit::tag() const {
    static const std::string none;
    return collider ? collider->tag() : none;
}

}  // namespace platform
