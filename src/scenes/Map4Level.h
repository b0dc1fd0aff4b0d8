// The level scene of the fourth map: the research campus's layout, its ladders and props, the
// gameplay objects wired to the map's start, spawning and bomb places, and the navigation mesh baked
// from the static geometry when the scene has loaded.
#pragma once

#include "platform/core/World.h"

namespace scenes {

void registerMap4Level(platform::World& world);
// Builds the fourth map's level scene into `world` (the scene's builder).
void buildMap4Level(platform::World& world);

}  // namespace scenes
