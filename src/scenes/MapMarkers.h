// The marker points every map's layout places: where the player may begin, enemy spawning places
// and bomb places.
#pragma once

#include <span>

#include "platform/core/World.h"
#include "scenes/Map1Layout.h"

namespace scenes {

struct MarkerPlaces {
    std::span<const platform::Vec3> starts;  // "Start0", "Start1", ...
    std::span<const platform::Vec3> spawns;
    std::span<const platform::Vec3> bombs;   // none where no bomb is ever planted
};

// The three holders under the layout's root ("PlayerStarts", "SpawningPoints", "BombPlaces", in
// that order) with their points, recorded in the layout.
void addMarkers(platform::World& w, MapLayout& m, const MarkerPlaces& at);

// Small triggers on the spawning-point layer under `holder`, "SpawnPoint0", "SpawnPoint1", ...
void addSpawningPoints(platform::World& w, platform::GameObject& holder, std::span<const platform::Vec3> at);
// Bomb places under `holder`, "BombPlace0", ..., each a sphere trigger with its defusal, which the
// bomb-defusal flow switches on where it plants a bomb.
void addBombPlaces(platform::World& w, platform::GameObject& holder, std::span<const platform::Vec3> at);

}  // namespace scenes
