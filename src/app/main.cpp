// breachpoint: the game's executable.
#include <cstdio>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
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
    if (!options.headless && !options.quiet)
        std::fprintf(stderr, "breachpoint: this build has no window yet; running headless\n");

    platform::World world(options.seed);
    world.log().setEchoLevel(options.quiet ? platform::Log::Level::Error : platform::Log::Level::Info);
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
