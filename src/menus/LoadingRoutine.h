// The one loading routine of the game: every screen that changes scene shows its loading screen, loads
// the next scene asynchronously in place of the current one, and waits frame by frame until it is in,
// with the loading screen's progress bar following the load.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace menus {

// Returns the routine unstarted; the behaviour that changes scene starts it, so it stops with that
// behaviour. Starting it shows `loadingScreen` (when set) and starts the load at once, keeping the
// load in `asyncLoadLevel`. The first filled picture under the loading screen is its progress bar and
// shows how far the load has come. The loading screen is not hidden again: it goes with the old scene.
//
// A scene that does not exist loads nothing: the loading screen goes again, a paused game runs on,
// `whenMissing` (if given) puts the asking screen back as its own button would, and the log names
// the scene. The asking scene keeps running.
platform::Routine LoadLevel(platform::Ref<platform::GameObject> loadingScreen, std::string sceneName,
                            std::shared_ptr<platform::AsyncLoad>& asyncLoadLevel,
                            std::function<void()> whenMissing = {});

}  // namespace menus
