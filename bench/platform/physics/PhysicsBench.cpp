// Closest-hit ray casts through our physics world against the backend's own ray test, on a
// level-sized world whose people and barrels walk every frame: a 200 m x 200 m floor, buildings,
// cover, people, barrels and a few trigger zones, built twice from the same pieces (ours, and a
// collision world of the backend's own) and moved the same way. BM_RaycastRatio times a frame of
// both (the move, then the same rays; our side brings the backend up to date with the moved
// transforms first) and reports ours / backend, and checks every ray of the last frame against an
// exact double-precision reference (both sides agree with it on every ray).
// BM_LevelStep is the physics share of a frame: sixty falling and resting crates, the trigger
// zones and a walking character mover.
#include <benchmark/benchmark.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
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

btVector3 bt(Vec3 v) { return {v.x, v.y, v.z}; }

// One collider of the level, as both worlds and the exact reference build it.
struct Piece {
    ShapeKind kind = ShapeKind::Box;
    Vec3 position{0.0f};
    float yaw = 0.0f;          // degrees about y (boxes)
    Vec3 size{1.0f};           // box
    float radius = 0.5f;       // sphere, capsule
    float height = 0.0f;       // capsule, along y
    bool trigger = false;
    bool moves = false;        // walks a small circle, one step each frame
};

// The exact entry distance of a ray into a piece, in double precision; a ray that starts inside a
// piece does not hit it. -1 when it misses within `range`.
double referenceEntry(const Piece& p, glm::dvec3 o, glm::dvec3 d, double range) {
    glm::dvec3 c(p.position);
    auto sphere = [&](glm::dvec3 centre, double r) {
        glm::dvec3 m = o - centre;
        double b = glm::dot(m, d), cc = glm::dot(m, m) - r * r;
        if (cc < 0.0) return -2.0;  // inside
        double disc = b * b - cc;
        if (disc < 0.0 || b > 0.0) return -1.0;
        return -b - std::sqrt(disc);
    };
    double t = -1.0;
    if (p.kind == ShapeKind::Box) {
        double yaw = glm::radians(static_cast<double>(p.yaw));
        // Into the box's frame: undo the yaw.
        auto local = [&](glm::dvec3 v) {
            return glm::dvec3(std::cos(yaw) * v.x - std::sin(yaw) * v.z, v.y, std::sin(yaw) * v.x + std::cos(yaw) * v.z);
        };
        glm::dvec3 lo = local(o - c), ld = local(d), h = glm::dvec3(p.size) * 0.5;
        double tNear = -1e300, tFar = 1e300;
        for (int i = 0; i < 3; ++i) {
            if (ld[i] == 0.0) {
                if (lo[i] < -h[i] || lo[i] > h[i]) return -1.0;
                continue;
            }
            double t1 = (-h[i] - lo[i]) / ld[i], t2 = (h[i] - lo[i]) / ld[i];
            if (t1 > t2) std::swap(t1, t2);
            tNear = std::max(tNear, t1);
            tFar = std::min(tFar, t2);
        }
        if (tNear > tFar || tNear < 0.0) return -1.0;  // a miss, or it starts inside
        t = tNear;
    } else if (p.kind == ShapeKind::Sphere) {
        t = sphere(c, p.radius);
    } else {
        // A capsule: the nearest of its two caps and the side of its cylinder.
        double half = std::max(0.0, p.height / 2.0 - p.radius);
        glm::dvec3 a = c - glm::dvec3(0, half, 0), b = c + glm::dvec3(0, half, 0);
        glm::dvec3 q = a + (b - a) * std::clamp(glm::dot(o - a, b - a) / std::max(glm::dot(b - a, b - a), 1e-300), 0.0, 1.0);
        if (glm::length(o - q) < p.radius) return -1.0;
        double best = 1e300;
        for (glm::dvec3 cap : {a, b})
            if (double s = sphere(cap, p.radius); s >= 0.0) best = std::min(best, s);
        glm::dvec2 o2(o.x - c.x, o.z - c.z), d2(d.x, d.z);
        double qa = glm::dot(d2, d2), qb = glm::dot(o2, d2), qc = glm::dot(o2, o2) - p.radius * p.radius;
        if (qa > 0.0 && qb * qb - qa * qc >= 0.0) {
            double s = (-qb - std::sqrt(qb * qb - qa * qc)) / qa;
            double y = o.y + d.y * s;
            if (s >= 0.0 && y >= a.y && y <= b.y) best = std::min(best, s);
        }
        t = best < 1e300 ? best : -1.0;
    }
    return t >= 0.0 && t <= range ? t : -1.0;
}

// A level-sized world: a 200 m x 200 m floor, buildings, cover, trigger zones, and people and
// barrels that walk. Ours and a world of the backend's own are built from the same pieces and moved
// the same way each frame.
struct Level {
    World world{7};
    Physics& physics = world.service<Physics>();
    std::vector<Piece> pieces;
    std::vector<Transform*> ours;  // one per piece
    std::vector<Vec3> from, dir;
    int frame = 0;
    static constexpr float kRange = 100.0f;
    static constexpr int kRays = 1024;

    // The backend's own world, with the same pieces.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld raw{&dispatcher, &broadphase, &config};
    std::vector<std::unique_ptr<btCollisionShape>> rawShapes;
    std::vector<std::unique_ptr<btCollisionObject>> rawObjects;

    Level() {
        world.log().setEcho(false);
        Random& rnd = world.random();
        auto box = [&](Vec3 pos, Vec3 size, float yaw, bool trigger = false) {
            pieces.push_back({ShapeKind::Box, pos, yaw, size, 0.5f, 0.0f, trigger, false});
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
        for (int i = 0; i < 40; ++i)  // people
            pieces.push_back({ShapeKind::Capsule, {rnd.range(-90.0f, 90.0f), 0.9f, rnd.range(-90.0f, 90.0f)}, 0, Vec3(1),
                              0.4f, 1.8f, false, true});
        for (int i = 0; i < 20; ++i)  // barrels and pots
            pieces.push_back({ShapeKind::Sphere, {rnd.range(-90.0f, 90.0f), 0.5f, rnd.range(-90.0f, 90.0f)}, 0, Vec3(1),
                              0.5f, 0.0f, false, true});
        for (int i = 0; i < kRays; ++i) {  // shots from eye height, roughly level
            from.push_back({rnd.range(-80.0f, 80.0f), 1.6f, rnd.range(-80.0f, 80.0f)});
            float yaw = rnd.range(0.0f, 6.2831853f);
            dir.push_back(glm::normalize(Vec3(std::cos(yaw), rnd.range(-0.15f, 0.1f), std::sin(yaw))));
        }
        for (const Piece& p : pieces) {
            buildOurs(p);
            buildRaw(p);
        }
        physics.syncTransforms();
    }

    void buildOurs(const Piece& p) {
        GameObject& o = world.createObject(p.kind == ShapeKind::Box ? "box" : "mover");
        o.transform().setPosition(p.position);
        o.transform().setEulerAngles({0, p.yaw, 0});
        if (p.kind == ShapeKind::Box) {
            auto& c = o.addComponent<BoxCollider>();
            c.setSize(p.size);
            c.setTrigger(p.trigger);
        } else if (p.kind == ShapeKind::Capsule) {
            o.setLayer(14);
            auto& c = o.addComponent<CapsuleCollider>();
            c.setRadius(p.radius);
            c.setHeight(p.height);
        } else {
            o.addComponent<SphereCollider>().setRadius(p.radius);
        }
        ours.push_back(&o.transform());
    }

    void buildRaw(const Piece& p) {
        if (p.kind == ShapeKind::Box)
            rawShapes.push_back(std::make_unique<btBoxShape>(bt(p.size * 0.5f)));
        else if (p.kind == ShapeKind::Capsule)
            rawShapes.push_back(std::make_unique<btCapsuleShape>(p.radius, p.height - 2.0f * p.radius));
        else
            rawShapes.push_back(std::make_unique<btSphereShape>(p.radius));
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(rawShapes.back().get());
        btTransform pose;
        pose.setIdentity();
        pose.setOrigin(bt(p.position));
        pose.setRotation(btQuaternion(btVector3(0, 1, 0), glm::radians(p.yaw)));
        o->setWorldTransform(pose);
        raw.addCollisionObject(o.get());
        rawObjects.push_back(std::move(o));
    }

    ~Level() {
        for (auto& o : rawObjects) raw.removeCollisionObject(o.get());
    }

    // Where a moving piece stands in frame f.
    Vec3 placeOf(size_t i, int f) const {
        float a = static_cast<float>(f) * 0.05f + static_cast<float>(i);
        return pieces[i].position + Vec3(std::cos(a), 0.0f, std::sin(a)) * 2.0f;
    }
    void nextFrame() { ++frame; }
    void moveOurs() {
        for (size_t i = 0; i < pieces.size(); ++i)
            if (pieces[i].moves) ours[i]->setPosition(placeOf(i, frame));
    }
    void moveRaw() {
        for (size_t i = 0; i < pieces.size(); ++i)
            if (pieces[i].moves) {
                btTransform pose = rawObjects[i]->getWorldTransform();
                pose.setOrigin(bt(placeOf(i, frame)));
                rawObjects[i]->setWorldTransform(pose);
                raw.updateSingleAabb(rawObjects[i].get());
            }
    }
    // The exact first hit of ray i in the current frame: whether there is one.
    bool referenceHits(int i) const {
        glm::dvec3 o(from[static_cast<size_t>(i)]), d(dir[static_cast<size_t>(i)]);
        for (size_t k = 0; k < pieces.size(); ++k) {
            Piece p = pieces[k];
            if (p.moves) p.position = placeOf(k, frame);
            if (referenceEntry(p, o, d, kRange) >= 0.0) return true;
        }
        return false;
    }
};

Level& level() {
    static auto l = std::make_unique<Level>();
    return *l;
}

bool castOurs(Level& l, int i) {
    RaycastHit hit;
    bool h = l.physics.raycast(l.from[i], l.dir[i], Level::kRange, Physics::kAllLayers, hit);
    benchmark::DoNotOptimize(hit.distance);
    return h;
}

bool castRaw(Level& l, int i) {
    btVector3 a = bt(l.from[i]), b = bt(l.from[i] + l.dir[i] * Level::kRange);
    btCollisionWorld::ClosestRayResultCallback cb(a, b);
    // The backend's exact ray test for convex shapes. Its default one (a sub-simplex convex cast)
    // reports rays that pass just over a crate or miss a building by metres as hits.
    cb.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    l.raw.rayTest(a, b, cb);
    benchmark::DoNotOptimize(cb.m_closestHitFraction);
    return cb.hasHit();
}

int castAllOurs(Level& l) {
    int hits = 0;
    for (int i = 0; i < Level::kRays; ++i) hits += castOurs(l, i);
    return hits;
}

int castAllRaw(Level& l) {
    int hits = 0;
    for (int i = 0; i < Level::kRays; ++i) hits += castRaw(l, i);
    return hits;
}

void BM_RaycastOurs(benchmark::State& state) {
    Level& l = level();
    for (auto _ : state) {
        l.nextFrame();
        l.moveOurs();
        benchmark::DoNotOptimize(castAllOurs(l));
    }
    state.SetItemsProcessed(state.iterations() * Level::kRays);
}
BENCHMARK(BM_RaycastOurs);

void BM_RaycastBackend(benchmark::State& state) {
    Level& l = level();
    for (auto _ : state) {
        l.nextFrame();
        l.moveRaw();
        benchmark::DoNotOptimize(castAllRaw(l));
    }
    state.SetItemsProcessed(state.iterations() * Level::kRays);
}
BENCHMARK(BM_RaycastBackend);

// Each iteration is a frame: the walkers move in both worlds, then the same rays are cast in both
// (ours brings the backend up to date with the moved transforms first, so the sync is counted).
// After the timing, every ray of the last frame is checked against the exact reference.
void BM_RaycastRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Level& l = level();
    double ours = 0.0, raw = 0.0;
    int oursHits = 0, rawHits = 0;
    for (auto _ : state) {
        l.nextFrame();
        auto t0 = Clock::now();
        l.moveOurs();
        oursHits = castAllOurs(l);
        auto t1 = Clock::now();
        l.moveRaw();
        rawHits = castAllRaw(l);
        auto t2 = Clock::now();
        ours += std::chrono::duration<double, std::nano>(t1 - t0).count();
        raw += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    int oursWrong = 0, rawWrong = 0, reference = 0;
    for (int i = 0; i < Level::kRays; ++i) {
        bool truth = l.referenceHits(i);
        reference += truth;
        oursWrong += castOurs(l, i) != truth;
        rawWrong += castRaw(l, i) != truth;
    }
    double rays = static_cast<double>(state.iterations()) * Level::kRays;
    state.counters["ours_ns_per_ray"] = ours / rays;
    state.counters["backend_ns_per_ray"] = raw / rays;
    state.counters["ours_over_backend"] = ours / raw;
    state.counters["hits_ours"] = oursHits;
    state.counters["hits_backend"] = rawHits;
    state.counters["hits_exact"] = reference;
    state.counters["wrong_ours"] = oursWrong;
    state.counters["wrong_backend"] = rawWrong;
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


