// The level scene of the second map: the crossroads' layout, its ladders and props, the team spawn
// places, the bootstrap with its intro and boss cutscenes that brings the gameplay objects in, and
// the placed levels of the first solo missions.
#pragma once

#include "platform/core/World.h"

namespace scenes {

void registerMap2Level(platform::World& world);
// Builds the second map's level scene into `world` (the scene's builder).
void buildMap2Level(platform::World& world);

}  // namespace scenes
