// The level scene of the third map: the works yard's layout, its ladders, props and team spawn
// places, the gameplay objects wired to the map's points, and the navigation mesh baked from the
// static geometry when the scene has loaded.
#pragma once

#include "platform/core/World.h"

namespace scenes {

void registerMap3Level(platform::World& world);
// Builds the third map's level scene into `world` (the scene's builder).
void buildMap3Level(platform::World& world);

}  // namespace scenes
