// The third map's placed levels under "EnemyContainer": their objectives up the yard's west walkway,
// the way out by the south gate and the police chief waiting at the gate for the last of them.
#pragma once

#include "scenes/Map1Layout.h"

namespace scenes {

void buildMap3PlacedLevels(platform::World& w, const MapLayout& map);

}  // namespace scenes
