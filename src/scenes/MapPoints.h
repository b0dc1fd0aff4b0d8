// The map's marker points that the gameplay copy's solo flows work with: where the player starts,
// where enemies spawn and where bombs go, looked up by name in the level scene.
#pragma once

#include "scenes/GamePlayData.h"

namespace scenes {

inline constexpr const char* kPlayerStartsName = "PlayerStarts";
inline constexpr const char* kSpawningPointsName = "SpawningPoints";
inline constexpr const char* kBombPlacesName = "BombPlaces";

// Gives both solo flows of `parts` the scene's marker holders (none when the scene has none), and the
// team match its spawn places.
void wireMapPoints(platform::World& world, const GamePlayParts& parts);

}  // namespace scenes
