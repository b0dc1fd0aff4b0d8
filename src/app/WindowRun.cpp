// Running a scene in the window: the half of the window code that needs SDL and OpenGL. The
// executable opens it from the window module (WindowModule.h); tests link it in.
#include "app/WindowMain.h"

#include <cstdio>

#include "app/FrameStatsReport.h"
#include "scenes/SceneCatalog.h"

namespace app {

// Turns the window options into a runner's configuration, opens the window, loads the scene and
// draws frames until the runner stops. The scene name is checked first, against the scenes
// registered in the world, so a wrong one costs no window. After that the order is fixed: open,
// onOpened, scene load, frames. The runner's error, then the frame report, decide between exit
// code 1 and the closing summary with 0.
int runWindow(platform::World& world, const WindowOptions& options, std::string* noWindow) {
    std::string scene = options.scene.empty() ? scenes::defaultScene() : options.scene;
    if (!world.hasScene(scene)) {
        std::string names;
        for (auto& n : world.sceneNames()) names += " " + n;
        std::fprintf(stderr, "breachpoint: no scene named '%s'. Scenes:%s\n", scene.c_str(), names.c_str());
        return 2;
    }
    frontend::WindowConfig config;
    config.window.width = options.width;
    config.window.height = options.height;
    config.window.fullscreen = options.fullscreen;
    config.window.legacyGl = options.legacyGl;
    config.showFrameStats = options.frameStats;
    config.maxFrames = options.frames;
    config.screenshotPath = options.screenshotPath;
    config.screenshotAfterFrames = options.screenshotFrame;
    // A screenshot shows the same game moment however fast the machine draws.
    if (!options.screenshotPath.empty()) config.fixedFrameSeconds = 1.0 / 60.0;
    config.overlays = options.overlays;
    config.onFocusLost = options.onFocusLost;
    config.beforeStep = options.beforeStep;
    config.recordScenes = !options.frameReportPath.empty();
    // The label is asked for later, while frames run, so it holds the world by reference; the
    // world is the caller's and outlives the runner.
    config.sceneLabel = [&world] { return frameLabel(world); };
    config.quitRequested = options.quitRequested;

    frontend::WindowRunner runner(world, std::move(config));
    std::string error;
    if (!runner.open(error)) {
        if (noWindow) {
            *noWindow = error;
            return kNoWindow;
        }
        std::fprintf(stderr, "breachpoint: %s\n", error.c_str());
        return 1;
    }
    if (options.onOpened) options.onOpened();
    world.loadScene(scene);
    // frame() does all the work, so the body stays empty. It returns false for a normal end and
    // for a failure alike; the error text below tells them apart.
    while (runner.frame()) {
    }
    if (!runner.error().empty()) {
        std::fprintf(stderr, "breachpoint: %s\n", runner.error().c_str());
        return 1;
    }
    // Without a report path the && stops before appendFrameReport, so nothing is written.
    if (std::string bad; !options.frameReportPath.empty() && !appendFrameReport(options.frameReportPath, runner.sceneTimes(), bad)) {
        std::fprintf(stderr, "breachpoint: %s\n", bad.c_str());
        return 1;
    }
    // Names the scene active at the end, which differs from the requested one when the game has
    // moved on.
    std::printf("window: scene %s, %lld frames, average %s\n", world.activeSceneName().c_str(),
                static_cast<long long>(runner.framesDrawn()),
                frontend::FrameStats::format(runner.stats().runAverage()).c_str());
    return 0;
}

}  // namespace app
