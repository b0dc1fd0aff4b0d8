// Runs the game without a window at a fixed frame time and reports what happened.
#pragma once

#include <cstdint>
#include <string>

#include "app/Options.h"
#include "platform/core/World.h"

namespace app {

struct RunReport {
    std::string scene;        // the scene active at the end
    int64_t frames = 0;
    double simulatedSeconds = 0.0;
    double wallSeconds = 0.0;
    // With a level active at the end: its kills, the kills it needs, and where it stands.
    bool levelActive = false;
    int kills = 0;
    int killsNeeded = 0;
    std::string levelState;   // "countdown", "playing", "paused", "mission complete", "mission failed"
};

// Loads the options' scene into `world` and runs it; the world must have its scenes registered.
// Returns false (with `error` set) when the scene does not exist.
bool runHeadless(platform::World& world, const Options& options, RunReport& report, std::string& error);

std::string formatReport(const RunReport& report);

// Fills the level part of the report from the level now active (none: levelActive stays false).
void readLevelState(platform::World& world, RunReport& report);

}  // namespace app
