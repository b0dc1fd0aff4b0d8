// The marker points every map's layout places: enemy spawning places and bomb places.
#pragma once

#include <span>

#include "platform/core/World.h"

namespace scenes {

// Small triggers on the spawning-point layer under `holder`, "SpawnPoint0", "SpawnPoint1", ...
void addSpawningPoints(platform::World& w, platform::GameObject& holder, std::span<const platform::Vec3> at);
// Bomb places under `holder`, "BombPlace0", ..., each a sphere trigger with its defusal, which the
// bomb-defusal flow switches on where it plants a bomb.
void addBombPlaces(platform::World& w, platform::GameObject& holder, std::span<const platform::Vec3> at);

}  // namespace scenes
