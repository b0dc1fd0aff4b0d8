// Soldier AI cost: 8, 32 and 128 soldiers hunting wandering targets on one 60 x 60 m map with pillars
// and walls, through the engine layer (a whole frame of the world: the soldiers' target finders,
// controllers, animation drivers and aim rotators, their navigation agents, the static physics world
// their sight lines are cast against, and their animators), against Detour's raw crowd driven with
// the very commands the soldiers gave their agents in that frame. BM_SoldiersOverRawCrowd times both in
// one loop and reports layer / raw; its guns hold fire. BM_SoldierFightFrame is a whole fight of the
// game's rifle-soldier template (hit boxes, health, bullets that fly) for the per-soldier cost alone,
// over the same number of frames at every crowd size (so each size is timed over the same stretch of
// the fight), seen by a player's camera standing at one edge of the map looking across it. On the one
// map a bigger crowd is a denser one, and its fight a different one: more soldiers have a target in
// sight and fire, and more fall to their own side's stray shots and lie as loose bodies (its counters
// say how much). BM_SoldierFightFrameEvenCrowding gives every soldier the same fight at every size,
// on a map that grows with the crowd, so that what grows there is the engine's own cost.
#include <benchmark/benchmark.h>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "platform/ai/AIAimRotator.h"
#include "platform/ai/AIAnimationDriver.h"
#include "platform/ai/AIController.h"
#include "platform/ai/AIBullet.h"
#include "platform/ai/AIGun.h"
#include "platform/ai/AITarget.h"
#include "platform/ai/AITargetFinder.h"
#include "platform/animation/Animator.h"
#include "platform/core/Camera.h"
#include "platform/core/MathUtil.h"
#include "platform/physics/BoxCollider.h"
#include "platform/core/FrameLoop.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/navigation/StaticGeometry.h"
#include "opponents/HealthScript.h"
#include "scenes/EnemyTemplates.h"

namespace {

using namespace platform;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 180;
constexpr float kMapSize = 60.0f;
constexpr int kFightFrames = 900;

// Where target k is at time t: about 3 m/s on its own figure of eight over the map.
Vec3 wander(int k, float t) {
    float phase = static_cast<float>(k), reach = kMapSize * 0.42f, rate = 3.0f / reach;
    return {reach * std::sin(rate * t + phase), 0.0f, reach * std::sin(0.75f * rate * t + 2.0f * phase)};
}

void box(World& w, Vec3 centre, Vec3 size) {
    GameObject& o = w.createObject("Static");
    o.transform().setPosition(centre);
    o.addComponent<BoxCollider>().setSize(size);
}

// One block of the map around `at`: 2 x 2 m pillars every 8 m and four 16 m walls.
void buildBlock(World& w, Vec3 at) {
    float half = kMapSize * 0.5f;
    for (float x = -half + 6.0f; x < half - 5.0f; x += 8.0f)
        for (float z = -half + 6.0f; z < half - 5.0f; z += 8.0f) box(w, at + Vec3(x, 1.5f, z), {2, 3, 2});
    box(w, at + Vec3(12, 1.5f, 0), {0.5f, 3, 16});
    box(w, at + Vec3(-12, 1.5f, 0), {0.5f, 3, 16});
    box(w, at + Vec3(0, 1.5f, 12), {16, 3, 0.5f});
    box(w, at + Vec3(0, 1.5f, -12), {16, 3, 0.5f});
}

// Where block b of a square of `side` x `side` blocks has its middle; the square is centred on the
// origin.
Vec3 blockCentre(int b, int side) {
    float shift = 0.5f * static_cast<float>(side - 1);
    return {(static_cast<float>(b % side) - shift) * kMapSize, 0.0f,
            (static_cast<float>(b / side) - shift) * kMapSize};
}

// The map: `side` x `side` blocks on one floor, as static colliders, with its navigation mesh.
void buildMap(World& w, int side = 1, bool walled = false) {
    box(w, {0, -0.5f, 0}, {kMapSize * static_cast<float>(side), 1, kMapSize * static_cast<float>(side)});
    for (int b = 0; b < side * side; ++b) {
        Vec3 at = blockCentre(b, side);
        buildBlock(w, at);
        if (!walled) continue;
        // A wall around the block that no sight line or bullet crosses.
        float half = kMapSize * 0.5f;
        box(w, at + Vec3(half - 0.25f, 4, 0), {0.5f, 8, kMapSize});
        box(w, at + Vec3(-half + 0.25f, 4, 0), {0.5f, 8, kMapSize});
        box(w, at + Vec3(0, 4, half - 0.25f), {kMapSize, 8, 0.5f});
        box(w, at + Vec3(0, 4, -half + 0.25f), {kMapSize, 8, 0.5f});
    }
    auto& nav = w.service<Navigation>();
    nav.setGeometryCollector(collectStaticColliders);
    nav.bakeNow();
}

Vec3 spawn(int i, int count) {
    int cell = i * 196 / count;
    return {-26.0f + 4.0f * static_cast<float>(cell % 14), 0.0f, -26.0f + 4.0f * static_cast<float>(cell / 14)};
}

// One target for every four soldiers, so a crowd of any size meets the same crowding. They are
// moved between frames (moveTargets), outside the timed work.
std::vector<GameObject*> addTargets(World& w, int soldiers) {
    std::vector<GameObject*> out;
    for (int k = 0; k < std::max(1, soldiers / 4); ++k) {
        GameObject& o = w.createObject("Target" + std::to_string(k));
        GameObject& chest = w.createObject("Chest", &o.transform());
        chest.transform().setLocalPosition({0, 1.4f, 0});
        auto& t = o.addComponent<AITarget>();
        t.team = AITarget::kTeamA;
        t.aimPoint = &chest;
        o.transform().setPosition(wander(k, 0.0f));
        out.push_back(&o);
    }
    return out;
}

void moveTargets(World& w, const std::vector<GameObject*>& targets) {
    float t = w.time().time() + kFrame;
    for (size_t k = 0; k < targets.size(); ++k) targets[k]->transform().setPosition(wander(static_cast<int>(k), t));
}

std::shared_ptr<const AnimatorController> soldierAnimator() {
    static const auto c = [] {
        auto a = std::make_shared<AnimatorController>();
        a->parameters = {{"Engaging", AnimatorParameterType::Bool}, {"Speed", AnimatorParameterType::Float},
                         {"Forwards", AnimatorParameterType::Float}, {"Stagger", AnimatorParameterType::Trigger}};
        a->states = {{"Idle", 1.0f, true}, {"Run", 0.8f, true}, {"Stagger", 0.6f}};
        a->transitions = {{"", "Stagger", {{"Stagger"}}},
                          {"Stagger", "Idle", {}, true, 1.0f},
                          {"Idle", "Run", {{"Speed", ConditionMode::Greater, 0.2f}}},
                          {"Run", "Idle", {{"Speed", ConditionMode::Less, 0.2f}}}};
        return std::shared_ptr<const AnimatorController>(a);
    }();
    return c;
}

// Soldiers of the AI package, guns holding fire.
struct LayerScene {
    World world{3};
    Navigation* nav = nullptr;
    std::vector<NavMeshAgent*> agents;
    std::vector<AITargetFinder*> finders;
    std::vector<GameObject*> targets;

    explicit LayerScene(int count) {
        world.log().setEcho(false);
        buildMap(world);
        nav = &world.service<Navigation>();
        targets = addTargets(world, count);
        World::BuildScope scope(world);
        for (int i = 0; i < count; ++i) {
            GameObject& o = world.createObject("Soldier" + std::to_string(i));
            o.transform().setPosition(spawn(i, count));
            GameObject& head = world.createObject("Head", &o.transform());
            head.transform().setLocalPosition({0, 1.7f, 0});
            agents.push_back(&o.addComponent<NavMeshAgent>());
            auto& me = o.addComponent<AITarget>();
            me.team = AITarget::kTeamB;
            me.aimPoint = &head;
            auto& finder = o.addComponent<AITargetFinder>();
            finder.eyes = &head;
            finders.push_back(&finder);
            o.addComponent<AIController>();
            o.addComponent<Animator>().setController(soldierAnimator());
            o.addComponent<AIAnimationDriver>();
            o.addComponent<AIAimRotator>();
            o.addComponent<AIGun>().setEnabled(false);
        }
    }

    int rays() const {
        int n = 0;
        for (auto* f : finders) n += f->rayCount();
        return n;
    }
};

// Detour's crowd on the layer's mesh with the layer's agent settings, told what the layer's agents
// were told: a new destination (put on the mesh, then asked for), or a stop.
struct RawCrowd {
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    std::vector<int> ids;
    struct Order {
        bool moving = false;
        Vec3 to{0.0f};
    };
    std::vector<Order> sent;
    std::vector<Order> wanted;

    explicit RawCrowd(LayerScene& layer) {
        auto* mesh = static_cast<dtNavMesh*>(detail::rawNavMesh(*layer.nav));
        auto* layerCrowd = static_cast<dtCrowd*>(detail::rawCrowd(*layer.nav));
        query = dtAllocNavMeshQuery();
        query->init(mesh, 4096);
        crowd = dtAllocCrowd();
        crowd->init(layerCrowd->getAgentCount(), layerCrowd->getQueryHalfExtents()[0] * 0.5f, mesh);
        *crowd->getEditableFilter(0) = *layerCrowd->getFilter(0);
        crowd->setObstacleAvoidanceParams(0, layerCrowd->getObstacleAvoidanceParams(0));
        for (NavMeshAgent* a : layer.agents) {
            const dtCrowdAgent* mine = layerCrowd->getAgent(detail::rawAgentIndex(*a));
            dtCrowdAgentParams p = mine->params;
            p.maxSpeed = a->speed;
            Vec3 at = a->nextPosition();
            ids.push_back(crowd->addAgent(&at.x, &p));
        }
        sent.resize(ids.size());
        wanted.resize(ids.size());
    }
    ~RawCrowd() {
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
    }

    // What the layer's agents want now (read outside the timed part).
    void observe(const LayerScene& layer) {
        for (size_t i = 0; i < ids.size(); ++i) {
            const NavMeshAgent* a = layer.agents[i];
            wanted[i] = {a->hasDestination() && !a->isStopped() && a->enabled(), a->destination()};
        }
    }

    void frame() {
        const float ext[3] = {2, 4, 2};
        for (size_t i = 0; i < ids.size(); ++i) {
            Order& s = sent[i];
            const Order& w = wanted[i];
            if (!w.moving) {
                if (s.moving) crowd->resetMoveTarget(ids[i]);
                s.moving = false;
                continue;
            }
            if (s.moving && glm::length(w.to - s.to) < 1e-3f) continue;
            dtPolyRef ref = 0;
            Vec3 on;
            query->findNearestPoly(&w.to.x, ext, crowd->getFilter(0), &ref, &on.x);
            if (ref) crowd->requestMoveTarget(ids[i], ref, &on.x);
            s = w;
        }
        crowd->update(kFrame, nullptr);
    }
};

// The same map and targets with no soldiers: what a frame costs without them.
struct EmptyScene {
    World world{3};
    std::vector<GameObject*> targets;
    explicit EmptyScene(int count) {
        world.log().setEcho(false);
        buildMap(world);
        targets = addTargets(world, count);
    }
};

void BM_SoldiersOverRawCrowd(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    LayerScene layer(count);
    RawCrowd raw(layer);
    EmptyScene empty(count);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        moveTargets(layer.world, layer.targets);
        moveTargets(empty.world, empty.targets);
        layer.world.step(kFrame);
        empty.world.step(kFrame);
        raw.observe(layer);
        raw.frame();
    }
    const int raysBefore = layer.rays();
    double layerSeconds = 0.0, emptySeconds = 0.0, rawSeconds = 0.0;
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); };
    for (auto _ : state) {
        moveTargets(layer.world, layer.targets);
        moveTargets(empty.world, empty.targets);
        auto t0 = Clock::now();
        layer.world.step(kFrame);
        auto t1 = Clock::now();
        empty.world.step(kFrame);
        auto t2 = Clock::now();
        raw.observe(layer);
        auto t3 = Clock::now();
        raw.frame();
        auto t4 = Clock::now();
        layerSeconds += seconds(t0, t1);
        emptySeconds += seconds(t1, t2);
        rawSeconds += seconds(t3, t4);
    }
    const double frames = static_cast<double>(state.iterations());
    // The soldiers' share of a frame: the frame with them less the same frame without them.
    const double soldierSeconds = layerSeconds - emptySeconds;
    state.counters["frame_us"] = layerSeconds / frames * 1e6;
    state.counters["empty_frame_us"] = emptySeconds / frames * 1e6;
    state.counters["nav_ai_us"] = soldierSeconds / frames * 1e6;
    state.counters["raw_us"] = rawSeconds / frames * 1e6;
    state.counters["ratio"] = rawSeconds > 0.0 ? soldierSeconds / rawSeconds : 0.0;
    state.counters["frame_ratio"] = rawSeconds > 0.0 ? layerSeconds / rawSeconds : 0.0;
    state.counters["nav_ai_us_per_soldier"] = soldierSeconds / frames * 1e6 / count;
    state.counters["rays_per_soldier_s"] =
        static_cast<double>(layer.rays() - raysBefore) / count / (frames * kFrame);
    int fighting = 0;
    for (auto* f : layer.finders) fighting += f->canSeeTarget();
    state.counters["seeing"] = fighting;
}

BENCHMARK(BM_SoldiersOverRawCrowd)->Arg(8)->Arg(32)->Arg(128)->Unit(benchmark::kMicrosecond);

// What the soldiers of a fight did over the timed frames, per soldier: sight lines cast, bullets in
// the air, and how many soldiers fell (to their own side's stray shots: the targets cannot shoot).
struct FightWork {
    World& world;
    std::vector<Ref<AITargetFinder>> finders;
    std::vector<int> raysAtStart, raysLastSeen;  // a fallen soldier's finder goes with his body
    std::vector<Ref<opponents::HealthScript>> healths;
    double bullets = 0.0;
    int frames = 0;
    explicit FightWork(World& w) : world(w) {
        for (AITargetFinder* f : w.findObjectsOfType<AITargetFinder>()) {
            finders.emplace_back(f);
            raysAtStart.push_back(f->rayCount());
        }
        raysLastSeen = raysAtStart;
        for (opponents::HealthScript* h : w.findObjectsOfType<opponents::HealthScript>()) healths.emplace_back(h);
    }
    void countFrame() {
        bullets += static_cast<double>(world.findObjectsOfType<AIBullet>().size());
        ++frames;
        for (size_t i = 0; i < finders.size(); ++i)
            if (const AITargetFinder* f = finders[i].get()) raysLastSeen[i] = f->rayCount();
    }
    void report(benchmark::State& state, int soldiers) const {
        int fallen = 0;
        for (const auto& h : healths) fallen += !h.get() || h.get()->health <= 0.0f;
        long rays = 0;
        for (size_t i = 0; i < finders.size(); ++i) rays += raysLastSeen[i] - raysAtStart[i];
        const double n = static_cast<double>(soldiers);
        state.counters["sight_rays_per_soldier_s"] = static_cast<double>(rays) / n / (static_cast<double>(frames) * kFrame);
        state.counters["bullets_per_soldier"] = bullets / static_cast<double>(frames) / n;
        state.counters["fallen_share"] = static_cast<double>(fallen) / n;
    }
};

// The game's rifle soldiers in a whole fight: hit boxes that follow them, health, firing and bullets.
// The targets wander without colliders, so a bullet flies its full range unless it meets a wall or a
// soldier.
void BM_SoldierFightFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world(5);
    world.log().setEcho(false);
    scenes::registerEnemyTemplates(world);
    buildMap(world);
    std::vector<GameObject*> targets = addTargets(world, count);
    for (int i = 0; i < count; ++i) world.instantiate(scenes::kRifleSoldier, spawn(i, count), Quat(1, 0, 0, 0));
    // The player's view: eye height at the middle of the south edge, looking north over the map.
    GameObject& eye = world.createObject("Main Camera");
    eye.setTag(kMainCameraTag);
    eye.addComponent<Camera>();
    eye.transform().setPosition({0.0f, 1.7f, -kMapSize * 0.5f + 1.0f});
    eye.transform().setRotation(math::lookRotation({0.0f, 0.0f, 1.0f}));
    for (int i = 0; i < kWarmUpFrames; ++i) {
        moveTargets(world, targets);
        world.step(kFrame);
    }
    double seconds = 0.0;
    int farAgentFrames = 0;
    const std::vector<NavMeshAgent*> agents = world.findObjectsOfType<NavMeshAgent>();
    FightWork work(world);
    for (auto _ : state) {
        moveTargets(world, targets);
        auto t0 = std::chrono::steady_clock::now();
        world.step(kFrame);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        for (const NavMeshAgent* a : agents) farAgentFrames += a->detail() == NavDetail::Far;
        work.countFrame();
    }
    // The share of soldiers on the far avoidance, over the run.
    state.counters["far_share"] =
        static_cast<double>(farAgentFrames) / static_cast<double>(state.iterations() * agents.size());
    state.counters["frame_us"] = seconds / static_cast<double>(state.iterations()) * 1e6;
    state.counters["us_per_soldier"] = seconds / static_cast<double>(state.iterations()) * 1e6 / count;
    work.report(state, count);
}

BENCHMARK(BM_SoldierFightFrame)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->Arg(128)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kFightFrames);

// The same fight with every soldier meeting the same crowding at every size: the map grows with the
// crowd, a block of the map above for each 8 soldiers and their 2 targets (1, 4 and 16 blocks for 8,
// 32 and 128 soldiers), each block walled in so that no sight line or bullet crosses into the next.
// The soldiers' own work per frame (targets in sight, shots, neighbours to steer around, stray hits)
// is then the same, as the counters show, and what grows with the crowd is the engine's. No camera
// looks on, so every agent steers in full detail at every size.
void BM_SoldierFightFrameEvenCrowding(benchmark::State& state) {
    constexpr int kPerBlock = 8;
    const int count = static_cast<int>(state.range(0));
    const int blocks = std::max(1, count / kPerBlock);
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(blocks))));
    World world(5);
    world.log().setEcho(false);
    scenes::registerEnemyTemplates(world);
    buildMap(world, side, true);
    std::vector<GameObject*> targets;
    std::vector<Vec3> homes;  // each target's block
    for (int b = 0; b < side * side; ++b) {
        for (GameObject* t : addTargets(world, kPerBlock)) {
            targets.push_back(t);
            homes.push_back(blockCentre(b, side));
        }
        for (int i = 0; i < kPerBlock; ++i)
            world.instantiate(scenes::kRifleSoldier, blockCentre(b, side) + spawn(i, kPerBlock), Quat(1, 0, 0, 0));
    }
    auto move = [&] {
        float t = world.time().time() + kFrame;
        for (size_t k = 0; k < targets.size(); ++k)
            targets[k]->transform().setPosition(homes[k] + wander(static_cast<int>(k % 2), t));
    };
    for (int i = 0; i < kWarmUpFrames; ++i) {
        move();
        world.step(kFrame);
    }
    double seconds = 0.0;
    FightWork work(world);
    for (auto _ : state) {
        move();
        auto t0 = std::chrono::steady_clock::now();
        world.step(kFrame);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        work.countFrame();
    }
    const int soldiers = side * side * kPerBlock;
    work.report(state, soldiers);
    state.counters["frame_us"] = seconds / static_cast<double>(state.iterations()) * 1e6;
    state.counters["us_per_soldier"] = seconds / static_cast<double>(state.iterations()) * 1e6 / soldiers;
}

BENCHMARK(BM_SoldierFightFrameEvenCrowding)
    ->Arg(8)
    ->Arg(32)
    ->Arg(128)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kFightFrames);

}  // namespace
