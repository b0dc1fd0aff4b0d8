// Closest-hit ray casts through our physics world against the backend's own ray test on the very
// same level-sized world: a 200 m x 200 m floor, buildings, cover, people and a few trigger zones.
// BM_RaycastRatio times both on the same rays in each iteration and reports ours / backend.
// The hit counts differ by a few rays: the backend's ray test (a convex cast against a point) is off
// by up to metres on the big boxes, where our exact tests agree with marching along the ray.
// BM_LevelStep is the physics share of a frame: sixty falling and resting crates, the trigger
// zones and a walking character mover.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/core/World.h"

using namespace platform;

namespace {

struct Level {
    World world{7};
    Physics& physics = world.service<Physics>();
    std::vector<Vec3> from, dir;
    static constexpr float kRange = 100.0f;
    static constexpr int kRays = 1024;

    Level() {
        world.log().setEcho(false);
        Random& rnd = world.random();
        auto box = [&](Vec3 pos, Vec3 size, float yaw, bool trigger = false) {
            GameObject& o = world.createObject("box");
            o.transform().setPosition(pos);
            o.transform().setEulerAngles({0, yaw, 0});
            auto& c = o.addComponent<BoxCollider>();
            c.setSize(size);
            c.setTrigger(trigger);
        };
        box({0, -0.5f, 0}, {200, 1, 200}, 0);
        for (int i = 0; i < 60; ++i) {  // buildings
            Vec3 size(rnd.range(8.0f, 20.0f), rnd.range(4.0f, 15.0f), rnd.range(8.0f, 20.0f));
            box({rnd.range(-90.0f, 90.0f), size.y / 2, rnd.range(-90.0f, 90.0f)}, size, rnd.range(0.0f, 90.0f));
        }
        for (int i = 0; i < 300; ++i) {  // cover: crates, walls, cars
            Vec3 size(rnd.range(0.5f, 4.0f), rnd.range(0.5f, 2.0f), rnd.range(0.5f, 3.0f));
            box({rnd.range(-95.0f, 95.0f), size.y / 2, rnd.range(-95.0f, 95.0f)}, size, rnd.range(0.0f, 180.0f));
        }
        for (int i = 0; i < 10; ++i)  // trigger zones
            box({rnd.range(-90.0f, 90.0f), 1.5f, rnd.range(-90.0f, 90.0f)}, Vec3(6, 3, 6), 0, true);
        for (int i = 0; i < 40; ++i) {  // people
            GameObject& o = world.createObject("person");
            o.setLayer(14);
            o.transform().setPosition({rnd.range(-90.0f, 90.0f), 0.9f, rnd.range(-90.0f, 90.0f)});
            auto& c = o.addComponent<CapsuleCollider>();
            c.setRadius(0.4f);
            c.setHeight(1.8f);
        }
        for (int i = 0; i < 20; ++i) {  // barrels and pots
            GameObject& o = world.createObject("ball");
            o.transform().setPosition({rnd.range(-90.0f, 90.0f), 0.5f, rnd.range(-90.0f, 90.0f)});
            o.addComponent<SphereCollider>();
        }
        for (int i = 0; i < kRays; ++i) {  // shots from eye height, roughly level
            from.push_back({rnd.range(-80.0f, 80.0f), 1.6f, rnd.range(-80.0f, 80.0f)});
            float yaw = rnd.range(0.0f, 6.2831853f);
            dir.push_back(glm::normalize(Vec3(std::cos(yaw), rnd.range(-0.15f, 0.1f), std::sin(yaw))));
        }
        physics.syncTransforms();
    }

    btCollisionWorld& backend() { return *static_cast<btCollisionWorld*>(detail::backendCollisionWorld(physics)); }
};

Level& level() {
    static auto l = std::make_unique<Level>();
    return *l;
}

btVector3 bt(Vec3 v) { return {v.x, v.y, v.z}; }

int castOurs(Level& l) {
    int hits = 0;
    RaycastHit hit;
    for (int i = 0; i < Level::kRays; ++i)
        if (l.physics.raycast(l.from[i], l.dir[i], Level::kRange, Physics::kAllLayers, hit)) {
            benchmark::DoNotOptimize(hit.distance);
            ++hits;
        }
    return hits;
}

int castBackend(Level& l, btCollisionWorld& w) {
    int hits = 0;
    for (int i = 0; i < Level::kRays; ++i) {
        btVector3 a = bt(l.from[i]), b = bt(l.from[i] + l.dir[i] * Level::kRange);
        btCollisionWorld::ClosestRayResultCallback cb(a, b);
        w.rayTest(a, b, cb);
        if (cb.hasHit()) {
            benchmark::DoNotOptimize(cb.m_closestHitFraction);
            ++hits;
        }
    }
    return hits;
}

void BM_RaycastOurs(benchmark::State& state) {
    Level& l = level();
    for (auto _ : state) benchmark::DoNotOptimize(castOurs(l));
    state.SetItemsProcessed(state.iterations() * Level::kRays);
}
BENCHMARK(BM_RaycastOurs);

void BM_RaycastBackend(benchmark::State& state) {
    Level& l = level();
    btCollisionWorld& w = l.backend();
    for (auto _ : state) benchmark::DoNotOptimize(castBackend(l, w));
    state.SetItemsProcessed(state.iterations() * Level::kRays);
}
BENCHMARK(BM_RaycastBackend);

void BM_RaycastRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Level& l = level();
    btCollisionWorld& w = l.backend();
    double ours = 0.0, raw = 0.0;
    int oursHits = 0, rawHits = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        oursHits = castOurs(l);
        auto t1 = Clock::now();
        rawHits = castBackend(l, w);
        auto t2 = Clock::now();
        ours += std::chrono::duration<double, std::nano>(t1 - t0).count();
        raw += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    double rays = static_cast<double>(state.iterations()) * Level::kRays;
    state.counters["ours_ns_per_ray"] = ours / rays;
    state.counters["backend_ns_per_ray"] = raw / rays;
    state.counters["ours_over_backend"] = ours / raw;
    state.counters["hits_ours"] = oursHits;
    state.counters["hits_backend"] = rawHits;
}
BENCHMARK(BM_RaycastRatio);

void BM_OverlapSphere(benchmark::State& state) {
    Level& l = level();
    size_t found = 0;
    for (auto _ : state)
        for (int i = 0; i < 64; ++i) found += l.physics.overlapSphere(l.from[static_cast<size_t>(i)], 5.0f).size();
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_OverlapSphere);

void BM_LevelStep(benchmark::State& state) {
    Level l;
    Random& rnd = l.world.random();
    for (int i = 0; i < 60; ++i) {
        GameObject& o = l.world.createObject("crate");
        o.transform().setPosition({rnd.range(-20.0f, 20.0f), rnd.range(1.0f, 8.0f), rnd.range(-20.0f, 20.0f)});
        o.addComponent<BoxCollider>();
        o.addComponent<Rigidbody>();
    }
    GameObject& player = l.world.createObject("player");
    player.transform().setPosition({0, 0.1f, 0});
    auto& cc = player.addComponent<CharacterController>();
    cc.setCenter({0, 1, 0});
    int frame = 0;
    for (auto _ : state) {
        float yaw = static_cast<float>(frame++) * 0.01f;
        cc.move(Vec3(std::cos(yaw) * 0.1f, -0.05f, std::sin(yaw) * 0.1f));
        l.world.step(0.02);
    }
}
BENCHMARK(BM_LevelStep);

}  // namespace


