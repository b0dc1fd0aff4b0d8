// Running the game in a window: the window's command-line flags and the run itself, for main.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontend/WindowRunner.h"
#include "platform/core/World.h"

namespace app {

struct WindowOptions {
    std::string scene;           // empty: the default scene
    int width = 1280;            // --windowed WxH
    int height = 720;
    bool fullscreen = false;     // --fullscreen
    bool legacyGl = false;       // --gl21: skip the 3.3 context
    bool frameStats = false;     // --frame-stats: the F3 counter from the start
    std::string frameReportPath; // --frame-stats-report PATH: the frame times scene by scene, appended
    int64_t frames = 0;          // --window-frames N: end after N frames (0: when closed)
    std::string screenshotPath;  // --screenshot PATH: write a PNG of frame --screenshot-frame, then end
    int screenshotFrame = 10;
    bool screenshotFrameGiven = false;  // --screenshot-frame was on the command line
    bool windowFlagGiven = false;       // any of the flags above: the user asked for a window
    // Set by the app, not by flags.
    std::vector<frontend::OverlayPass> overlays;  // drawn over the widgets
    std::function<void()> onOpened;       // the window is open; the scene is not loaded yet
    std::function<void()> beforeStep;     // each frame before the world steps (the bot)
    std::function<void()> onFocusLost;
    std::function<bool()> quitRequested;
};

// What runWindow returns when no window could be opened and the caller asked to be told (to run
// headless instead).
inline constexpr int kNoWindow = 3;

// Takes the window's flags out of `args` and leaves the others for the rest of the command line.
// False with `error` set when a window flag has a bad value.
bool takeWindowFlags(std::vector<std::string>& args, WindowOptions& options, std::string& error);
std::string windowUsage();

// Connects a window run to the game: the system's opener for web addresses once the window is
// open (never in headless runs), the preference store flushed when the window loses focus, and the
// run ended by the game's quit request, or once `seconds` of game time have passed.
void connectToGame(platform::World& world, WindowOptions& options, std::optional<double> seconds = std::nullopt);

// Opens the window, loads the scene and runs until the window closes, the game asks to quit, or the
// frame limit or the screenshot is reached. Returns the exit code: 0 when the run ended normally,
// 1 when the window could not be opened or the screenshot not written, 2 for an unknown scene
// (found before any window opens). With `noWindow` given, a window that cannot be opened returns
// kNoWindow with the reason in `noWindow` and prints nothing. Prints the run's frame times at the end,
// and appends them scene by scene to the frame-stats report when one is asked for.
int runWindow(platform::World& world, const WindowOptions& options, std::string* noWindow = nullptr);

}  // namespace app
