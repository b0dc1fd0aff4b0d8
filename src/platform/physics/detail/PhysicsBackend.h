// Engine-internal: the records behind the physics world, shared by the physics sources
// (Physics.cpp, PhysicsContacts.cpp, PhysicsQuery.cpp, PhysicsGeometry.cpp, Rigidbody.cpp,
// CharacterController.cpp).
// Game code never includes this file. The backend's classes are only declared here; the sources
// that talk to the backend include its headers themselves.
#pragma once

#include <cstdint>
#include <glm/mat3x3.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/physics/CharacterController.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

class btCollisionObject;
class btCollisionShape;
class btConvexShape;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btDbvtBroadphase;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btRigidBody;
struct btOverlapFilterCallback;

namespace platform::detail {

// ---- Geometry (PhysicsGeometry.cpp) ----------------------------------------------------------

// A collider's shape placed in the world, as the queries test it.
struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center{0.0f};             // box and sphere centre, capsule midpoint
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::mat3 axes{1.0f};          // the shape's local axes in world space (columns)
    Vec3 half{0.0f};               // box half extents
    float radius = 0.0f;           // sphere and capsule
    float halfSegment = 0.0f;      // capsule: half the distance between the cap centres
    int axis = 1;                  // capsule axis in the shape's frame
    Vec3 a{0.0f}, b{0.0f};         // capsule cap centres
};

WorldShape computeWorldShape(const ShapeDesc& desc, const Transform& transform);
bool sameSize(const WorldShape& x, const WorldShape& y);
float shapeVolume(const WorldShape& s);
Bounds shapeBounds(const WorldShape& s);
Vec3 closestPointOnShape(const WorldShape& s, Vec3 p);
// A ray (unit direction) that starts outside the shape and enters it within maxDistance.
bool rayHitsShape(const WorldShape& s, Vec3 origin, Vec3 dir, float maxDistance, float& distance,
                  Vec3& normal);
bool sphereTouchesShape(const WorldShape& s, Vec3 center, float radius);
// The normal of the face a point on the surface lies on; on an edge or corner of a box, the face
// that faces most upwards. Round shapes give `fallback` (their contact normal).
Vec3 faceNormalAt(const WorldShape& s, Vec3 point, Vec3 fallback);
// The newest change stamp of the transform and its ancestors.
uint64_t hierarchyStamp(const Transform& t);

// ---- Records -----------------------------------------------------------------------------------

struct Body;

// One collider in the world.
struct ColliderRecord {
    Collider* collider = nullptr;
    GameObject* object = nullptr;
    uint64_t serial = 0;
    bool trigger = false;
    bool mover = false;
    Body* body = nullptr;             // null only while the rigid body that held it leaves
    Rigidbody* rigidbody = nullptr;   // the rigid body it moves with (triggers too)
    WorldShape world;
    uint64_t stamp = 0;               // hierarchy stamp of the pose in `world`
    Vec3 childPosition{0.0f};         // rigid parts: place in the body's compound, as built
    Quat childRotation{1.0f, 0.0f, 0.0f, 0.0f};
    size_t index = 0;                 // slot in PhysicsImpl::colliders
    bool moves() const { return mover || rigidbody != nullptr; }
};

// One object of the backend: a static collider, a trigger, a character mover, or a rigid body with
// all the solid colliders it carries.
struct Body {
    enum class Kind : uint8_t { Static, Trigger, Mover, Rigid };
    Kind kind = Kind::Static;
    btCollisionObject* object = nullptr;
    btCollisionShape* shape = nullptr;           // the one shape, or the rigid body's compound
    std::vector<btCollisionShape*> childShapes;  // rigid: the compound's children
    std::vector<ColliderRecord*> parts;
    Rigidbody* rigidbody = nullptr;
    btConvexShape* sweepShape = nullptr;         // mover: its capsule grown by the skin
    float sweepRadius = -1.0f;
    float sweepHalfSegment = -1.0f;
    bool inWorld = false;
    bool dirty = false;        // rigid: rebuild before the next use
    bool kinematic = false;    // rigid: as last built
    int layer = 0;             // the layer the pair filter last saw
    uint64_t stamp = 0;        // rigid: hierarchy stamp of the object's pose
    uint64_t syncPass = 0;     // the last sync that looked at it
    uint64_t kinematicMovedFor = 0;  // kinematic: the step its last move is listed for
    uint64_t kinematicSavedAt = 0;   // kinematic: the last step that worked out its velocity
    Vec3 comLocal{0.0f};       // rigid: centre of mass in the object's frame
    Vec3 velocityBefore{0.0f}; // rigid: linear velocity before the current step
    size_t index = 0;          // slot in PhysicsImpl::bodies
    bool dynamic() const { return kind == Kind::Rigid && !kinematic; }
};

// What the physics world keeps on one watched transform: the colliders and the rigid body on it,
// in the order they came, so that a moved transform leads straight to the bodies to bring up to date.
struct TransformWatch {
    Transform* transform = nullptr;
    std::vector<ColliderRecord*> colliders;
    Rigidbody* rigidbody = nullptr;
};

struct TriggerPair {
    uint64_t a = 0, b = 0;  // serials, a < b
    Ref<Collider> first, second;
    bool announced = false;  // its enter hook ran
};

// One contact hook to run once the step's contacts are known.
struct ContactEvent {
    Physics::Hook hook = Physics::Hook::CollisionEnter;
    uint64_t a = 0, b = 0;  // serials of the two colliders, a < b
    Ref<Collider> first, second;
    Collision forFirst, forSecond;  // collision enters: what each side is told
};

struct SweepHit {
    bool hit = false;
    float distance = 0.0f;
    Vec3 normal{0.0f};  // out of what was hit, towards the mover
    Vec3 point{0.0f};   // where they touch
    ColliderRecord* part = nullptr;
};

struct PhysicsImpl {
    explicit PhysicsImpl(Physics& owner);
    ~PhysicsImpl();
    PhysicsImpl(const PhysicsImpl&) = delete;
    PhysicsImpl& operator=(const PhysicsImpl&) = delete;
    static PhysicsImpl& of(Physics& p) { return *p.impl_; }

    Physics& owner;
    World& world;
    // The backend; members are destroyed in reverse order, the filter last.
    std::unique_ptr<btOverlapFilterCallback> filter;
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics;

    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<Body>> bodies;
    std::vector<Body*> dirtyBodies;
    // Lists of bodies by what the step does with them, in the order of `bodies`; remade when a body
    // is made or leaves, or a rigid body is let go or held, so a step reads no other body.
    std::vector<Body*> dynamicBodies;  // the moving (non-kinematic) rigid bodies
    std::vector<Body*> moverBodies;    // the character movers
    std::vector<Body*> triggerBodies;  // the triggers
    bool bodyListsStale = true;
    void refreshBodyLists();
    const std::vector<Body*>& movingBodies() {
        refreshBodyLists();
        return dynamicBodies;
    }
    // Kinematic bodies the scene moved since the last step, and those it moved before that step:
    // the step works out the velocities of these alone (any other kinematic body stands, and its
    // velocity is already zero).
    std::vector<Body*> kinematicMoved;
    std::vector<Body*> kinematicMovedBefore;
    uint64_t kinematicSteps = 0;
    void saveKinematicMoves(float dt);
    // The bounds the step refreshes itself: the moving bodies' and the movers'. Everything else has
    // its bounds refreshed by the sync when it is moved.
    void updateSteppedBounds();
    std::vector<ColliderRecord*> moved;  // colliders that went under another rigid body (or none)
    std::vector<Transform*> movedTransforms;  // scratch for each sync
    std::vector<TransformWatch> watches;      // by Transform::watchSlot
    std::vector<uint32_t> freeWatches;
    uint64_t syncPass = 0;
    bool fullSync = true;  // look at every body at the next sync, moved or not

    std::string layerNames[Physics::kLayerCount];
    uint32_t matrix[Physics::kLayerCount];  // bit b of matrix[a]: layers a and b collide
    Vec3 gravity{0.0f, -9.81f, 0.0f};
    float dampingStep = 0.0f;  // the step length the damping factors were made for

    std::vector<TriggerPair> triggerPairs;                   // sorted by (a, b)
    std::vector<std::pair<uint64_t, uint64_t>> touching;    // solid pairs touching at the last step
    bool shuttingDown = false;

    // Registration (Physics.cpp).
    void addCollider(Collider& c);
    // `tell`: run the exit hooks of the triggers it was in (not while the world is torn down).
    void removeCollider(Collider& c, bool tell = true);
    void colliderChanged(Collider& c);
    void addRigidbody(Rigidbody& rb);
    void removeRigidbody(Rigidbody& rb);
    void rigidbodyChanged(Rigidbody& rb);   // mass, kinematic: rebuilt before the next use
    void applySettings(Body& b);            // damping, gravity and frozen axes at once
    // A mover's transform was moved by its own move(): take the new pose at once.
    void moverMoved(ColliderRecord& r);

    // Keeping up with the scene (Physics.cpp).
    void sync();
    void flush();
    void markDirty(Body& b);

    // The step (Physics.cpp) and its contacts (PhysicsContacts.cpp).
    void step(float dt);

    // Rules (Physics.cpp).
    bool layersCollide(int a, int b) const { return ((matrix[a] >> b) & 1u) != 0; }
    bool bodiesCollide(const Body& x, const Body& y) const;
    ColliderRecord* partAt(const Body& b, int index) const;

    // Sweeps for the character mover (PhysicsQuery.cpp): the closest solid thing an upright capsule
    // meets moving from `center` along the unit `dir` for `distance`, and the push that takes the
    // mover's own capsule out of whatever it overlaps.
    SweepHit sweepMover(ColliderRecord& self, Vec3 center, float radius, float halfSegment, Vec3 dir,
                        float distance);
    Vec3 depenetrationOf(ColliderRecord& self);
    bool sweepIgnores(const ColliderRecord& self, const ColliderRecord& other) const;

private:
    Body& newBody(Body::Kind kind);
    void deleteBody(Body& b);
    void wakeAround(const Body& b);
    Body& makeSingleBody(ColliderRecord& r, Body::Kind kind);
    void setSingleShape(Body& b, const WorldShape& ws);
    void rebuildRigid(Body& b);
    void detachPart(ColliderRecord& r);
    void homeCollider(ColliderRecord& r);
    Rigidbody* nearestRigidbody(const GameObject& o, const Rigidbody* skip) const;
    void dropPairsOf(uint64_t serial, bool tell);
    void refilter(Body& b);
public:
    void refilterAll();
private:
    TransformWatch& watch(Transform& t);
    void unwatch(Transform& t);
    void syncBody(Body& b);
    void syncSingle(Body& b);
    void syncRigid(Body& b);
    void writeBack();
    void collectCollisions(std::vector<ContactEvent>& events);
    void collectTriggers(std::vector<ContactEvent>& events);
    void deliverEvents(std::vector<ContactEvent>& events);
};

}  // namespace platform::detail
