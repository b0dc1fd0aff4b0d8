// The fourth map's team-match data: team A inside the south gate, team B along the north wall.
#pragma once

#include "scenes/Map1Layout.h"

namespace scenes {

void buildMap4TeamMatch(platform::World& w, const MapLayout& map);

}  // namespace scenes
