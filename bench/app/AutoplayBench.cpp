// Simulated game seconds per wall second of a bot-played solo level (headless, fixed 60 Hz), the
// start-up (the world, the catalogue, the run's objects) and the level's load included.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/AutoplayBot.h"
#include "platform/services/PreferenceStore.h"
#include "scenes/LevelBoot.h"
#include "scenes/SceneCatalog.h"

namespace {

void BM_AutoplaySoloLevel(benchmark::State& state) {
    double gameSeconds = 0.0, wallSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        platform::World world(1);
        world.log().setEcho(false);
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
BENCHMARK(BM_AutoplaySoloLevel)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
