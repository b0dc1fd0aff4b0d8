// The second map's team-match data: team A at the south end of the north-south street, team B at
// its north end.
#pragma once

#include "scenes/Map1Layout.h"

namespace scenes {

// Wires the map data object of the level template's copy built in this scene.
void buildMap2TeamMatch(platform::World& w, const MapLayout& map);

}  // namespace scenes
