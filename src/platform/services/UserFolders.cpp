// The user's base folders.
#include "platform/services/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace platform {

// Finds the base folder for a user's files, trying an environment variable, then HOME, then the
// account's password entry, with an empty string when all of them fail.
std::string userBaseFolder(const char* xdgVariable, std::string_view homeRelative) {
    namespace fs = std::filesystem;
    const char* xdg = std::getenv(xdgVariable);
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return xdg;
    const char* home = std::getenv("HOME");
    std::string homeDir = home && *home ? home : "";
    if (homeDir.empty()) {
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) homeDir = pw->pw_dir;
    }
    if (homeDir.empty()) return {};
    return (fs::path(homeDir) / homeRelative).string();
}

std::string userCacheFolder(std::string_view app) {
    std::string base = userBaseFolder("XDG_CACHE_HOME", ".cache");
    // Joining onto an empty base would give a path relative to the working directory.
    return base.empty() ? base : (std::filesystem::path(base) / app).string();
}

}  // namespace platform
