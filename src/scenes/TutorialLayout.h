// The tutorial's warehouse: a hall with a firing spot before a target board, the demonstration
// enemy's lane, and behind a partition with a blocked doorway the room of the last fight.
#pragma once

#include "scenes/Map1Layout.h"

namespace scenes {

struct TutorialLayout {
    MapLayout map;                      // root, player start, the fight room's spawning points
    platform::Vec3 fireSpot{0.0f};      // where the firing step starts
    platform::Vec3 boardSpot{0.0f};     // the target board's middle
    platform::Vec3 demoSpot{0.0f};      // the demonstration enemy's place
    platform::GameObject* blocker = nullptr;  // the doorway's barrier, removed for the last fight
};

TutorialLayout buildTutorialLayout(platform::World& w);

}  // namespace scenes
