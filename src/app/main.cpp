// breachpoint: the game's executable.
#include <cstdio>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/ProgressCommands.h"
#include "platform/Analytics.h"
#include "platform/PreferenceStore.h"
#include "platform/World.h"
#include "scenes/SceneCatalog.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::parseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "breachpoint: %s\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::fputs(app::usage().c_str(), stdout);
        return 0;
    }
    platform::World world(options.seed);
    world.log().setEchoLevel(options.quiet ? platform::Log::Level::Error : platform::Log::Level::Info);

    // The saved-progress commands run instead of the game.
    const std::string saveFile = app::progressFilePath(options);
    if (options.printProgress) return app::printProgress(world, saveFile, stdout);
    if (options.resetProgress) return app::resetProgress(world, saveFile, options.yes, stdout);

    if (!options.headless && !options.quiet)
        std::fprintf(stderr, "breachpoint: this build has no window yet; running headless\n");

    // The saved progress is open before any scene reads it; a store that cannot be opened has said
    // so and keeps the progress of this run in memory.
    world.service<platform::PreferenceStore>().openFile(saveFile);
    // Progression events go next to the save, one JSON object a line.
    if (auto slash = saveFile.find_last_of('/'); slash != std::string::npos)
        world.service<platform::Analytics>().setLogPath(saveFile.substr(0, slash + 1) + "analytics.jsonl");
    scenes::registerAll(world);

    app::RunReport report;
    std::string error;
    if (!app::runHeadless(world, options, report, error)) {
        std::fprintf(stderr, "breachpoint: %s\n", error.c_str());
        return 2;
    }
    std::printf("%s\n", app::formatReport(report).c_str());
    return 0;
}
