// The window module: the window half of the game (SDL, OpenGL, the drawing and the sound output)
// built as a module beside the executable, which opens it only when a window is asked for. So a
// headless run never loads SDL, OpenGL or the sound libraries they pull in.
#pragma once

#include <string>

#include "app/WindowMain.h"
#include "platform/core/World.h"

namespace app {

// The module's file, in the executable's folder.
inline constexpr const char* kWindowModuleFile = "breachpoint-window.so";

// The module's one entry point, found by this name: runWindow with its arguments.
inline constexpr const char* kRunWindowEntry = "breachpointRunWindow";
using RunWindowEntry = int(platform::World* world, const WindowOptions* options, std::string* noWindow);

// The window module beside the running executable; empty when the executable's path is unknown.
std::string windowModulePath();

// runWindow, from the window module at `module`. When the module cannot be opened (it was not
// built, or a library it needs is missing) or is not the window module, says why on standard error
// and returns 1.
int runWindowFromModule(platform::World& world, const WindowOptions& options, std::string* noWindow = nullptr,
                        const std::string& module = windowModulePath());

}  // namespace app
