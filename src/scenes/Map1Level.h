// The level scene of the first map: the compound's layout, its ladders, the gameplay objects wired
// to the map's start, spawning and bomb places, and the navigation mesh baked from the static
// geometry when the scene has loaded.
#pragma once

#include "platform/core/World.h"

namespace scenes {

void registerMap1Level(platform::World& world);
// Builds the first map's level scene into `world` (the scene's builder).
void buildMap1Level(platform::World& world);

}  // namespace scenes
