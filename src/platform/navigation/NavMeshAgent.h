// A navigation agent: walks its object over the baked navigation mesh to a destination, around
// static geometry and other agents, and says how far it still has to go.
//
// The agent joins the navigation service when it is enabled on an active object and leaves it
// when disabled, deactivated or destroyed. Each frame, after the frame hooks, the service moves
// it with the scaled frame time and (with `updatePosition` / `updateRotation`) writes the result
// into the object's transform. Moving the transform by hand puts the agent at the new place,
// projected onto the mesh, keeping its destination.
#pragma once

#include <limits>

#include "platform/core/Component.h"
#include "platform/navigation/Navigation.h"

namespace platform {

class NavMeshAgent : public Component {
public:
    // remainingDistance() while the distance is not known yet (a path is still being searched).
    static constexpr float kUnknownDistance = std::numeric_limits<float>::infinity();

    float speed = 3.5f;             // top speed, metres per second
    float angularSpeed = 120.0f;    // turning speed, degrees per second
    float acceleration = 8.0f;      // metres per second squared, speeding up and braking
    float stoppingDistance = 0.0f;  // stops this far (along the path) from the destination
    bool autoBraking = true;        // slows down so that it stops at the stopping distance
    float radius = 0.5f;            // keeps other agents this far away
    float height = 2.0f;
    float baseOffset = 0.0f;        // the object's position sits this far above the mesh
    bool updatePosition = true;     // the service moves the transform
    bool updateRotation = true;     // the service turns the transform toward where it walks

    // Asks for a path to `destination` (moved onto the mesh within the service's search extents).
    // False when the agent is not on a mesh or the destination has no mesh near it; the agent
    // then keeps what it was doing. The path is searched in the next navigation update, so
    // pathPending() reads true until then.
    bool setDestination(Vec3 destination);
    // The destination asked for last, as found on the mesh; the agent's own position when none.
    Vec3 destination() const;
    bool hasDestination() const { return hasDestination_; }

    // Distance left along the path, from the agent to the end of its path (the reachable end,
    // for a partial path). kUnknownDistance while a first path is still pending; 0 with no path.
    float remainingDistance();
    bool pathPending() const;
    // True while the agent holds a path it follows (or will follow when resumed).
    bool hasPath() const;
    NavPathStatus pathStatus() const;

    // A stopped agent brakes and stands; it keeps its destination and walks on when resumed.
    bool isStopped() const { return stopped_; }
    void setStopped(bool stopped);
    // Forgets the destination; the agent brakes and stands.
    void resetPath();
    // Moves the agent to `position` (put onto the mesh) at once, with no path. False (and a log
    // line) when no mesh is near it.
    bool warp(Vec3 position);

    Vec3 velocity() const;
    // Where it wants to go this frame, other agents included (before acceleration limits).
    Vec3 desiredVelocity() const;
    // The agent's simulated position on the mesh (the transform follows it with updatePosition).
    Vec3 nextPosition() const { return nextPosition_; }
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    // How finely it steers around other agents now (the service sets it each frame).
    NavDetail detail() const { return detail_; }

private:
    friend class Navigation;
    friend int detail::rawAgentIndex(const NavMeshAgent&);

    void onEnable() override;
    void onDisable() override;
    Navigation* navigation() const;

    int crowdIndex_ = -1;           // slot in the service's crowd; -1 off the mesh
    bool attached_ = false;
    bool hasDestination_ = false;
    bool stopped_ = false;
    bool warnedOffMesh_ = false;
    bool warnedDestination_ = false;
    Vec3 destination_{0.0f};
    Vec3 nextPosition_{0.0f};
    Vec3 lastWritten_{0.0f};        // the transform position the service wrote last
    Vec3 lastAsked_{0.0f};          // what it asked the transform for then (lastWritten_ before rounding)
    Vec3 lastTried_{0.0f};          // where placement failed last
    Vec3 plannedFor_{0.0f};         // the destination the current path was searched for
    // Parameters last handed to the crowd.
    float sentSpeed_ = -1.0f, sentAcceleration_ = -1.0f, sentRadius_ = -1.0f, sentHeight_ = -1.0f;
    bool sentAvoidance_ = true;
    NavDetail detail_ = NavDetail::Full;
    NavDetail sentDetail_ = NavDetail::Full;
    // Remaining distance cache.
    float remaining_ = 0.0f;
    uint64_t remainingFrame_ = ~0ull;
    Vec3 remainingFrom_{0.0f};
    Vec3 remainingTo_{0.0f};
};

}  // namespace platform
