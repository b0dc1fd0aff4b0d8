// The navigation service over Detour: the baked mesh, its queries, and the crowd that moves the
// navigation agents. Detour's crowd knows no stopping distance, no remaining distance and no
// pause, so those are built here: the remaining distance is measured along the agent's corridor,
// braking lowers the agent's top speed as the end of its path comes near, and a stopped agent
// drops its move target and asks for it again when it walks on.
#include "platform/navigation/Navigation.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/core/Camera.h"
#include "platform/core/MathUtil.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/detail/NavMeshBake.h"
#include "platform/navigation/detail/NavMeshCache.h"
#include "platform/core/World.h"

namespace platform {

namespace {

constexpr int kFirstCrowdCapacity = 32;
constexpr int kQueryNodes = 4096;
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
// An agent this close (along the path) to its stopping point has arrived.
constexpr float kArriveEpsilon = 0.03f;
// A destination that moved less than this since its path was planned is followed by stretching
// the path's end; a bigger move plans again.
constexpr float kReplanDistance = 1.5f;

const float* ptr(const Vec3& v) { return &v.x; }
Vec3 vec(const float* p) { return Vec3(p[0], p[1], p[2]); }

std::string describe(Vec3 p) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return buf;
}

float horizontalDistance(Vec3 a, Vec3 b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The crowd's avoidance settings: one per level of detail.
constexpr unsigned char kFullAvoidance = 0;
constexpr unsigned char kFarAvoidance = 1;
// Screens up to this wide for their height count toward what the camera sees.
constexpr float kWidestAspect = 2.2f;

// Where the player looks from, for the agents' level of detail.
struct Viewpoint {
    bool any = false;           // false: no main camera, every agent in full detail
    Vec3 at{0.0f};
    Vec3 forward{0.0f, 0.0f, 1.0f};
    float cosHalfView = 1.0f;   // cosine of the widest angle off the view's centre line it sees
};

Viewpoint viewpoint(const World& world) {
    Viewpoint v;
    const Camera* camera = world.mainCamera();
    if (!camera) return v;
    v.any = true;
    v.at = camera->transform().position();
    v.forward = camera->transform().forward();
    const float halfHeight = glm::radians(std::clamp(camera->fieldOfView, 1.0f, 179.0f)) * 0.5f;
    v.cosHalfView = std::cos(std::atan(std::tan(halfHeight) * kWidestAspect));
    return v;
}

// Near the viewpoint, or inside its view within the view distance: full detail. A full-detail agent
// turns far only past the limits by the margin, so one at a limit does not flicker between levels.
NavDetail detailAt(const Viewpoint& v, const NavDetailSettings& s, Vec3 at, NavDetail was) {
    if (!v.any) return NavDetail::Full;
    const float slack = was == NavDetail::Full ? std::max(s.margin, 0.0f) : 0.0f;
    const Vec3 d = at - v.at;
    const float d2 = glm::dot(d, d);
    const float nearLimit = s.nearDistance + slack, viewLimit = s.viewDistance + slack;
    if (d2 <= nearLimit * nearLimit) return NavDetail::Full;
    if (d2 > viewLimit * viewLimit) return NavDetail::Far;
    return glm::dot(d, v.forward) >= v.cosHalfView * std::sqrt(d2) ? NavDetail::Full : NavDetail::Far;
}

// findRandomPointAroundCircle takes a plain function; while it runs this points at the world's
// random source (there is one thread, and the call does not nest).
Random* gRandom = nullptr;
float drawRandom() {
    float v = gRandom ? gRandom->value() : 0.0f;
    return v < 1.0f ? v : 0.99999994f;
}

}  // namespace

float NavPath::length() const {
    float sum = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) sum += glm::length(corners[i] - corners[i - 1]);
    return sum;
}

struct Navigation::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    int capacity = 0;
    dtQueryFilter filter;
    detail::NavMeshCache cache;
    std::vector<float> corners = std::vector<float>(kMaxCorners * 3);
    std::vector<unsigned char> cornerFlags = std::vector<unsigned char>(kMaxCorners);
    std::vector<dtPolyRef> polys = std::vector<dtPolyRef>(kMaxPathPolys);

    Impl() {
        filter.setIncludeFlags(detail::kWalkableFlag);
        filter.setExcludeFlags(0);
    }
    ~Impl() {
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }

    bool nearest(Vec3 p, Vec3 extents, dtPolyRef& ref, Vec3& out) const {
        ref = 0;
        if (!query) return false;
        float pt[3];
        if (dtStatusFailed(query->findNearestPoly(ptr(p), ptr(extents), &filter, &ref, pt)) || !ref) {
            ref = 0;
            return false;
        }
        out = vec(pt);
        return true;
    }

    // Braking and arrival of an agent on its way: lowers `maxSpeed` to what still stops the agent
    // at its stopping point (0 once there), and switches avoidance off for the last stretch.
    void steer(const dtCrowdAgent& ag, float accel, float stopAt, bool autoBraking, float radius,
               float& maxSpeed, bool& avoidance) {
        const bool endInSight = ag.ncorners > 0 && (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END);
        const float toEnd = endInSight ? dtVdist2D(ag.npos, &ag.cornerVerts[3 * (ag.ncorners - 1)]) : FLT_MAX;
        const float slowDown = 2.0f * radius;  // where the crowd starts to slow down by itself
        float brake = (autoBraking && accel > 0.0f) ? maxSpeed * maxSpeed / (2.0f * accel) : 0.0f;
        float left = -1.0f;
        if (ag.targetState == DT_CROWDAGENT_TARGET_VALID)
            left = alongCorridor(ag, stopAt + brake + kArriveEpsilon);
        else if (ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING)
            left = glm::length(vec(ag.targetPos) - vec(ag.npos));  // a new plan: the straight line
        if (left >= 0.0f) {
            if (left <= stopAt + kArriveEpsilon) {
                maxSpeed = 0.0f;
            } else if (brake > 0.0f) {
                // The crowd's own slowing down near the end is taken out, so it does not brake twice.
                float own = std::min(1.0f, toEnd / slowDown);
                float braked = std::sqrt(2.0f * accel * (left - stopAt));
                maxSpeed = std::min(maxSpeed, braked / std::max(own, 1e-3f));
            }
        }
        // On the last stretch it walks straight in: steering clear of the mesh edges would keep it
        // off an end that lies on one (a partial path ends at an edge).
        if (toEnd < slowDown) avoidance = false;
    }

    // Distance from the agent along its corridor to the corridor's end. When the end is beyond the
    // steering corners and the corners alone already reach `enough`, that lower bound is returned
    // without walking the whole corridor.
    float alongCorridor(const dtCrowdAgent& ag, float enough) {
        float sum = 0.0f;
        Vec3 at = vec(ag.npos);
        for (int i = 0; i < ag.ncorners; ++i) {
            Vec3 c = vec(&ag.cornerVerts[3 * i]);
            sum += glm::length(c - at);
            at = c;
        }
        if (ag.ncorners > 0 && (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) return sum;
        if (ag.ncorners > 0 && sum >= enough) return sum;
        const dtPathCorridor& cor = ag.corridor;
        if (cor.getPathCount() == 0) return glm::length(vec(cor.getTarget()) - vec(ag.npos));
        int n = 0;
        dtStatus st = query->findStraightPath(ag.npos, cor.getTarget(), cor.getPath(), cor.getPathCount(),
                                              corners.data(), cornerFlags.data(), nullptr, &n, kMaxCorners, 0);
        if (dtStatusFailed(st) || n == 0) return glm::length(vec(cor.getTarget()) - vec(ag.npos));
        sum = 0.0f;
        for (int i = 1; i < n; ++i) sum += glm::length(vec(&corners[3 * i]) - vec(&corners[3 * (i - 1)]));
        if (st & DT_BUFFER_TOO_SMALL) sum += glm::length(vec(cor.getTarget()) - vec(&corners[3 * (n - 1)]));
        return sum;
    }
};

Navigation::Navigation(World& world) : Service(world), impl_(std::make_unique<Impl>()) {}

Navigation::~Navigation() {
    for (NavMeshAgent* a : agents_) {
        a->crowdIndex_ = -1;
        a->attached_ = false;
    }
}

// ---- baking ----------------------------------------------------------------------------------

bool Navigation::bake(const NavGeometry& geometry, const NavBakeSettings& settings) {
    settings_ = settings;
    ++bakeCount_;
    Log& log = world().log();
    const uint64_t key = detail::navMeshKey(geometry, settings);
    auto sameTriangles = [&](const std::shared_ptr<const detail::NavMeshData>& d) {
        return d && d->stats.triangles == static_cast<int>(geometry.triangleCount());
    };
    std::shared_ptr<const detail::NavMeshData> data = impl_->cache.fromMemory(key);
    source_ = MeshSource::Memory;
    if (!sameTriangles(data)) {
        data = impl_->cache.fromFile(key, log);
        source_ = MeshSource::File;
        if (sameTriangles(data)) impl_->cache.remember(key, data);
    }
    if (!sameTriangles(data)) {
        source_ = MeshSource::Baked;
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        const int threads = bakeThreads_ > 0 ? bakeThreads_ : std::clamp(cores, 1, 8);
        auto baked = std::make_shared<detail::NavMeshData>();
        const bool ok = detail::bakeNavTiles(geometry, settings, threads, log, *baked);
        stats_ = baked->stats;
        if (!ok) {
            install(nullptr);
            return false;
        }
        data = baked;
        impl_->cache.store(key, data, log);
    }
    stats_ = data->stats;
    dtNavMesh* mesh = detail::makeNavMesh(*data);
    if (!mesh) log.error("navigation bake: Detour could not set up the mesh");
    install(mesh);
    return mesh != nullptr;
}

void Navigation::setCacheFolder(std::string folder) { impl_->cache.setFolder(std::move(folder)); }

const std::string& Navigation::cacheFolder() const { return impl_->cache.folder(); }

bool Navigation::bakeNow() {
    if (!collector_) {
        world().log().error("Navigation::bakeNow: no geometry collector; call setGeometryCollector first, "
                            "or bake(geometry) with geometry of your own");
        return false;
    }
    NavGeometry geometry;
    collector_(world(), geometry);
    return bake(geometry, settings_);
}

void Navigation::clear() {
    stats_ = NavBakeStats{};
    install(nullptr);
}

bool Navigation::isBaked() const { return impl_->mesh != nullptr; }

void Navigation::onBeforeSceneUnload() {
    // A mesh belongs to the scene it was baked for.
    if (impl_->mesh) clear();
}

void Navigation::onSceneLoaded() {
    if (!collector_) return;
    NavGeometry geometry;
    collector_(world(), geometry);
    if (geometry.empty()) return;  // a scene with no static geometry (menus) needs no mesh
    bake(geometry, settings_);
}

void Navigation::install(void* meshPtr) {
    auto* mesh = static_cast<dtNavMesh*>(meshPtr);
    // Where every agent stands, read before the old mesh and crowd go away.
    std::vector<Vec3> positions;
    positions.reserve(agents_.size());
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex_ >= 0 && impl_->crowd)
            positions.push_back(vec(impl_->crowd->getAgent(a->crowdIndex_)->npos) + Vec3(0, a->baseOffset, 0));
        else
            positions.push_back(a->transform().position());
        a->crowdIndex_ = -1;
    }
    dtFreeCrowd(impl_->crowd);
    impl_->crowd = nullptr;
    dtFreeNavMeshQuery(impl_->query);
    impl_->query = nullptr;
    dtFreeNavMesh(impl_->mesh);
    impl_->mesh = mesh;
    if (mesh) {
        impl_->query = dtAllocNavMeshQuery();
        if (!impl_->query || dtStatusFailed(impl_->query->init(mesh, kQueryNodes))) {
            world().log().error("Navigation: could not set up mesh queries");
            dtFreeNavMeshQuery(impl_->query);
            impl_->query = nullptr;
            dtFreeNavMesh(impl_->mesh);
            impl_->mesh = nullptr;
        }
    }
    if (!impl_->mesh) return;
    int capacity = std::max(impl_->capacity, kFirstCrowdCapacity);
    while (capacity < static_cast<int>(agents_.size())) capacity *= 2;
    rebuildCrowd(capacity);
    for (size_t i = 0; i < agents_.size(); ++i) place(*agents_[i], positions[i], true);
}

void Navigation::rebuildCrowd(int capacity) {
    // Agents already in the crowd keep their place across a rebuild.
    std::vector<std::pair<NavMeshAgent*, Vec3>> moving;
    for (NavMeshAgent* a : agents_)
        if (a->crowdIndex_ >= 0 && impl_->crowd) {
            moving.emplace_back(a, vec(impl_->crowd->getAgent(a->crowdIndex_)->npos) + Vec3(0, a->baseOffset, 0));
            a->crowdIndex_ = -1;
        }
    dtFreeCrowd(impl_->crowd);
    impl_->crowd = nullptr;
    if (!impl_->mesh) return;
    float maxRadius = std::max(settings_.agentRadius, 0.5f);
    for (NavMeshAgent* a : agents_) maxRadius = std::max(maxRadius, a->radius);
    impl_->crowd = dtAllocCrowd();
    if (!impl_->crowd || !impl_->crowd->init(capacity, maxRadius, impl_->mesh)) {
        world().log().error("Navigation: could not set up the agents' crowd");
        dtFreeCrowd(impl_->crowd);
        impl_->crowd = nullptr;
        return;
    }
    impl_->capacity = capacity;
    impl_->crowd->getEditableFilter(0)->setIncludeFlags(detail::kWalkableFlag);
    impl_->crowd->getEditableFilter(0)->setExcludeFlags(0);
    // Near agents: medium-quality avoidance of other agents (adaptive sampling, 5 directions,
    // 2 rings, 2 levels). Far ones: one level, so half the samples.
    dtObstacleAvoidanceParams avoid = *impl_->crowd->getObstacleAvoidanceParams(kFullAvoidance);
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 2;
    impl_->crowd->setObstacleAvoidanceParams(kFullAvoidance, &avoid);
    avoid.adaptiveDepth = 1;
    impl_->crowd->setObstacleAvoidanceParams(kFarAvoidance, &avoid);
    for (auto& [a, pos] : moving) place(*a, pos, true);
}

// ---- queries ---------------------------------------------------------------------------------

bool Navigation::samplePosition(Vec3 point, float maxDistance, NavHit& out) const {
    out = NavHit{};
    if (!impl_->query || !(maxDistance >= 0.0f)) return false;
    dtPolyRef ref;
    Vec3 p;
    if (!impl_->nearest(point, Vec3(maxDistance), ref, p)) return false;
    float d = glm::length(p - point);
    if (d > maxDistance + 1e-4f) return false;
    out.hit = true;
    out.position = p;
    out.normal = Vec3(0, 1, 0);
    out.distance = d;
    return true;
}

bool Navigation::calculatePath(Vec3 from, Vec3 to, NavPath& out) const {
    out = NavPath{};
    if (!impl_->query) return false;
    dtPolyRef startRef, endRef;
    Vec3 start, end;
    if (!impl_->nearest(from, searchExtents_, startRef, start) || !impl_->nearest(to, searchExtents_, endRef, end))
        return false;
    int n = 0;
    dtStatus st = impl_->query->findPath(startRef, endRef, ptr(start), ptr(end), &impl_->filter, impl_->polys.data(),
                                         &n, kMaxPathPolys);
    if (dtStatusFailed(st) || n == 0) return false;
    bool partial = (st & DT_PARTIAL_RESULT) || impl_->polys[static_cast<size_t>(n - 1)] != endRef;
    if (partial) {
        float closest[3];
        if (dtStatusSucceed(impl_->query->closestPointOnPoly(impl_->polys[static_cast<size_t>(n - 1)], ptr(end),
                                                             closest, nullptr)))
            end = vec(closest);
    }
    int m = 0;
    st = impl_->query->findStraightPath(ptr(start), ptr(end), impl_->polys.data(), n, impl_->corners.data(),
                                        impl_->cornerFlags.data(), nullptr, &m, kMaxCorners, 0);
    if (dtStatusFailed(st) || m == 0) return false;
    for (int i = 0; i < m; ++i) out.corners.push_back(vec(&impl_->corners[3 * static_cast<size_t>(i)]));
    if (st & DT_BUFFER_TOO_SMALL) out.corners.push_back(end);
    out.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return true;
}

bool Navigation::raycast(Vec3 from, Vec3 to, NavHit& out) const {
    out = NavHit{};
    dtPolyRef ref;
    Vec3 start;
    if (!impl_->nearest(from, searchExtents_, ref, start)) return false;
    dtRaycastHit hit{};
    if (dtStatusFailed(impl_->query->raycast(ref, ptr(start), ptr(to), &impl_->filter, 0, &hit, 0))) return false;
    if (hit.t >= FLT_MAX * 0.5f) {
        out.position = to;
        out.distance = glm::length(to - start);
        return false;
    }
    out.hit = true;
    out.position = start + (to - start) * hit.t;
    out.normal = vec(hit.hitNormal);
    out.distance = glm::length(out.position - start);
    return true;
}

bool Navigation::findRandomPointNear(Vec3 centre, float radius, Vec3& out) {
    dtPolyRef ref;
    Vec3 start;
    if (!impl_->nearest(centre, searchExtents_, ref, start)) return false;
    gRandom = &world().random();
    // The library picks a polygon that reaches into the circle; points outside it are drawn again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        dtPolyRef got = 0;
        float p[3];
        if (dtStatusFailed(impl_->query->findRandomPointAroundCircle(ref, ptr(start), std::max(radius, 0.0f),
                                                                     &impl_->filter, drawRandom, &got, p)))
            break;
        if (horizontalDistance(vec(p), start) <= radius) {
            gRandom = nullptr;
            out = vec(p);
            return true;
        }
    }
    gRandom = nullptr;
    out = start;
    return true;
}

size_t Navigation::agentsOnMesh() const {
    size_t n = 0;
    for (NavMeshAgent* a : agents_) n += a->crowdIndex_ >= 0 ? 1 : 0;
    return n;
}

// ---- agents ----------------------------------------------------------------------------------

void Navigation::attach(NavMeshAgent& agent) {
    if (agent.attached_) return;
    agent.attached_ = true;
    agent.hasDestination_ = false;
    agent.crowdIndex_ = -1;
    agent.lastTried_ = agent.transform().position();
    agent.nextPosition_ = agent.lastTried_;
    agents_.push_back(&agent);
    if (impl_->crowd) place(agent, agent.transform().position(), false);
}

void Navigation::detach(NavMeshAgent& agent) {
    if (!agent.attached_) return;
    removeFromCrowd(agent);
    agent.attached_ = false;
    agent.hasDestination_ = false;
    agents_.erase(std::remove(agents_.begin(), agents_.end(), &agent), agents_.end());
}

void Navigation::removeFromCrowd(NavMeshAgent& agent) {
    if (agent.crowdIndex_ >= 0 && impl_->crowd) impl_->crowd->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
}

namespace {

dtCrowdAgentParams agentParams(const NavMeshAgent& a, float maxSpeed, bool avoidance, NavDetail detail) {
    dtCrowdAgentParams p{};
    p.radius = std::max(a.radius, 0.05f);  // the crowd divides by the radius when it brakes
    p.height = std::max(a.height, 0.1f);
    p.maxAcceleration = std::max(a.acceleration, 0.0f);
    p.maxSpeed = std::max(maxSpeed, 0.0f);
    // Other agents and walls within this range are steered around (far agents look less far).
    p.collisionQueryRange = p.radius * (detail == NavDetail::Full ? 8.0f : 5.0f);
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    // A standing agent has nothing to steer around; others steer around it.
    if (avoidance) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = detail == NavDetail::Full ? kFullAvoidance : kFarAvoidance;
    p.queryFilterType = 0;
    p.userData = nullptr;
    return p;
}

}  // namespace

bool Navigation::place(NavMeshAgent& agent, Vec3 position, bool keepDestination) {
    if (!impl_->crowd) return false;
    agent.lastTried_ = agent.transform().position();
    dtPolyRef ref;
    Vec3 onMesh;
    if (!impl_->nearest(position - Vec3(0, agent.baseOffset, 0), searchExtents_, ref, onMesh)) {
        if (!agent.warnedOffMesh_) {
            agent.warnedOffMesh_ = true;
            world().log().warning("NavMeshAgent on '" + agent.gameObject().path() + "': no navigation mesh near " +
                                  describe(position) +
                                  "; put the object on walkable ground (or warp() it there) so that it can walk");
        }
        agent.hasDestination_ = agent.hasDestination_ && keepDestination;
        return false;
    }
    dtCrowdAgentParams params = agentParams(agent, agent.speed, true, agent.detail_);
    int idx = impl_->crowd->addAgent(ptr(onMesh), &params);
    if (idx < 0) {
        if (impl_->capacity > static_cast<int>(agents_.size())) {
            world().log().error("Navigation: the crowd refused an agent");
            return false;
        }
        world().log().info("Navigation: more agents than the crowd holds; the crowd grows to " +
                           std::to_string(impl_->capacity * 2));
        rebuildCrowd(impl_->capacity * 2);
        return place(agent, position, keepDestination);
    }
    agent.crowdIndex_ = idx;
    agent.warnedOffMesh_ = false;
    agent.sentSpeed_ = params.maxSpeed;
    agent.sentAcceleration_ = params.maxAcceleration;
    agent.sentRadius_ = params.radius;
    agent.sentHeight_ = params.height;
    agent.sentAvoidance_ = true;
    agent.sentDetail_ = agent.detail_;
    agent.nextPosition_ = onMesh;
    agent.remainingFrame_ = ~0ull;
    if (agent.updatePosition) {
        agent.lastAsked_ = onMesh + Vec3(0, agent.baseOffset, 0);
        agent.transform().setPosition(agent.lastAsked_);
    }
    agent.lastWritten_ = agent.transform().position();
    agent.lastTried_ = agent.lastWritten_;
    if (!keepDestination) agent.hasDestination_ = false;
    if (agent.hasDestination_ && !agent.stopped_) {
        dtPolyRef target;
        Vec3 at;
        if (impl_->nearest(agent.destination_, searchExtents_, target, at)) {
            impl_->crowd->requestMoveTarget(idx, target, ptr(at));
            agent.plannedFor_ = at;
        } else {
            agent.hasDestination_ = false;
        }
    }
    return true;
}

bool Navigation::requestDestination(NavMeshAgent& agent, Vec3 destination) {
    if (agent.crowdIndex_ < 0) {
        if (!agent.warnedDestination_) {
            agent.warnedDestination_ = true;
            world().log().error("NavMeshAgent on '" + agent.gameObject().path() +
                                "': setDestination needs the agent on a navigation mesh; bake one first "
                                "(Navigation::bake or a geometry collector) and put the agent on walkable ground");
        }
        return false;
    }
    dtPolyRef ref;
    Vec3 at;
    if (!impl_->nearest(destination, searchExtents_, ref, at)) return false;
    agent.warnedDestination_ = false;
    agent.destination_ = at;
    agent.hasDestination_ = true;
    agent.remainingFrame_ = ~0ull;
    if (agent.stopped_) return true;  // asked for again when it walks on

    // A destination that drifts a little (a chased target) stretches the end of the current path;
    // the crowd would otherwise throw the path away and search again every frame.
    dtCrowdAgent* ag = impl_->crowd->getEditableAgent(agent.crowdIndex_);
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && !ag->partial && ag->corridor.getPathCount() > 0 &&
        horizontalDistance(at, agent.plannedFor_) < kReplanDistance) {
        if (ag->corridor.moveTargetPosition(ptr(at), impl_->query, impl_->crowd->getFilter(0)) &&
            horizontalDistance(vec(ag->corridor.getTarget()), at) < 0.05f) {
            ag->targetRef = ag->corridor.getLastPoly();
            dtVcopy(ag->targetPos, ag->corridor.getTarget());
            return true;
        }
    }
    impl_->crowd->requestMoveTarget(agent.crowdIndex_, ref, ptr(at));
    agent.plannedFor_ = at;
    return true;
}

void Navigation::stopAgent(NavMeshAgent& agent, bool stop) {
    if (agent.stopped_ == stop) return;
    agent.stopped_ = stop;
    agent.remainingFrame_ = ~0ull;
    if (agent.crowdIndex_ < 0 || !agent.hasDestination_) return;
    if (stop) {
        impl_->crowd->resetMoveTarget(agent.crowdIndex_);
        return;
    }
    dtPolyRef ref;
    Vec3 at;
    if (impl_->nearest(agent.destination_, searchExtents_, ref, at)) {
        impl_->crowd->requestMoveTarget(agent.crowdIndex_, ref, ptr(at));
        agent.plannedFor_ = at;
    } else {
        agent.hasDestination_ = false;
    }
}

void Navigation::resetAgentPath(NavMeshAgent& agent) {
    agent.hasDestination_ = false;
    agent.remainingFrame_ = ~0ull;
    if (agent.crowdIndex_ >= 0) impl_->crowd->resetMoveTarget(agent.crowdIndex_);
}

bool Navigation::warpAgent(NavMeshAgent& agent, Vec3 position) {
    if (!impl_->crowd) {
        world().log().warning("NavMeshAgent on '" + agent.gameObject().path() +
                              "': warp needs a baked navigation mesh; bake one first");
        return false;
    }
    dtPolyRef ref;
    Vec3 onMesh;
    if (!impl_->nearest(position - Vec3(0, agent.baseOffset, 0), searchExtents_, ref, onMesh)) {
        world().log().warning("NavMeshAgent on '" + agent.gameObject().path() + "': cannot warp to " +
                              describe(position) + ", no navigation mesh near it; warp onto walkable ground");
        return false;
    }
    removeFromCrowd(agent);
    agent.hasDestination_ = false;
    return place(agent, onMesh + Vec3(0, agent.baseOffset, 0), false);
}

float Navigation::agentRemainingDistance(NavMeshAgent& agent) {
    if (agent.crowdIndex_ < 0 || !agent.hasDestination_) return 0.0f;
    if (agent.remainingFrame_ == frame_ && agent.remainingFrom_ == agent.nextPosition_ &&
        agent.remainingTo_ == agent.destination_)
        return agent.remaining_;
    float remaining;
    if (agent.stopped_) {
        // A stopped agent holds no corridor: measure the path it will take when it walks on.
        NavPath path;
        remaining = calculatePath(agent.nextPosition_, agent.destination_, path) ? path.length() : 0.0f;
    } else {
        const dtCrowdAgent* ag = impl_->crowd->getAgent(agent.crowdIndex_);
        switch (ag->targetState) {
        case DT_CROWDAGENT_TARGET_VALID:
            remaining = impl_->alongCorridor(*ag, FLT_MAX);
            break;
        case DT_CROWDAGENT_TARGET_REQUESTING:
        case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
        case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH:
            remaining = NavMeshAgent::kUnknownDistance;
            break;
        default:
            remaining = 0.0f;
            break;
        }
    }
    agent.remaining_ = remaining;
    agent.remainingFrame_ = frame_;
    agent.remainingFrom_ = agent.nextPosition_;
    agent.remainingTo_ = agent.destination_;
    return remaining;
}

bool Navigation::agentPathPending(const NavMeshAgent& agent) const {
    if (agent.crowdIndex_ < 0 || !agent.hasDestination_ || agent.stopped_) return false;
    unsigned char s = impl_->crowd->getAgent(agent.crowdIndex_)->targetState;
    return s == DT_CROWDAGENT_TARGET_REQUESTING || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

NavPathStatus Navigation::agentPathStatus(const NavMeshAgent& agent) const {
    if (agent.crowdIndex_ < 0 || !agent.hasDestination_) return NavPathStatus::Invalid;
    if (agent.stopped_) return NavPathStatus::Complete;
    const dtCrowdAgent* ag = impl_->crowd->getAgent(agent.crowdIndex_);
    switch (ag->targetState) {
    case DT_CROWDAGENT_TARGET_VALID:
        return ag->partial || ag->corridor.getLastPoly() != ag->targetRef ? NavPathStatus::Partial
                                                                            : NavPathStatus::Complete;
    case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
    case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH:
        return NavPathStatus::Partial;
    default:
        return NavPathStatus::Invalid;
    }
}

Vec3 Navigation::agentVelocity(const NavMeshAgent& agent, bool desired) const {
    if (agent.crowdIndex_ < 0) return Vec3(0.0f);
    const dtCrowdAgent* ag = impl_->crowd->getAgent(agent.crowdIndex_);
    return vec(desired ? ag->nvel : ag->vel);
}

// ---- the frame -------------------------------------------------------------------------------

void Navigation::onFrame(float dt) {
    ++frame_;
    if (!impl_->crowd) return;
    dtCrowd& crowd = *impl_->crowd;
    const Viewpoint view = viewpoint(world());

    // 1. Agents that were moved by hand, placed late, or changed their tuning, and each agent's
    // level of detail.
    for (size_t i = 0; i < agents_.size(); ++i) {
        NavMeshAgent& a = *agents_[i];
        if (a.crowdIndex_ < 0) {
            if (a.transform().position() != a.lastTried_) place(a, a.transform().position(), true);
            continue;
        }
        if (a.updatePosition && a.transform().position() != a.lastWritten_) {
            removeFromCrowd(a);
            if (!place(a, a.transform().position(), true)) continue;
        }
        const dtCrowdAgent* ag = crowd.getAgent(a.crowdIndex_);
        float maxSpeed = std::max(a.speed, 0.0f);
        bool avoidance = true;
        if (a.hasDestination_ && !a.stopped_)
            impl_->steer(*ag, std::max(a.acceleration, 0.0f), std::max(a.stoppingDistance, 0.0f), a.autoBraking,
                         std::max(a.radius, 0.05f), maxSpeed, avoidance);
        a.detail_ = detailAt(view, detail_, vec(ag->npos), a.detail_);
        // A far agent plans its avoidance only on its way somewhere, and then every other frame (half
        // the far agents in each frame); standing, it leaves the steering to the others.
        const bool plansNow = a.detail_ == NavDetail::Full ||
                              (a.hasDestination_ && !a.stopped_ && ((frame_ + static_cast<uint64_t>(i)) & 1u) == 0);
        avoidance = avoidance && maxSpeed > 0.0f && plansNow;
        float radius = std::max(a.radius, 0.05f), height = std::max(a.height, 0.1f);
        float accel = std::max(a.acceleration, 0.0f);
        if (maxSpeed != a.sentSpeed_ || accel != a.sentAcceleration_ || radius != a.sentRadius_ ||
            height != a.sentHeight_ || avoidance != a.sentAvoidance_ || a.detail_ != a.sentDetail_) {
            dtCrowdAgentParams p = agentParams(a, maxSpeed, avoidance, a.detail_);
            crowd.updateAgentParameters(a.crowdIndex_, &p);
            a.sentSpeed_ = maxSpeed;
            a.sentAcceleration_ = accel;
            a.sentRadius_ = radius;
            a.sentHeight_ = height;
            a.sentAvoidance_ = avoidance;
            a.sentDetail_ = a.detail_;
        }
    }

    // 2. The crowd moves, in scaled time.
    if (dt > 0.0f) crowd.update(dt, nullptr);

    // 3. Objects follow their agents.
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex_ < 0) continue;
        const dtCrowdAgent* ag = crowd.getAgent(a->crowdIndex_);
        a->nextPosition_ = vec(ag->npos);
        Transform& tr = a->transform();
        // An agent that stands keeps its transform untouched, so what hangs under it (hit boxes)
        // is not moved in the physics world for nothing.
        const Vec3 wanted = a->nextPosition_ + Vec3(0, a->baseOffset, 0);
        if (a->updatePosition && (wanted != a->lastAsked_ || tr.position() != a->lastWritten_)) {
            tr.setPosition(wanted);
            a->lastAsked_ = wanted;
            a->lastWritten_ = tr.position();
        }
        if (a->updateRotation && dt > 0.0f) {
            Vec3 flat(ag->vel[0], 0.0f, ag->vel[2]);
            if (glm::length(flat) > 0.05f) {
                const Quat now = tr.rotation();
                const Quat turned = math::rotateTowards(now, math::lookRotation(glm::normalize(flat)),
                                                        std::max(a->angularSpeed, 0.0f) * dt);
                if (turned != now) tr.setRotation(turned);
            }
        }
    }
}

// ---- raw access --------------------------------------------------------------------------------

namespace detail {
void* rawNavMesh(Navigation& navigation) { return navigation.impl_->mesh; }
void* rawCrowd(Navigation& navigation) { return navigation.impl_->crowd; }
std::vector<unsigned char> rawMeshBytes(Navigation& navigation) {
    std::vector<unsigned char> bytes;
    const dtNavMesh* mesh = navigation.impl_->mesh;
    for (int i = 0; mesh && i < mesh->getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh->getTile(i); tile && tile->header)
            bytes.insert(bytes.end(), tile->data, tile->data + tile->dataSize);
    return bytes;
}
int rawAgentIndex(const NavMeshAgent& agent) { return agent.crowdIndex_; }
}  // namespace detail

}  // namespace platform
