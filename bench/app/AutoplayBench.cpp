// Simulated game seconds per wall second of a bot-played solo level (headless, fixed 60 Hz), the
// start-up (the world, the catalogue, the run's objects) and the level's load included: with an
// empty cache folder (the mesh is baked) and with the mesh's file kept from the run before.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/AutoplayBot.h"
#include "platform/navigation/Navigation.h"
#include "platform/services/PreferenceStore.h"
#include "platform/testing/TempFolder.h"
#include "scenes/LevelBoot.h"
#include "scenes/SceneCatalog.h"

namespace {

void BM_AutoplaySoloLevel(benchmark::State& state) {
    const bool keptFile = state.range(0) != 0;
    platform::testing::TempFolder kept;
    double gameSeconds = 0.0, wallSeconds = 0.0;
    for (auto _ : state) {
        platform::testing::TempFolder empty;
        const auto start = std::chrono::steady_clock::now();
        platform::World world(1);
        world.log().setEcho(false);
        world.service<platform::Navigation>().setCacheFolder(keptFile ? kept.path() : empty.path());
        scenes::registerAll(world);
        std::string error;
        const std::string scene = scenes::prepareDirectStart(world, 0, 0, 0, error);
        world.loadScene(scene);
        auto played = app::autoplay(world, 1, 60.0);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!played.empty()) gameSeconds += played.front().gameSeconds;
    }
    state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0;
}
BENCHMARK(BM_AutoplaySoloLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
