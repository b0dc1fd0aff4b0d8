// Running the game in a window: the window's command-line flags and the run itself, for main.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frontend/WindowRunner.h"
#include "platform/World.h"

namespace app {

struct WindowOptions {
    std::string scene;           // empty: the default scene
    int width = 1280;            // --windowed WxH
    int height = 720;
    bool fullscreen = false;     // --fullscreen
    bool legacyGl = false;       // --gl21: skip the 3.3 context
    bool frameStats = false;     // --frame-stats: the F3 counter from the start
    int64_t frames = 0;          // --window-frames N: end after N frames (0: when closed)
    std::string screenshotPath;  // --screenshot PATH: write a PNG after --screenshot-frame frames, then end
    int screenshotFrame = 10;
    // Set by the app, not by flags.
    std::vector<frontend::OverlayPass> overlays;
    std::function<void()> onFocusLost;
    std::function<bool()> quitRequested;
};

// Takes the window's flags out of `args` and leaves the others for the rest of the command line.
// False with `error` set when a window flag has a bad value.
bool takeWindowFlags(std::vector<std::string>& args, WindowOptions& options, std::string& error);
std::string windowUsage();

// Loads the scene and runs the window until it closes. Returns the exit code: 0 when the run ended
// normally, 1 when the window could not be opened or the screenshot not written, 2 for an unknown
// scene. Prints the run's frame times at the end.
int runWindow(platform::World& world, const WindowOptions& options);

}  // namespace app
