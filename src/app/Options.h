// The command line of the executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    std::string scene;             // empty: the default scene
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    uint64_t seed = 1;
    std::string date;              // --date: the wall clock stands at this moment (empty: the system's)
    double fps = 60.0;
    double slowHookMs = 0.0;  // 0: the timing probe is off
    bool quiet = false;
    bool noAds = false;            // --no-ads: no house ad cards; every ad is unavailable
    bool verbose = false;          // --verbose: the game's own info lines on standard error too
    bool drive = false;            // --drive: JSON commands on standard input, answers on standard output
    bool autoplay = false;         // --autoplay: the bot plays levels through the player's input
    int levels = 1;                // --levels: how many levels the bot plays in a row
    std::string saveFile;          // empty: the store file in the user's data folder
    std::string cacheFolder;       // empty: the game's folder in the user's cache folder
    bool printProgress = false;    // print the saved progress and exit
    bool resetProgress = false;    // delete the saved progress (with `yes`) and exit
    bool yes = false;              // confirms --reset-progress
    // A level started directly, as the menus would: mode, map and level (map 0 and the mode's first
    // level unless given).
    std::optional<int> mode;
    int map = 0;
    std::optional<int> level;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was good
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace app
