// What loading a map's level costs: the scene build, the static geometry and the navigation
// mesh. A fresh world loads it with an empty cache folder (the mesh is baked and its file written),
// or with the mesh's file in the folder (a later start of the game); a reload in the same world is
// what Next and Restart do.
#include <benchmark/benchmark.h>

#include "platform/core/World.h"
#include "platform/navigation/Navigation.h"
#include "platform/testing/TempFolder.h"
#include "scenes/LevelBoot.h"
#include "scenes/SceneCatalog.h"

namespace {

using platform::World;
using platform::testing::TempFolder;

// The level scenes measured: the four maps, then the survival arena.
constexpr int kSurvivalArena = 4;

// A world ready to start solo level 0 of map `map`, or survival level 1 in the arena; `scene` is
// the scene to load.
struct LevelWorld {
    World world{1};
    std::string scene;
    explicit LevelWorld(const std::string& cacheFolder, int map = 0) {
        world.log().setEcho(false);
        world.service<platform::Navigation>().setCacheFolder(cacheFolder);
        scenes::registerAll(world);
        std::string error;
        const int mode = map == kSurvivalArena ? 4 : 0;
        scene = scenes::prepareDirectStart(world, mode, map == kSurvivalArena ? 0 : map, scenes::levelNumbers(mode).first, error);
    }
};

// First argument 0: an empty cache folder each time; 1: the folder holds the mesh's file. Second:
// the level scene (0 the compound, 1 the crossroads, 2 the works yard, 3 the campus, 4 the survival
// arena).
void BM_LevelLoadFreshWorld(benchmark::State& state) {
    const bool cached = state.range(0) != 0;
    const int map = static_cast<int>(state.range(1));
    TempFolder kept;
    if (cached) {
        LevelWorld first(kept.path(), map);
        first.world.loadScene(first.scene);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto empty = std::make_unique<TempFolder>();
        auto w = std::make_unique<LevelWorld>(cached ? kept.path() : empty->path(), map);
        state.ResumeTiming();
        w->world.loadScene(w->scene);
        state.PauseTiming();
        const platform::Navigation& navigation = w->world.service<platform::Navigation>();
        state.counters["from_file"] = navigation.lastMeshSource() == platform::Navigation::MeshSource::File;
        state.counters["polygons"] = navigation.bakeStats().polygons;
        w.reset();
        empty.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelLoadFreshWorld)->ArgsProduct({{0, 1}, {0, 1, 2, 3, kSurvivalArena}})->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LevelReloadSameWorld(benchmark::State& state) {
    LevelWorld w("", static_cast<int>(state.range(0)));
    w.world.loadScene(w.scene);
    for (auto _ : state) w.world.loadScene(w.scene);
}
BENCHMARK(BM_LevelReloadSameWorld)->Arg(0)->Arg(1)->Arg(kSurvivalArena)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
