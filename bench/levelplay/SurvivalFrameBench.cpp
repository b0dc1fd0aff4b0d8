// What a frame of survival costs with many enemies up: survival level 10 in its arena, set up by
// its bootstrap, with extra soldiers brought in at the arena's spawning places until the argument's
// number stand, fighting a player who does not fall.
#include <benchmark/benchmark.h>

#include "levelplay/GameManagerScript.h"
#include "opponents/HealthScript.h"
#include "platform/core/World.h"
#include "player/playercontroller.h"
#include "scenes/GamePlayData.h"
#include "scenes/LevelBoot.h"
#include "scenes/SceneCatalog.h"

namespace {

using platform::GameObject;
using platform::World;

constexpr double kFrame = 1.0 / 60.0;

int standing(World& w) {
    int n = 0;
    for (auto* h : w.findObjectsOfType<opponents::HealthScript>()) n += h->health > 0.0f;
    return n;
}

void BM_SurvivalFrame(benchmark::State& state) {
    const int wanted = static_cast<int>(state.range(0));
    World world{1};
    world.log().setEcho(false);
    scenes::registerAll(world);
    std::string error;
    world.loadScene(scenes::prepareDirectStart(world, 4, 0, 10, error));
    scenes::skipLevelIntro(world);
    for (int i = 0; i < 120; ++i) world.step(kFrame);  // the copy, the ready step, the survival set-up
    const scenes::GamePlayParts parts = scenes::findGamePlayParts(world);
    auto* gm = parts.gm.get();
    GameObject* places = world.find("SpawningPoints");
    if (!gm || !places || !parts.player) {
        state.SkipWithError("the survival level did not start");
        return;
    }
    if (auto* pc = parts.player->getComponent<player::playercontroller>()) pc->hitpoints = pc->maxhitpoints = 1e9f;
    const int placeCount = places->transform().childCount();
    auto topUp = [&] {
        for (int i = 0; standing(world) < wanted && i < 4 * wanted; ++i) {
            const platform::Transform* at = places->transform().child(i % placeCount);
            const platform::Vec3 offset(static_cast<float>(i / placeCount % 3) - 1.0f, 0.0f, static_cast<float>(i / placeCount / 3));
            world.instantiate(gm->GetRandomEnemy(), at->position() + offset, at->rotation());
        }
    };
    topUp();
    for (int i = 0; i < 60; ++i) world.step(kFrame);
    for (auto _ : state) {
        world.step(kFrame);
        state.PauseTiming();
        if (standing(world) < wanted) topUp();
        state.ResumeTiming();
    }
    state.counters["standing"] = standing(world);
}
BENCHMARK(BM_SurvivalFrame)->Arg(10)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
