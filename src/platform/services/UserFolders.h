// Where the user's own files for the game go, as the desktop's base-folder rules place them.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The folder the environment variable `xdgVariable` names when it holds an absolute path, else
// `homeRelative` under the home folder; empty when neither is known.
std::string userBaseFolder(const char* xdgVariable, std::string_view homeRelative);

// The game's cache folder: $XDG_CACHE_HOME/<app>, else ~/.cache/<app>; empty when unknown.
std::string userCacheFolder(std::string_view app);

}  // namespace platform
