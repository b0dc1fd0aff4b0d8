// Frames of the first map's level at 1280x720 with 16 soldiers fighting in view, two sides of eight
// facing each other across the yard ahead of the player: whole frames with the game step and the
// drawing (waited for) reported apart, and the worst frame. Needs a display and is meant for the
// software renderer:  xvfb-run -a -s "-screen 0 1280x720x24" ./build/default/breachpoint_bench
// --benchmark_filter=FrontendFight
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "frontend/WindowRunner.h"
#include "platform/ai/AITarget.h"
#include "platform/core/MathUtil.h"
#include "platform/navigation/Navigation.h"
#include "platform/testing/TempFolder.h"
#include "levelplay/GameManagerScript.h"
#include "opponents/HealthScript.h"
#include "scenes/EnemyTemplates.h"
#include "scenes/LevelBoot.h"
#include "scenes/SceneCatalog.h"
#include "words/Tags.h"

using namespace platform;

namespace {

// The player at the south of the yard looking north; the two sides 8 m apart, 14 to 26 m ahead,
// The player only watches, each soldier is too tough to fall, and the level's goal out of reach, so the fight
// goes on for the whole run.
void placeFight(World& w) {
    if (GameObject* player = w.findWithTag(words::kPlayerTag)) {
        player->transform().setPosition(Vec3(1.0f, 0.0f, -20.0f));
        player->transform().setRotation(math::quatFromEuler(Vec3(0.0f)));
        if (auto* target = player->getComponent<AITarget>()) target->setEnabled(false);  // a watcher, not a target
    }
    for (int i = 0; i < 16; ++i) {
        const bool west = i % 2 == 0;
        const Vec3 at(west ? -3.0f : 5.0f, 0.0f, -6.0f + 1.6f * static_cast<float>(i / 2));
        GameObject* soldier = w.instantiate(scenes::kRifleSoldier, at,
                                            math::quatFromEuler(Vec3(0.0f, west ? 90.0f : -90.0f, 0.0f)));
        if (!soldier) continue;
        if (auto* target = soldier->getComponent<AITarget>()) target->team = west ? AITarget::kTeamA : AITarget::kTeamB;
        if (auto* health = soldier->getComponent<opponents::HealthScript>()) health->health = 1e9f;
    }
}

void BM_FrontendFightOf16Soldiers(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("needs a display: run under xvfb-run -a -s \"-screen 0 1280x720x24\"");
        return;
    }
    platform::testing::TempFolder cache;
    auto world = std::make_unique<World>(1);
    world->log().setEcho(false);
    world->service<Navigation>().setCacheFolder(cache.path());
    scenes::registerAll(*world);
    std::string error;
    const std::string scene = scenes::prepareDirectStart(*world, 0, 0, 0, error);
    frontend::WindowConfig config;
    config.window.vsync = false;
    config.playSound = false;
    config.measureDraw = true;  // wait for the drawing, so its time is the real one
    frontend::WindowRunner runner(*world, config);
    if (!runner.open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    world->loadScene(scene);
    runner.frame();
    placeFight(*world);
    for (int i = 0; i < 10; ++i) {
        if (auto* gm = levelplay::GameManagerScript::Instance.get()) gm->totalInLevelEnemy = 1 << 30;
        runner.frame();
    }
    const frontend::FrameStats::Times before = runner.stats().total();
    const int64_t startFrames = runner.stats().frames();
    double worstMs = 0.0;
    for (auto _ : state) {
        if (auto* gm = levelplay::GameManagerScript::Instance.get()) gm->totalInLevelEnemy = 1 << 30;
        const auto t = std::chrono::steady_clock::now();
        runner.frame();
        worstMs = std::max(worstMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count());
    }
    const frontend::FrameStats::Times after = runner.stats().total();
    const double n = static_cast<double>(runner.stats().frames() - startFrames);
    state.counters["game_ms"] = (after.gameMs - before.gameMs) / n;
    state.counters["draw_ms"] = (after.drawMs - before.drawMs) / n;
    state.counters["worst_frame_ms"] = worstMs;
    state.counters["shapes"] = runner.lastDraw().objects;
    state.counters["draw_calls"] = runner.lastDraw().drawCalls;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrontendFightOf16Soldiers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

}  // namespace
