// The queries of the physics world: ray casts, line casts and sphere overlaps, and the capsule
// sweeps of the character mover. The backend's broadphase finds the candidates; the exact shape
// tests are our own (PhysicsGeometry.cpp): the backend's own ray test is a convex cast that is off
// by up to metres on big boxes. A closest-hit ray cast allocates nothing.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/detail/PhysicsBackend.h"

namespace platform {

namespace {

using detail::Body;
using detail::ColliderRecord;
using detail::PhysicsImpl;

// Answers ray and sphere queries and moves the character capsule, each time letting the backend
// call a probe object that filters candidates and keeps the result. The public queries first call
// sync, then test each part of a candidate body against its exact world shape, and break ties by
// serial so that the broadphase's visiting order does not show. The shorter overloads forward to
// the full ones. sweepMover and depenetrationOf instead use the backend's own convex sweep and
// contact test, and share sweepable and sweepIgnores to decide what blocks the mover.
btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
const Body* bodyOf(const btCollisionObject* o) { return static_cast<const Body*>(o->getUserPointer()); }

constexpr float kLongestRay = 1e5f;  // "infinite" rays stop here

// Shifted as unsigned, so a mask of -1 selects all 32 layers, including the top bit. The layer
// must lie between 0 and 31.
bool onMask(int mask, int layer) { return ((static_cast<uint32_t>(mask) >> layer) & 1u) != 0; }

// Candidates along a ray; keeps the closest hit, or every hit when `all` is set.
struct RayProbe : btBroadphaseRayCallback {
    RayProbe(Vec3 origin, Vec3 dir, float length, int mask, bool triggers)
        : origin(origin), dir(dir), best(length), mask(mask), triggers(triggers) {
        for (int i = 0; i < 3; ++i) {
            // The broadphase tests boxes with the inverse direction. A zero component gets a huge
            // value in place of a division by zero, and the signs tell it which side of a box the
            // ray meets first.
            m_rayDirectionInverse[i] = dir[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        // Limits the broadphase walk to the ray's length. It is not shortened after a hit; `best`
        // then rejects farther shapes.
        m_lambda_max = length;
    }

    // A body can hold several colliders with different layers and trigger flags, so the filter and
    // the shape test run for each part.
    bool process(const btBroadphaseProxy* proxy) override {
        const Body* b = bodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        for (ColliderRecord* r : b->parts) {
            if (!onMask(mask, r->object->layer()) || (r->trigger && !triggers)) continue;
            float t;
            Vec3 n;
            // `best` is passed as the longest distance allowed, so shapes behind the current hit
            // fail early. An equal distance still passes, which lets the serials decide ties.
            if (!detail::rayHitsShape(r->world, origin, dir, best, t, n)) continue;
            // When collecting everything `best` stays at the full length, so no hit hides another.
            if (all) {
                all->push_back({r->collider, r->rigidbody, origin + dir * t, n, t});
                // With two hits at the same distance the smaller serial wins: serial 9 replaces
                // 12, whichever was visited first.
                serials->push_back(r->serial);
            } else if (!hit || t < best || (t == best && r->serial < hit->serial)) {
                best = t;
                hit = r;
                normal = n;
            }
        }
        return true;
    }

    Vec3 origin, dir;
    float best;
    int mask;
    bool triggers;
    ColliderRecord* hit = nullptr;
    Vec3 normal{0.0f};
    // `all` and `serials` must be set together. They grow in step, so serials[i] belongs to the
    // i-th hit.
    std::vector<RaycastHit>* all = nullptr;
    std::vector<uint64_t>* serials = nullptr;
};

// Candidates inside a sphere's box.
struct SphereProbe : btBroadphaseAabbCallback {
    SphereProbe(Vec3 center, float radius, int mask, bool triggers)
        : center(center), radius(radius), mask(mask), triggers(triggers) {}

    bool process(const btBroadphaseProxy* proxy) override {
        const Body* b = bodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        for (ColliderRecord* r : b->parts) {
            if (!onMask(mask, r->object->layer()) || (r->trigger && !triggers)) continue;
            // The broadphase only compared boxes; this rejects shapes that reach a corner of the
            // sphere's box but not the sphere.
            if (detail::sphereTouchesShape(r->world, center, radius)) found.push_back(r);
        }
        return true;
    }

    Vec3 center;
    float radius;
    int mask;
    bool triggers;
    std::vector<ColliderRecord*> found;
};

// Prepares a ray: false when there is nothing to cast.
bool prepareRay(Vec3 direction, float maxDistance, Vec3& dir, float& length) {
    float len = glm::length(direction);
    // Written as negated comparisons so that NaN is refused along with zero lengths and distances
    // that are not positive.
    if (!(len > 1e-12f) || !(maxDistance > 0.0f)) return false;
    // The shape tests need a unit direction, and distances then come out in world units: direction
    // (0, 0, 10) with maxDistance 3 casts 3 units, not 30.
    dir = direction / len;
    // The ray's end point is computed from this length, so an infinite distance has to become
    // finite first.
    length = std::min(maxDistance, kLongestRay);
    return true;
}

}  // namespace

bool Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask, RaycastHit& hit,
                      QueryTriggers triggers) {
    Vec3 dir;
    float length;
    if (!prepareRay(direction, maxDistance, dir, length)) return false;
    PhysicsImpl& impl = *impl_;
    impl.sync();
    RayProbe probe(origin, dir, length, layerMask, useTriggers(triggers));
    impl.broadphase->rayTest(toBt(origin), toBt(origin + dir * length), probe);
    // The caller's `hit` is left untouched on a miss.
    if (!probe.hit) return false;
    hit.collider = probe.hit->collider;
    hit.rigidbody = probe.hit->rigidbody;
    hit.distance = probe.best;
    hit.point = origin + dir * probe.best;
    hit.normal = probe.normal;
    return true;
}

bool Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask, QueryTriggers triggers) {
    RaycastHit hit;
    return raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggers triggers) {
    return raycast(ray.origin, ray.direction, maxDistance, layerMask, hit, triggers);
}

std::vector<RaycastHit> Physics::raycastAll(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                                            QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    Vec3 dir;
    float length;
    if (!prepareRay(direction, maxDistance, dir, length)) return hits;
    PhysicsImpl& impl = *impl_;
    impl.sync();
    std::vector<uint64_t> serials;
    RayProbe probe(origin, dir, length, layerMask, useTriggers(triggers));
    probe.all = &hits;
    probe.serials = &serials;
    impl.broadphase->rayTest(toBt(origin), toBt(origin + dir * length), probe);
    std::vector<size_t> order(hits.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Nearest first. Indices are sorted because the hits and their serials live in separate
    // vectors and must stay matched.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return hits[a].distance != hits[b].distance ? hits[a].distance < hits[b].distance : serials[a] < serials[b];
    });
    std::vector<RaycastHit> sorted;
    sorted.reserve(hits.size());
    for (size_t i : order) sorted.push_back(hits[i]);
    return sorted;
}

bool Physics::linecast(Vec3 from, Vec3 to, int layerMask, RaycastHit& hit, QueryTriggers triggers) {
    // The difference serves as the direction and is normalised later; its length is the limit.
    // When both ends coincide there is no direction, and the result is false.
    return raycast(from, to - from, glm::length(to - from), layerMask, hit, triggers);
}

bool Physics::linecast(Vec3 from, Vec3 to, int layerMask, QueryTriggers triggers) {
    RaycastHit hit;
    return linecast(from, to, layerMask, hit, triggers);
}

std::vector<Collider*> Physics::overlapSphere(Vec3 center, float radius, int layerMask, QueryTriggers triggers) {
    std::vector<Collider*> out;
    // A negative or NaN radius finds nothing, while radius 0 asks which shapes contain the point.
    if (!(radius >= 0.0f)) return out;
    PhysicsImpl& impl = *impl_;
    impl.sync();
    SphereProbe probe(center, radius, layerMask, useTriggers(triggers));
    impl.broadphase->aabbTest(toBt(center - Vec3(radius)), toBt(center + Vec3(radius)), probe);
    // Orders the result by serial, so it does not depend on how the broadphase is arranged.
    std::sort(probe.found.begin(), probe.found.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->serial < b->serial; });
    out.reserve(probe.found.size());
    for (ColliderRecord* r : probe.found) out.push_back(r->collider);
    return out;
}

bool Physics::checkSphere(Vec3 center, float radius, int layerMask, QueryTriggers triggers) {
    // Builds the complete overlap list just to see whether it is empty, so unlike a closest-hit
    // ray cast it can allocate.
    return !overlapSphere(center, radius, layerMask, triggers).empty();
}

// ---- the character mover's sweeps ----------------------------------------------------------------

namespace detail {

namespace {

// Rejects whole bodies before the costly tests. Triggers never block the mover, and its own body
// must not stop it.
bool sweepable(const Body* b, const ColliderRecord& self) {
    return b && b != self.body && b->kind != Body::Kind::Trigger && !b->parts.empty();
}

struct SweepProbe : btCollisionWorld::ClosestConvexResultCallback {
    SweepProbe(const PhysicsImpl& impl, const ColliderRecord& self, const btVector3& from, const btVector3& to,
               const btVector3& dir)
        : ClosestConvexResultCallback(from, to), impl(impl), self(self), dir(dir) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return sweepable(bodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), self);
    }

    // Returning 1 without calling the base class ignores a hit: the closest fraction stays as it
    // was, and the sweep can still find something behind it.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        const Body* b = bodyOf(r.m_hitCollisionObject);
        // For a compound body the backend reports the child index in m_triangleIndex. Without
        // shape info, -1 is passed.
        ColliderRecord* p = impl.partAt(*b, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        if (!p || impl.sweepIgnores(self, *p)) return 1;
        // The normal may arrive in the hit object's frame and has to be rotated into the world
        // before it is compared with the sweep direction.
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Touching something while moving along it or away from it is no hit.
        if (n.dot(dir) > -1e-4f) return 1;
        // Set only for accepted hits, together with the base class's closest hit, so the part,
        // fraction and normal describe the same contact.
        part = p;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }

    const PhysicsImpl& impl;
    const ColliderRecord& self;
    btVector3 dir;
    ColliderRecord* part = nullptr;
};

struct OverlapProbe : btCollisionWorld::ContactResultCallback {
    OverlapProbe(const PhysicsImpl& impl, const ColliderRecord& self) : impl(impl), self(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return sweepable(bodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), self);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        bool selfFirst = w0->getCollisionObject() == self.body->object;
        const Body* b = bodyOf(selfFirst ? w1->getCollisionObject() : w0->getCollisionObject());
        if (!b) return 0;
        ColliderRecord* p = impl.partAt(*b, selfFirst ? index1 : index0);
        if (!p || impl.sweepIgnores(self, *p)) return 0;
        float d = cp.getDistance();
        // Only the deepest contact is kept. `deepest` starts at 0 and overlaps have negative
        // distances, so mere proximity leaves `push` at zero.
        if (d < deepest) {
            deepest = d;
            // The normal on the second object points at the first.
            push = selfFirst ? toVec(cp.m_normalWorldOnB) : -toVec(cp.m_normalWorldOnB);
        }
        return 0;
    }

    const PhysicsImpl& impl;
    const ColliderRecord& self;
    float deepest = 0.0f;
    Vec3 push{0.0f};
};

}  // namespace

// Shared by the sweep and the overlap test, so the mover is not pushed out of something it is
// allowed to pass through.
bool PhysicsImpl::sweepIgnores(const ColliderRecord& self, const ColliderRecord& other) const {
    if (&other == &self || other.trigger) return true;
    if (!layersCollide(self.object->layer(), other.object->layer())) return true;
    // The mover never bumps into colliders of its own object or of the objects it carries.
    return other.object->transform().isChildOf(self.object->transform());
}

SweepHit PhysicsImpl::sweepMover(ColliderRecord& self, Vec3 center, float radius, float halfSegment, Vec3 dir,
                                 float distance) {
    SweepHit out;
    // Steps of almost no length, and movers without a body, report no hit.
    if (!(distance > 1e-7f) || !self.body) return out;
    Body& b = *self.body;
    // The capsule is kept on the body between sweeps and rebuilt only when its size changes. The
    // body holds the single pointer, so the old shape is deleted before it is replaced.
    if (!b.sweepShape || b.sweepRadius != radius || b.sweepHalfSegment != halfSegment) {
        delete b.sweepShape;
        // The backend's capsule height is the straight part without the caps, hence twice the half
        // segment.
        b.sweepShape = new btCapsuleShape(radius, 2.0f * halfSegment);
        b.sweepRadius = radius;
        b.sweepHalfSegment = halfSegment;
    }
    // No rotation: the capsule stands along y for the whole sweep and only its centre moves.
    btTransform from(btQuaternion::getIdentity(), toBt(center));
    btTransform to(btQuaternion::getIdentity(), toBt(center + dir * distance));
    SweepProbe probe(*this, self, from.getOrigin(), to.getOrigin(), toBt(dir));
    dynamics->convexSweepTest(b.sweepShape, from, to, probe);
    if (!probe.hasHit() || !probe.part) return out;
    out.hit = true;
    // The fraction covers the whole sweep, so 0.25 of a 2 unit move means 0.5 units. `dir` must
    // have unit length for this to be a distance.
    out.distance = probe.m_closestHitFraction * distance;
    out.normal = glm::normalize(toVec(probe.m_hitNormalWorld));
    out.point = toVec(probe.m_hitPointWorld);
    out.part = probe.part;
    return out;
}

// Pushes the mover out of what it overlaps and returns the total shift. The backend object itself
// is moved and stays at the shifted place.
Vec3 PhysicsImpl::depenetrationOf(ColliderRecord& self) {
    Vec3 total(0.0f);
    if (!self.body) return total;
    btCollisionObject* o = self.body->object;
    // Leaving one collider can push the mover into another, so the deepest overlap is measured
    // again after each step. Four passes bound the work, and in a tight spot some overlap may
    // remain.
    for (int i = 0; i < 4; ++i) {
        OverlapProbe probe(*this, self);
        dynamics->contactTest(o, probe);
        // Overlaps shallower than 0.0001 are accepted, which ends the loop when nothing is left to
        // resolve.
        if (probe.deepest > -1e-4f) break;
        // Moves slightly farther than the overlap: a depth of 0.02 gives a step of 0.0201.
        Vec3 step = probe.push * (-probe.deepest + 1e-4f);
        total += step;
        btTransform tr = o->getWorldTransform();
        tr.setOrigin(tr.getOrigin() + toBt(step));
        // The next contact test reads this transform; without the update it would find the same
        // overlap and add the same step again.
        o->setWorldTransform(tr);
    }
    return total;
}

}  // namespace detail

}  // namespace platform
