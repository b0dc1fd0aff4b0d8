// The headless runner.
#include "app/HeadlessRunner.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/Application.h"
#include "platform/FrameLoop.h"
#include "scenes/SceneCatalog.h"

namespace app {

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
    if (options.seconds) frames = static_cast<int64_t>(std::ceil(*options.seconds / frameTime - 1e-9));

    auto start = std::chrono::steady_clock::now();
    world.loadScene(scene);
    int64_t ran = 0;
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
    return true;
}

std::string formatReport(const RunReport& r) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "scene %s, %lld frames, %.3f s simulated, %.3f s wall", r.scene.c_str(),
                  static_cast<long long>(r.frames), r.simulatedSeconds, r.wallSeconds);
    return buf;
}

}  // namespace app
