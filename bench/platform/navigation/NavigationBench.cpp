// Navigation cost: agents chasing moving targets on one 60 x 60 m map with pillars and walls, through
// the engine layer (a frame of the world with one chasing behaviour per agent) and through Detour's
// crowd driven directly on the same mesh, with the same agent settings and the same Detour calls;
// and how long a level bakes.
#include <benchmark/benchmark.h>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <glm/gtc/matrix_transform.hpp>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/Navigation.h"

namespace {

using namespace platform;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 120;

Mat4 at(Vec3 p) { return glm::translate(Mat4(1.0f), p); }

// A square floor `size` metres across with 2 x 2 m pillars every 8 m and four 16 m walls.
NavGeometry arena(float size) {
    NavGeometry g;
    float half = size * 0.5f;
    g.addBox(at({0, -0.5f, 0}), {half, 0.5f, half});
    for (float x = -half + 6.0f; x < half - 5.0f; x += 8.0f)
        for (float z = -half + 6.0f; z < half - 5.0f; z += 8.0f) g.addBox(at({x, 1.5f, z}), {1, 1.5f, 1});
    g.addBox(at({12, 1.5f, 0}), {0.25f, 1.5f, 8});
    g.addBox(at({-12, 1.5f, 0}), {0.25f, 1.5f, 8});
    g.addBox(at({0, 1.5f, 12}), {8, 1.5f, 0.25f});
    g.addBox(at({0, 1.5f, -12}), {8, 1.5f, 0.25f});
    return g;
}

// Start points between the pillars, spread over a map `size` metres across.
Vec3 spawn(int i, int count, float size) {
    int cell = i * 196 / count;
    float k = size / 60.0f;
    return Vec3(-26.0f + 4.0f * static_cast<float>(cell % 14), 0.0f, -26.0f + 4.0f * static_cast<float>(cell / 14)) * k;
}

// Targets wander the map at about 3 m/s; every four agents chase one, so a crowd of any size meets
// the same crowding around each target.
int targetOf(int agent) { return agent / 4; }
Vec3 target(int k, float t, float size) {
    float phase = static_cast<float>(k), reach = size * 0.42f, rate = 3.0f / reach;
    return {reach * std::sin(rate * t + phase), 0.0f, reach * std::sin(0.75f * rate * t + 2.0f * phase)};
}

// What the game's chasers do: set the destination to their target every frame.
class Chaser : public Behaviour {
public:
    int target = 0;
    float mapSize = 60.0f;
    NavMeshAgent* agent = nullptr;

private:
    void onUpdate() override { agent->setDestination(::target(target, time().time(), mapSize)); }
};

struct LayerScene {
    World world{1};
    Navigation* nav = nullptr;
    std::vector<NavMeshAgent*> agents;

    LayerScene(int count, float size) {
        world.log().setEcho(false);
        nav = &world.service<Navigation>();
        nav->bake(arena(size));
        for (int i = 0; i < count; ++i) {
            GameObject& o = world.createObject("Chaser" + std::to_string(i));
            o.transform().setPosition(spawn(i, count, size));
            NavMeshAgent& a = o.addComponent<NavMeshAgent>();
            Chaser& c = o.addComponent<Chaser>();
            c.target = targetOf(i);
            c.mapSize = size;
            c.agent = &a;
            agents.push_back(&a);
        }
    }
};

// The same chase on Detour's own crowd, on the layer's mesh with the layer's agent settings, making
// the Detour calls that the layer makes for a destination set every frame: the target is put on
// the mesh, then the end of a planned path is stretched to it, or a new path is asked for once it
// has moved 1.5 m from where the path was planned for.
struct RawScene {
    LayerScene layer;  // owns the mesh; its agents stay off the raw crowd's books
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    std::vector<int> ids;
    std::vector<Vec3> planned;
    float size;
    float time = 0.0f;

    RawScene(int count, float mapSize) : layer(count, mapSize), size(mapSize) {
        mesh = static_cast<dtNavMesh*>(detail::rawNavMesh(*layer.nav));
        auto* layerCrowd = static_cast<dtCrowd*>(detail::rawCrowd(*layer.nav));
        query = dtAllocNavMeshQuery();
        query->init(mesh, 4096);
        crowd = dtAllocCrowd();
        crowd->init(layerCrowd->getAgentCount(), layerCrowd->getQueryHalfExtents()[0] * 0.5f, mesh);
        *crowd->getEditableFilter(0) = *layerCrowd->getFilter(0);
        crowd->setObstacleAvoidanceParams(0, layerCrowd->getObstacleAvoidanceParams(0));
        for (int i = 0; i < count; ++i) {
            const dtCrowdAgent* mine = layerCrowd->getAgent(detail::rawAgentIndex(*layer.agents[static_cast<size_t>(i)]));
            dtCrowdAgentParams p = mine->params;
            p.maxSpeed = layer.agents[static_cast<size_t>(i)]->speed;
            Vec3 s = layer.agents[static_cast<size_t>(i)]->nextPosition();  // where the layer put it
            ids.push_back(crowd->addAgent(&s.x, &p));
            planned.push_back(Vec3(1e9f));
        }
    }
    ~RawScene() {
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
    }

    void frame() {
        time += kFrame;
        const float ext[3] = {2, 4, 2};
        for (size_t i = 0; i < ids.size(); ++i) {
            Vec3 want = target(targetOf(static_cast<int>(i)), time, size);
            dtPolyRef ref = 0;
            Vec3 on;
            query->findNearestPoly(&want.x, ext, crowd->getFilter(0), &ref, &on.x);
            if (!ref) continue;
            dtCrowdAgent* ag = crowd->getEditableAgent(ids[i]);
            if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && !ag->partial &&
                glm::length(Vec2(on.x - planned[i].x, on.z - planned[i].z)) < 1.5f &&
                ag->corridor.moveTargetPosition(&on.x, query, crowd->getFilter(0))) {
                ag->targetRef = ag->corridor.getLastPoly();
                dtVcopy(ag->targetPos, ag->corridor.getTarget());
                continue;
            }
            crowd->requestMoveTarget(ids[i], ref, &on.x);
            planned[i] = on;
        }
        crowd->update(kFrame, nullptr);
    }
};

void BM_ChaseThroughLayer(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    LayerScene scene(count, 60.0f);
    for (int i = 0; i < kWarmUpFrames; ++i) scene.world.step(kFrame);
    for (auto _ : state) scene.world.step(kFrame);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["onMesh"] = static_cast<double>(scene.nav->agentsOnMesh());
}

void BM_ChaseThroughRawCrowd(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    RawScene scene(count, 60.0f);
    for (int i = 0; i < kWarmUpFrames; ++i) scene.frame();
    for (auto _ : state) scene.frame();
    state.SetItemsProcessed(state.iterations() * count);
}

// The layer and the raw crowd in one loop, each frame timed on its own, so that both see the
// same machine state; reports layer time / raw time. The second argument is the map's size: on a
// bigger map the same crowd is thinner.
void BM_ChaseLayerOverRaw(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const float size = static_cast<float>(state.range(1));
    LayerScene layer(count, size);
    RawScene raw(count, size);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        layer.world.step(kFrame);
        raw.frame();
    }
    double layerSeconds = 0.0, rawSeconds = 0.0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        layer.world.step(kFrame);
        auto t1 = std::chrono::steady_clock::now();
        raw.frame();
        auto t2 = std::chrono::steady_clock::now();
        layerSeconds += std::chrono::duration<double>(t1 - t0).count();
        rawSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    double frames = static_cast<double>(state.iterations());
    state.counters["layer_us"] = layerSeconds / frames * 1e6;
    state.counters["raw_us"] = rawSeconds / frames * 1e6;
    state.counters["ratio"] = rawSeconds > 0.0 ? layerSeconds / rawSeconds : 0.0;
    state.counters["layer_us_per_agent"] = layerSeconds / frames * 1e6 / count;
}

BENCHMARK(BM_ChaseThroughLayer)->Arg(8)->Arg(32)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChaseThroughRawCrowd)->Arg(8)->Arg(32)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChaseLayerOverRaw)
    ->Args({8, 60})
    ->Args({32, 60})
    ->Args({128, 60})
    ->Unit(benchmark::kMicrosecond);

// Baking a level of `size` metres at a given cell size (centimetres) with a number of threads (0: one
// per core). Every bake is of new settings (a height that changes by a hair), so none is kept.
void BM_BakeLevel(benchmark::State& state) {
    NavGeometry g = arena(static_cast<float>(state.range(0)));
    NavBakeSettings settings;
    settings.cellSize = static_cast<float>(state.range(1)) / 100.0f;
    World world(1);
    world.log().setEcho(false);
    Navigation& nav = world.service<Navigation>();
    nav.setBakeThreads(static_cast<int>(state.range(2)));
    for (auto _ : state) {
        settings.agentHeight = std::nextafter(settings.agentHeight, 3.0f);
        benchmark::DoNotOptimize(nav.bake(g, settings));
    }
    state.counters["tiles"] = nav.bakeStats().tiles;
    state.counters["polygons"] = nav.bakeStats().polygons;
}

BENCHMARK(BM_BakeLevel)
    ->Args({60, 25, 1})
    ->Args({100, 25, 1})
    ->Args({100, 25, 0})
    ->Args({100, 20, 0})
    ->Args({150, 25, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
