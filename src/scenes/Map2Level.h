// The level scene of the second map: the crossroads' layout, its ladders and props, the gameplay
// objects wired to the map's start, spawning and bomb places, and its team-match data.
#pragma once

#include "platform/core/World.h"

namespace scenes {

void registerMap2Level(platform::World& world);
// Builds the second map's level scene into `world` (the scene's builder).
void buildMap2Level(platform::World& world);

}  // namespace scenes
