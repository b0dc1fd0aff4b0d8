// The first map's team-match data: where each team spawns, and the first wave of members.
#pragma once

#include "scenes/Map1Layout.h"

namespace scenes {

// Wires the map data object of the level template's copy built in this scene.
void buildMap1TeamMatch(platform::World& w, const MapLayout& map);

}  // namespace scenes
