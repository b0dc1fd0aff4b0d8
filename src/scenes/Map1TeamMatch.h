// The first map's team-match data: where each team spawns, and the first wave of members.
#pragma once

#include <span>

#include "scenes/Map1Layout.h"

namespace scenes {

inline constexpr const char* kTeamASpawnsName = "TeamASpawns";
inline constexpr const char* kTeamBSpawnsName = "TeamBSpawns";

// The places where each team spawns, in the level scene.
void buildMap1TeamMatch(platform::World& w, const MapLayout& map);
// The same for any map, with its teams' spawn points; team A faces +z, team B -z.
void buildMapTeamMatch(platform::World& w, const MapLayout& map, std::span<const platform::Vec3> teamA,
                       std::span<const platform::Vec3> teamB);
// Gives the map data object of the map whose level scene is loaded the scene's team spawn places
// and the first wave of members (nothing in a scene without them).
void wireMapTeamMatch(platform::World& w, platform::GameObject& copy);

}  // namespace scenes
