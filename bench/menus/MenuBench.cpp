// The menus' cost, headless at 60 Hz: building a menu scene and running its first frame, and the
// load times a player waits through on the way in: the start-up scene's hand-over to the title menu,
// and a level button's tap until the level runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/Driver.h"
#include "platform/core/World.h"
#include "scenes/SceneCatalog.h"
#include "words/SceneNames.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

const char* const kMenus[] = {words::kStartUpScene, words::kTitleMenuScene, words::kPlaySelectionScene,
                              words::kWeaponStoreScene};

void BM_MenuBuildAndFirstFrame(benchmark::State& state) {
    const std::string scene = kMenus[state.range(0)];
    state.SetLabel(scene);
    platform::World world(1);
    world.log().setEcho(false);
    scenes::registerAll(world);
    for (auto _ : state) {
        world.loadScene(scene);
        world.step(kFrame);
    }
}
BENCHMARK(BM_MenuBuildAndFirstFrame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Steps until `scene` is the active scene; the frames it took.
int stepUntil(platform::World& world, const std::string& scene) {
    int frames = 0;
    for (; world.activeSceneName() != scene && frames < 60 * 60; ++frames) world.step(kFrame);
    return frames;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The way in: the start-up scene until the title menu shows (its 6 s of frames included), then the
// taps through the store and the play selection, and the level button until the level scene runs.
void BM_StartUpToTitleMenuToLevel(benchmark::State& state) {
    double startUpMs = 0, menusMs = 0, levelMs = 0;
    for (auto _ : state) {
        platform::World world(1);
        world.log().setEcho(false);
        scenes::registerAll(world);
        app::Driver driver(world);
        auto start = std::chrono::steady_clock::now();
        world.loadScene(words::kStartUpScene);
        stepUntil(world, words::kTitleMenuScene);
        startUpMs += msSince(start);

        start = std::chrono::steady_clock::now();
        driver.handle(R"({"cmd":"tap","widget":"BtnPlay"})");
        stepUntil(world, words::kWeaponStoreScene);
        driver.handle(R"({"cmd":"tap","widget":"BtnNext"})");
        stepUntil(world, words::kPlaySelectionScene);
        driver.handle(R"({"cmd":"tap","widget":"BtnSolo"})");
        driver.handle(R"({"cmd":"tap","widget":"BtnMap0"})");
        world.step(kFrame);
        menusMs += msSince(start);

        start = std::chrono::steady_clock::now();
        driver.handle(R"({"cmd":"tap","widget":"BtnLevel0"})");
        if (stepUntil(world, words::kMap1Scene) >= 60 * 60) state.SkipWithError("the level never loaded");
        world.step(kFrame);
        levelMs += msSince(start);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["startup_to_MM_ms"] = startUpMs / n;
    state.counters["MM_to_level_buttons_ms"] = menusMs / n;
    state.counters["level_load_ms"] = levelMs / n;
}
BENCHMARK(BM_StartUpToTitleMenuToLevel)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
