// breachpoint: the game's executable.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ads/HouseAdCards.h"
#include "ads/StoreLinks.h"
#include "app/AutoplayBot.h"
#include "app/Driver.h"
#include "app/HeadlessRunner.h"
#include "app/MenuWalk.h"
#include "app/Options.h"
#include "app/ProgressCommands.h"
#include "app/WindowMain.h"
#include "app/WindowModule.h"
#include "platform/services/Analytics.h"
#include "platform/navigation/Navigation.h"
#include "platform/services/DateText.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/UserFolders.h"
#include "platform/core/World.h"
#include "scenes/LevelBoot.h"
#include "scenes/SceneCatalog.h"

// In the sanitizer build: what D-Bus (which SDL talks to), the OpenGL driver and X11 keep until the
// process ends is theirs, not a leak of the game's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\nleak:libGLX_mesa\nleak:swrast_dri\nleak:libgallium\nleak:libLLVM\nleak:libX11\nleak:libxcb\n";
}

namespace {

// The window's part of the command line, from the flags they share with the headless run. Returns
// an error, or empty.
std::string windowRunFrom(const app::Options& options, app::WindowOptions& window) {
    window.scene = options.scene;
    if (options.frames) {
        if (*options.frames < 1) return "--frames needs 1 or more frames in a window (0 runs only with --headless)";
        if (!window.screenshotPath.empty() && !window.screenshotFrameGiven)
            window.screenshotFrame = static_cast<int>(std::min<int64_t>(*options.frames, 1000000));
        else if (window.frames == 0)
            window.frames = *options.frames;
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The window's flags first; the rest is the command line every run shares.
    app::WindowOptions window;
    std::string error;
    if (!app::takeWindowFlags(args, window, error)) {
        std::fprintf(stderr, "breachpoint: %s\n", error.c_str());
        return 2;
    }
    app::ParseResult parsed = app::parseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "breachpoint: %s\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::fputs(app::usage().c_str(), stdout);
        std::fputs("\n", stdout);
        std::fputs(app::windowUsage().c_str(), stdout);
        return 0;
    }
    if (options.headless && window.windowFlagGiven) {
        std::fprintf(stderr, "breachpoint: the window's flags (--windowed, --fullscreen, --screenshot, ...) need a "
                             "window; leave out --headless\n");
        return 2;
    }
    if (!options.headless) {
        if (std::string bad = windowRunFrom(options, window); !bad.empty()) {
            std::fprintf(stderr, "breachpoint: %s\n", bad.c_str());
            return 2;
        }
    }
    platform::World world(options.seed);
    if (!options.date.empty()) world.clock().setFixed(*platform::parseDate(options.date));
    world.log().setEchoLevel(options.quiet     ? platform::Log::Level::Error
                             : options.verbose ? platform::Log::Level::Info
                                               : platform::Log::Level::Warning);
    world.setSlowHookThreshold(options.slowHookMs / 1000.0);

    // The saved-progress commands run instead of the game.
    const std::string saveFile = app::progressFilePath(options);
    if (options.printProgress) return app::printProgress(world, saveFile, stdout);
    if (options.resetProgress) return app::resetProgress(world, saveFile, options.yes, stdout);

    // The saved progress is open before any scene reads it; a store that cannot be opened has said
    // so and keeps the progress of this run in memory.
    auto& store = world.service<platform::PreferenceStore>();
    if (auto opened = store.openFile(saveFile); opened.refused) {
        // A second copy of the game on one save would overwrite the first one's progress.
        std::fprintf(stderr, "breachpoint: %s%s\n", opened.problem.c_str(),
                     opened.inUse ? "; close it first (--print-progress only reads and may run alongside)" : "");
        return 2;
    }
    // Progression events go next to the save, one JSON object a line.
    // So do the store and web addresses the menus open.
    if (auto slash = saveFile.find_last_of('/'); slash != std::string::npos) {
        world.service<platform::Analytics>().setLogPath(saveFile.substr(0, slash + 1) + "analytics.jsonl");
        world.service<ads::StoreLinks>().load(saveFile.substr(0, slash + 1) + ads::StoreLinks::kFileName);
    }
    // Baked navigation meshes are kept between runs in the cache folder.
    world.service<platform::Navigation>().setCacheFolder(
        options.cacheFolder.empty() ? platform::userCacheFolder("breachpoint") : options.cacheFolder);
    scenes::registerAll(world);
    ads::setUpHouseAds(world, !options.autoplay && (!options.headless || options.drive), options.noAds);

    // A level started directly: the run's lasting objects, the menu's choices, the map's scene.
    app::Options run = options;
    if (run.mode) {
        const int level = run.level.value_or(scenes::levelNumbers(*run.mode).first);
        run.scene = scenes::prepareDirectStart(world, *run.mode, run.map, level, error);
        if (run.scene.empty()) {
            std::fprintf(stderr, "breachpoint: %s\n", error.c_str());
            return 2;
        }
        window.scene = run.scene;
    }

    if (!options.headless) {
        app::connectToGame(world, window, options.seconds);
        // The bot plays in the window with the player's own input, as it does headless.
        app::AutoplayBot bot(world);
        if (options.autoplay) window.beforeStep = [&bot] { bot.update(); };
        // Falling back to headless is only right when nothing asked for the window itself.
        std::string noWindow;
        int code = app::runWindowFromModule(world, window, window.windowFlagGiven ? nullptr : &noWindow);
        if (code != app::kNoWindow) {
            store.flush();
            return code;
        }
        std::fprintf(stderr, "breachpoint: %s; running headless instead (--headless asks for that)\n",
                     noWindow.c_str());
    }

    if (options.drive) {
        // The scene of --scene or --mode, if any, is loaded before the first command.
        if (!run.scene.empty()) {
            if (!world.hasScene(run.scene)) {
                std::fprintf(stderr, "breachpoint: no scene named '%s'\n", run.scene.c_str());
                return 2;
            }
            world.loadScene(run.scene);
        }
        app::Driver driver(world, options.fps);
        const int code = driver.run(stdin, stdout);
        store.flush();
        return code;
    }

    // Without a mode the bot starts at the start-up scene and goes through the menus as a player would.
    if (options.autoplay && !options.mode) {
        const app::MenuWalkReport walk = app::walkMenusAndPlay(world, options.levels, options.fps, [](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        });
        store.flush();
        if (!walk.error.empty()) {
            std::fprintf(stderr, "breachpoint: the menu walk stopped: %s\n", walk.error.c_str());
            return 1;
        }
        return 0;
    }

    if (options.autoplay) {
        world.loadScene(run.scene);
        std::string stopped;
        const auto played = app::autoplay(
            world, options.levels, options.fps,
            [](const app::LevelOutcome& o) {
                std::printf("%s\n", app::formatOutcome(o).c_str());
                std::fflush(stdout);
            },
            600.0, &stopped);
        if (!stopped.empty())
            std::printf("stopped after %zu of %d levels: %s\n", played.size(), options.levels, stopped.c_str());
        store.flush();
        return 0;
    }

    app::RunReport report;
    if (!app::runHeadless(world, run, report, error)) {
        std::fprintf(stderr, "breachpoint: %s\n", error.c_str());
        return 2;
    }
    std::printf("%s\n", app::formatReport(report).c_str());
    return 0;
}
