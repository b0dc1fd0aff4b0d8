// Opening the window module from beside the executable.
#include "app/WindowModule.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>

namespace app {

// Loads the window half of the game from the executable's own folder and hands the run to it,
// giving back its exit code unchanged. The folder comes from the link /proc/self/exe, not from the
// working directory, and an unreadable link gives an empty path, which runWindowFromModule turns
// into a message and exit code 1.
std::string windowModulePath() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return (self.parent_path() / kWindowModuleFile).string();
}

int runWindowFromModule(platform::World& world, const WindowOptions& options, std::string* noWindow,
                        const std::string& path) {
    if (path.empty()) {
        std::fprintf(stderr, "breachpoint: cannot open a window: the executable's folder is unknown, so its %s is "
                             "not found\n", kWindowModuleFile);
        return 1;
    }
    // Kept open to the end of the process: SDL and the sound libraries clean up at exit.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    // RTLD_NOW resolves the module's functions at once, so a missing one fails here, with its
    // reason in dlerror, and not in the middle of a run.
    if (!module) {
        std::fprintf(stderr, "breachpoint: cannot open a window: the window module does not load (%s); build it "
                             "with the game (cmake --build --preset default --target breachpoint)\n", dlerror());
        return 1;
    }
    auto* entry = reinterpret_cast<RunWindowEntry*>(dlsym(module, kRunWindowEntry));
    if (!entry) {
        dlclose(module);
        std::fprintf(stderr, "breachpoint: cannot open a window: %s has no %s; build it again with the game\n",
                     path.c_str(), kRunWindowEntry);
        return 1;
    }
    // The failures above return 1 and leave noWindow untouched; kNoWindow can come only from the
    // entry itself.
    return entry(&world, &options, noWindow);
}

}  // namespace app
