// The survival level scene "WarhouseEnvironmentSurvival": the arena's layout with its ladders, its
// barrels, vans and pick-ups, and the bootstrap that brings the gameplay in without an intro (survival
// has none) and wakes the survival flow. The navigation mesh is baked once the scene has loaded.
#pragma once

#include "platform/core/World.h"

namespace scenes {

void registerSurvivalArenaLevel(platform::World& world);
// Builds the arena's level scene into `world` (the scene's builder).
void buildSurvivalArenaLevel(platform::World& world);

}  // namespace scenes
