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
    double fps = 60.0;
    bool quiet = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was good
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace app
