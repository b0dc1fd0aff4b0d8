// The window module's entry point, which the executable finds by name once it has opened the module.
#include "app/WindowModule.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) int breachpointRunWindow(platform::World* world,
                                                                          const app::WindowOptions* options,
                                                                          std::string* noWindow) {
    return app::runWindow(*world, *options, noWindow);
}

// The module's entry is the one the executable looks for, with the type it calls.
static_assert(std::is_same_v<decltype(breachpointRunWindow), app::RunWindowEntry>);
