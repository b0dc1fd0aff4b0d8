// Droid cost: a frame of 16 droids of the game's templates (six wheeled, five hovering, five turrets)
// attacking a player who circles among them on a floor with pillars: their brains, sight lines,
// motors over the navigation mesh, gatling rays and homing projectiles. Reported per droid, to be read
// beside BM_SoldierFightFrame/16 (us_per_soldier).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "platform/core/World.h"
#include "platform/navigation/Navigation.h"
#include "platform/navigation/StaticGeometry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "scenes/DroidTemplates.h"
#include "words/Tags.h"

namespace {

using namespace platform;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 120;
constexpr int kDroids = 16;

void solid(World& w, Vec3 centre, Vec3 size) {
    GameObject& o = w.createObject("Solid");
    o.transform().setPosition(centre);
    o.addComponent<BoxCollider>().setSize(size);
}

GameObject& addPlayer(World& w) {
    GameObject& p = w.createObject("Player");
    p.setTag(words::kPlayerTag);
    auto& capsule = p.addComponent<CapsuleCollider>();
    capsule.setCenter({0, 1, 0});
    capsule.setRadius(0.4f);
    capsule.setHeight(2.0f);
    GameObject& chest = w.createObject("DroidsPlayer", &p.transform());
    chest.setTag(words::kDroidsPlayerTag);
    chest.transform().setLocalPosition({0, 1.3f, 0});
    return p;
}

// The player walks a 6 m circle at about 3 m/s.
void movePlayer(World& w, GameObject& p) {
    const float t = w.time().time() + kFrame;
    p.transform().setPosition({6.0f * std::cos(0.5f * t), 0.0f, 6.0f * std::sin(0.5f * t)});
}

void BM_DroidAttackFrame(benchmark::State& state) {
    World world(7);
    world.log().setEcho(false);
    scenes::registerDroidTemplates(world);
    solid(world, {0, -0.5f, 0}, {60, 1, 60});
    for (Vec3 at : {Vec3(8, 1.5f, 8), Vec3(-8, 1.5f, 8), Vec3(8, 1.5f, -8), Vec3(-8, 1.5f, -8)}) solid(world, at, {2, 3, 2});
    auto& nav = world.service<Navigation>();
    nav.setGeometryCollector(collectStaticColliders);
    nav.bakeNow();
    GameObject& player = addPlayer(world);
    const char* kinds[] = {scenes::kWheelerDroid, scenes::kHoverDroid, scenes::kStaticDroid};
    for (int i = 0; i < kDroids; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kDroids;
        world.instantiate(kinds[i % 3], {14.0f * std::cos(a), 0.0f, 14.0f * std::sin(a)}, Quat(1, 0, 0, 0));
    }
    for (int i = 0; i < kWarmUpFrames; ++i) {
        movePlayer(world, player);
        world.step(kFrame);
    }
    double seconds = 0.0;
    for (auto _ : state) {
        movePlayer(world, player);
        auto t0 = std::chrono::steady_clock::now();
        world.step(kFrame);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["frame_us"] = seconds / static_cast<double>(state.iterations()) * 1e6;
    state.counters["us_per_droid"] = seconds / static_cast<double>(state.iterations()) * 1e6 / kDroids;
}

BENCHMARK(BM_DroidAttackFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
