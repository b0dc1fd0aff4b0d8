// The navigation service: bakes a navigation mesh from the level's static geometry, answers
// position and path queries on it, and moves every navigation agent over it once a frame.
//
//   auto& nav = world.service<Navigation>();
//   nav.setGeometryCollector(collectStaticColliders);   // baked again at every scene load
//   nav.bake(geometry);                                 // or by hand
//   nav.setCacheFolder(folder);                         // baked meshes kept in files too
//   NavPath path;
//   if (nav.calculatePath(from, to, path)) ...
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/navigation/NavGeometry.h"
#include "platform/core/Service.h"
#include "platform/core/Transform.h"

namespace platform {

class NavMeshAgent;
class Navigation;

// Raw access for benchmarks that compare against the library underneath, and for tests that compare
// meshes byte for byte; game code never uses it.
namespace detail {
void* rawNavMesh(Navigation& navigation);      // the baked mesh, or nullptr
// Every tile's data as the mesh holds it, in tile order; empty without a mesh.
std::vector<unsigned char> rawMeshBytes(Navigation& navigation);
void* rawCrowd(Navigation& navigation);        // the agents' crowd, or nullptr
int rawAgentIndex(const NavMeshAgent& agent);  // the agent's crowd slot, -1 off the mesh
}  // namespace detail

// How the mesh is baked. Lengths in metres, the slope in degrees. The agent sizes here shape the
// mesh (walls are kept `agentRadius` away); each agent's own radius only spaces agents apart.
struct NavBakeSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;    // highest step walked up without a ramp
    float agentMaxSlope = 45.0f;   // steepest walkable slope
    float cellSize = 0.25f;        // horizontal voxel size: finer is more exact and slower to bake
    float cellHeight = 0.2f;
    float tileSize = 32.0f;        // side of one mesh tile; big levels are baked as a grid of tiles
    float minRegionArea = 2.0f;    // walkable islands smaller than this (square metres) are dropped
};

// What the last bake produced.
struct NavBakeStats {
    int tiles = 0;
    int polygons = 0;
    int triangles = 0;             // input triangles
};

// A point found on the mesh.
struct NavHit {
    bool hit = false;
    Vec3 position{0.0f};
    Vec3 normal{0.0f};             // raycast: the normal of the mesh edge that stopped the ray
    float distance = 0.0f;
};

enum class NavPathStatus {
    Complete,                      // reaches the destination
    Partial,                       // ends at the reachable point nearest to the destination
    Invalid,                       // no path
};

// How finely an agent steers around other agents. The agents the player can make out (near the main
// camera, or inside its view not too far off) get the full avoidance; the others a cheaper one,
// sampled more coarsely, over a shorter range, planned only while they walk and then every other
// frame (alternate agents in alternate frames), that still keeps them off each other and gets them
// where they go. Without a main camera every agent has the full one.
enum class NavDetail { Full, Far };

struct NavDetailSettings {
    float nearDistance = 25.0f;  // full detail this close to the camera, whichever way it looks
    float viewDistance = 40.0f;  // and this close inside its view
    float margin = 2.0f;         // a full-detail agent turns far only this far beyond the limits
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vec3> corners;     // start, turning points, end
    float length() const;
};

class Navigation : public Service {
public:
    using GeometryCollector = std::function<void(World&, NavGeometry&)>;

    explicit Navigation(World& world);
    ~Navigation() override;

    // ---- Baking --------------------------------------------------------------------------------
    // Replaces the mesh. Agents on the old mesh are placed on the new one and keep their
    // destinations. False (with a log line) when the geometry holds nothing walkable; the service
    // is then left without a mesh.
    bool bake(const NavGeometry& geometry, const NavBakeSettings& settings);
    bool bake(const NavGeometry& geometry) { return bake(geometry, settings_); }
    void setBakeSettings(const NavBakeSettings& settings) { settings_ = settings; }
    const NavBakeSettings& bakeSettings() const { return settings_; }
    // The collector gathers the static geometry of the scene; with one set, every scene load bakes
    // a fresh mesh after the scene is built. Without one, scene loads only drop the old mesh.
    void setGeometryCollector(GeometryCollector collector) { collector_ = std::move(collector); }
    bool hasGeometryCollector() const { return static_cast<bool>(collector_); }
    // Collects and bakes at once; false (with a log line that names the fix) without a collector.
    bool bakeNow();
    // Drops the mesh; agents wait off the mesh until the next bake.
    void clear();
    bool isBaked() const;
    const NavBakeStats& bakeStats() const { return stats_; }
    uint64_t bakeCount() const { return bakeCount_; }

    // ---- Keeping baked meshes -------------------------------------------------------------------
    // A mesh is kept per geometry and settings: the last few in memory for the life of the service
    // (a reload of the same level takes its mesh from there), and one file each in the cache
    // folder when one is set (none by default). A file that is damaged, or made for other geometry
    // or settings, is baked afresh and replaced; a folder that cannot be written is skipped.
    void setCacheFolder(std::string folder);
    const std::string& cacheFolder() const;
    enum class MeshSource { Baked, Memory, File };
    MeshSource lastMeshSource() const { return source_; }
    // Threads that bake the tiles of a mesh that is not kept (the calling one included); 0, the
    // default, is one per core up to 8. The mesh is the same for any number.
    void setBakeThreads(int threads) { bakeThreads_ = threads < 0 ? 0 : threads; }

    // ---- Queries -------------------------------------------------------------------------------
    // The nearest mesh point within `maxDistance` of `point`.
    bool samplePosition(Vec3 point, float maxDistance, NavHit& out) const;
    // The shortest path over the mesh; true for a complete or partial path. The ends are first
    // moved onto the mesh (within the search extents).
    bool calculatePath(Vec3 from, Vec3 to, NavPath& out) const;
    // Walks a straight line over the mesh from `from` toward `to`; true when a mesh edge stops it
    // first (`out` holds where). False when the line runs clear or `from` is off the mesh.
    bool raycast(Vec3 from, Vec3 to, NavHit& out) const;
    // A random mesh point connected to `centre`, within `radius` of it when the mesh allows,
    // drawn from the world's random source.
    bool findRandomPointNear(Vec3 centre, float radius, Vec3& out);

    // How far from a point the mesh is searched when a point has to be put on it (agent
    // placement, destinations, path ends): half extents of the search box.
    void setSearchExtents(Vec3 halfExtents) { searchExtents_ = halfExtents; }
    Vec3 searchExtents() const { return searchExtents_; }

    // ---- Agents --------------------------------------------------------------------------------
    // Enabled, active agents; those on the mesh are moved each frame.
    size_t agentCount() const { return agents_.size(); }
    size_t agentsOnMesh() const;
    void setDetailSettings(const NavDetailSettings& settings) { detail_ = settings; }
    const NavDetailSettings& detailSettings() const { return detail_; }

private:
    friend class NavMeshAgent;
    struct Impl;
    friend void* detail::rawNavMesh(Navigation&);
    friend void* detail::rawCrowd(Navigation&);
    friend std::vector<unsigned char> detail::rawMeshBytes(Navigation&);

    void onFrame(float dt) override;
    void onBeforeSceneUnload() override;
    void onSceneLoaded() override;

    // Called by the agents.
    void attach(NavMeshAgent& agent);
    void detach(NavMeshAgent& agent);
    bool requestDestination(NavMeshAgent& agent, Vec3 destination);
    void stopAgent(NavMeshAgent& agent, bool stop);
    void resetAgentPath(NavMeshAgent& agent);
    bool warpAgent(NavMeshAgent& agent, Vec3 position);
    float agentRemainingDistance(NavMeshAgent& agent);
    bool agentPathPending(const NavMeshAgent& agent) const;
    NavPathStatus agentPathStatus(const NavMeshAgent& agent) const;
    Vec3 agentVelocity(const NavMeshAgent& agent, bool desired) const;

    // Puts an agent that is off the crowd at the mesh point nearest to the object position
    // `position`; false when no mesh is in reach.
    bool place(NavMeshAgent& agent, Vec3 position, bool keepDestination);
    void removeFromCrowd(NavMeshAgent& agent);
    // Builds the crowd anew on the current mesh with room for `capacity` agents; the agents that
    // were in it keep their places.
    void rebuildCrowd(int capacity);
    // Takes a freshly baked mesh (nullptr: none) and puts every agent on it.
    void install(void* mesh);

    std::unique_ptr<Impl> impl_;
    NavBakeSettings settings_;
    NavBakeStats stats_;
    uint64_t bakeCount_ = 0;
    MeshSource source_ = MeshSource::Baked;
    int bakeThreads_ = 0;
    GeometryCollector collector_;
    Vec3 searchExtents_{2.0f, 4.0f, 2.0f};
    NavDetailSettings detail_;
    std::vector<NavMeshAgent*> agents_;  // in the order they were enabled
    uint64_t frame_ = 0;
};

}  // namespace platform
