// The bot's way through the menus, as a player goes: the start-up scene, the title menu, the store,
// the play selection's mode, map and level buttons, the levels (played by the autoplay bot), and from
// the last result screen the home button back to the title menu. Every tap is a widget tap.
#pragma once

#include <functional>
#include <string>

#include "platform/core/World.h"

namespace app {

struct MenuWalkReport {
    bool reachedTitleMenuAgain = false;
    std::string error;  // what stopped the walk, if anything
};

// Walks from the start-up scene through `levels` solo levels of map 0 and back to "MM". `onLine` gets
// one line per scene entered and per level played.
MenuWalkReport walkMenusAndPlay(platform::World& world, int levels, double fps,
                                const std::function<void(const std::string&)>& onLine);

}  // namespace app
