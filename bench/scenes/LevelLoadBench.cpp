// What loading the first map's level costs: the scene build, the static geometry and the navigation
// mesh. A fresh world loads it with nothing kept from before; a reload in the same world is what
// Next and Restart do.
#include <benchmark/benchmark.h>

#include "platform/core/World.h"
#include "scenes/LevelBoot.h"
#include "scenes/SceneCatalog.h"

namespace {

using platform::World;

// A world ready to start solo level 0 of the first map; `scene` is the map's scene.
struct LevelWorld {
    World world{1};
    std::string scene;
    LevelWorld() {
        world.log().setEcho(false);
        scenes::registerAll(world);
        std::string error;
        scene = scenes::prepareDirectStart(world, 0, 0, 0, error);
    }
};

void BM_LevelLoadFreshWorld(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<LevelWorld>();
        state.ResumeTiming();
        w->world.loadScene(w->scene);
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelLoadFreshWorld)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LevelReloadSameWorld(benchmark::State& state) {
    LevelWorld w;
    w.world.loadScene(w.scene);
    for (auto _ : state) w.world.loadScene(w.scene);
}
BENCHMARK(BM_LevelReloadSameWorld)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
