// The physics world of a scene: layers and their collision matrix, the simulation of rigid bodies at
// each fixed step, ray casts, line casts and sphere overlaps, and the trigger and collision hooks of
// the behaviours. Obtained with world.service<Physics>() (or physics() on the current world).
//
// Queries see colliders where their objects are now: a collider moved since the last step is hit at
// its new place. A ray that starts inside a collider does not hit that collider. Triggers are hit by
// queries unless the call or queriesHitTriggers says otherwise, as the game's code expects (scenes
// keep trigger volumes out of shots with the "Ignore Raycast" layer or the shot's mask).
//
// Contacts are reported at the physics step, after the behaviours' fixed-step hooks, to every
// behaviour of both objects (disabled behaviours included, so a hook can switch its behaviour on),
// and also to the object of the rigid body when the collider sits on a child of it:
//   - onTriggerEnter once when two colliders start overlapping and one of them is a trigger, then
//     onTriggerStay at each later step, and onTriggerExit once when they part, or at once when
//     either collider leaves the world (disabled, deactivated, destroyed). Inactive objects and
//     objects waiting for destruction are told nothing. A trigger fires only when one side moves:
//     a rigid body (kinematic too) or a character mover; two static colliders never report.
//   - onCollisionEnter once when two solid colliders start touching and at least one of them is on
//     a moving (non-kinematic) rigid body; a character mover counts as a kinematic body. A body of
//     several colliders reports each of its colliders that touches.
// A step runs the collision enters first, then the trigger exits, enters and stays, each in
// creation order of the colliders involved.
#pragma once

#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/core/Service.h"
#include "platform/core/World.h"

namespace platform {

class Rigidbody;
class CharacterController;
namespace detail {
struct PhysicsImpl;
}

// What a query does with triggers.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};
    Vec3 point(float distance) const { return origin + direction * distance; }
};

// One hit of a ray; valid for the frame it was made in (keep a Ref to hold on to what was hit).
struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the rigid body that carries the collider, if any
    Vec3 point{0.0f};
    Vec3 normal{0.0f};               // the surface normal at the point, towards the ray's origin side
    float distance = 0.0f;

    GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
    // The rigid body's transform when there is one, else the collider's.
    Transform* transform() const;
    int layer() const { return collider ? collider->gameObject().layer() : 0; }
    const std::string& tag() const;
    bool compareTag(std::string_view t) const { return collider && collider->compareTag(t); }
};

class Physics : public Service {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kAllLayers = -1;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit Physics(World& world);
    ~Physics() override;

    // ---- Layers ----------------------------------------------------------------------------------
    // Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI",
    // 9 "CompanionLayer", 14 "Enemy". Scenes name the others.
    const std::string& layerName(int layer) const;  // "" when unnamed or out of range
    int nameToLayer(std::string_view name) const;   // -1 when no layer has that name
    void setLayerName(int layer, std::string name);
    // The mask of the named layers; unknown names are logged and left out.
    int layerMask(std::initializer_list<std::string_view> names) const;
    static constexpr int layerBit(int layer) { return layer >= 0 && layer < 32 ? (1 << layer) : 0; }

    // The collision matrix: whether colliders on layers a and b collide, trigger and are swept
    // against each other. Everything collides with everything at first.
    void ignoreLayerCollision(int a, int b, bool ignore = true);
    bool getIgnoreLayerCollision(int a, int b) const;
    // The layers that collide with `layer`.
    int collisionMask(int layer) const;

    // ---- Simulation --------------------------------------------------------------------------------
    Vec3 gravity() const;
    void setGravity(Vec3 g);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void setQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }
    // Brings the physics world up to date with moved objects now (queries and steps do it anyway).
    void syncTransforms();

    // ---- Queries -----------------------------------------------------------------------------------
    // The closest hit along the ray within maxDistance on the layers of layerMask.
    bool raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask, RaycastHit& hit,
                 QueryTriggers triggers = QueryTriggers::UseGlobal);
    bool raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                 int layerMask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                 int layerMask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Every collider the ray passes into, nearest first.
    std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                       int layerMask = kDefaultRaycastLayers,
                                       QueryTriggers triggers = QueryTriggers::UseGlobal);
    // The closest hit on the segment from `from` to `to`.
    bool linecast(Vec3 from, Vec3 to, int layerMask, RaycastHit& hit,
                  QueryTriggers triggers = QueryTriggers::UseGlobal);
    bool linecast(Vec3 from, Vec3 to, int layerMask = kDefaultRaycastLayers,
                  QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Every collider that touches or lies inside the sphere, in creation order of the colliders.
    std::vector<Collider*> overlapSphere(Vec3 center, float radius, int layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::UseGlobal);
    bool checkSphere(Vec3 center, float radius, int layerMask = kDefaultRaycastLayers,
                     QueryTriggers triggers = QueryTriggers::UseGlobal);

    // Counts for tests.
    int colliderCount() const;   // colliders in the world
    int bodyCount() const;       // objects the backend simulates or casts against

    void onFixedStep(float dt) override;
    void onShutdown() override;

    // The contact hooks.
    enum class Hook { CollisionEnter, TriggerExit, TriggerEnter, TriggerStay };

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;
    friend struct detail::PhysicsImpl;

    // Calls one contact hook on every behaviour of `on` (if it is active and not being destroyed).
    static void deliver(const Ref<GameObject>& on, Hook hook, const Ref<Collider>& other,
                        const Collision* collision);
    // ... on the collider's object and, for a collider on a child of its rigid body, the body's.
    static void deliverSide(Hook hook, const Ref<Collider>& self, const Ref<Collider>& other,
                            const Collision* collision);
    static void deliverPair(Hook hook, const Ref<Collider>& first, const Ref<Collider>& second,
                            const Collision* forFirst, const Collision* forSecond);

    bool useTriggers(QueryTriggers t) const {
        return t == QueryTriggers::Collide || (t == QueryTriggers::UseGlobal && queriesHitTriggers_);
    }

    std::unique_ptr<detail::PhysicsImpl> impl_;
    bool queriesHitTriggers_ = true;
};

// The physics world of the current world.
inline Physics& physics() { return world().service<Physics>(); }

}  // namespace platform
