// The third map's team-match data: team A by the south gate, team B along the alley behind the
// catwalk.
#pragma once

#include "scenes/Map1Layout.h"

namespace scenes {

void buildMap3TeamMatch(platform::World& w, const MapLayout& map);

}  // namespace scenes
