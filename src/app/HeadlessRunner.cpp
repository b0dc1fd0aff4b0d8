// The headless runner.
#include "app/HeadlessRunner.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "levelplay/GameManagerScript.h"
#include "levelplay/UIManagerScript.h"
#include "platform/services/Application.h"
#include "platform/core/FrameLoop.h"
#include "scenes/SceneCatalog.h"

namespace app {

// Loads a scene, steps the world at a fixed frame time, and turns the outcome into a report and
// one text line. runHeadless checks the scene name before touching the world, and calls
// readLevelState after the last step, so the level part describes the final state. formatReport
// prints that part only when a level was found.
bool runHeadless(platform::World& world, const Options& options, RunReport& report, std::string& error) {
    std::string scene = options.scene.empty() ? scenes::defaultScene() : options.scene;
    if (!world.hasScene(scene)) {
        error = "no scene named '" + scene + "'. Scenes:";
        for (auto& n : world.sceneNames()) error += " " + n;
        return false;
    }
    const double frameTime = 1.0 / options.fps;
    int64_t frames = 600;
    if (options.frames) frames = *options.frames;
    // Seconds win over frames when both are given. Rounding up covers the whole time asked for,
    // while the 1e-9 keeps floating-point noise from adding a frame: at 60 fps, 1.5 s gives 90
    // frames and 0.01 s gives 1.
    if (options.seconds) frames = static_cast<int64_t>(std::ceil(*options.seconds / frameTime - 1e-9));

    auto start = std::chrono::steady_clock::now();
    world.loadScene(scene);
    int64_t ran = 0;
    // The quit test comes before the step, so `ran` counts finished frames only.
    for (; ran < frames; ++ran) {
        // The game's quit button ends the run after the frame that pressed it.
        if (auto* app = world.findService<platform::Application>(); app && app->quitRequested()) break;
        world.step(frameTime);
    }
    auto end = std::chrono::steady_clock::now();

    report.scene = world.activeSceneName();
    report.frames = ran;
    report.simulatedSeconds = world.time().time();
    report.wallSeconds = std::chrono::duration<double>(end - start).count();
    readLevelState(world, report);
    return true;
}

std::string formatReport(const RunReport& r) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "scene %s, %lld frames, %.3f s simulated, %.3f s wall", r.scene.c_str(),
                  static_cast<long long>(r.frames), r.simulatedSeconds, r.wallSeconds);
    std::string line = buf;
    if (r.levelActive)
        line += ", kills " + std::to_string(r.kills) + "/" + std::to_string(r.killsNeeded) + ", level " + r.levelState;
    return line;
}

void readLevelState(platform::World& world, RunReport& r) {
    auto* gm = levelplay::GameManagerScript::Instance.get();
    if (!gm) return;
    r.levelActive = true;
    r.kills = gm->totalKilledEnemies;
    r.killsNeeded = gm->totalInLevelEnemy;
    // Reads the screen's own active flag, not its parents'; a missing UI, a short list or an empty
    // entry counts as closed.
    auto open = [](levelplay::UIManagerScript* ui, int screen) {
        if (!ui || screen >= static_cast<int>(ui->Screens.size())) return false;
        auto* o = ui->Screens[static_cast<size_t>(screen)].get();
        return o && o->activeSelf();
    };
    auto* ui = levelplay::UIManagerScript::Insatnce.get();
    // Several of these can hold at once, so the order decides: a met goal with the complete screen
    // open reads "mission complete", not "won", and a pause during the countdown reads "paused".
    if (open(ui, levelplay::UIManagerScript::kMissionFailedScreen))
        r.levelState = "mission failed";
    else if (open(ui, levelplay::UIManagerScript::kMissionCompleteScreen))
        r.levelState = "mission complete";
    else if (auto* reward = gm->rewardScreen.get(); reward && reward->activeInHierarchy())
        r.levelState = "reward";
    else if (gm->goalMet())
        r.levelState = "won";
    else if (ui && ui->isGamePause)
        r.levelState = "paused";
    else if (auto* c = gm->countDownObj.get(); c && c->activeSelf())
        r.levelState = "countdown";
    else
        r.levelState = "playing";
}

}  // namespace app
