// The one loading routine of the game: every screen that changes scene shows its loading screen, loads
// the next scene asynchronously in place of the current one, and waits frame by frame until it is in.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace menus {

// Returns the routine unstarted; the behaviour that changes scene starts it, so it stops with that
// behaviour. Starting it shows `loadingScreen` (when set) and starts the load at once, keeping the
// load in `asyncLoadLevel`. The loading screen is not hidden again: it goes with the old scene.
platform::Routine LoadLevel(platform::Ref<platform::GameObject> loadingScreen, std::string sceneName,
                            std::shared_ptr<platform::AsyncLoad>& asyncLoadLevel);

}  // namespace menus
