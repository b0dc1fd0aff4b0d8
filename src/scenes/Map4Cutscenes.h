// The fourth map's intro shots, helicopter and boss cutscene, on the first map's bootstrap.
#pragma once

#include "scenes/Map1Layout.h"

namespace scenes {

void buildMap4Cutscenes(platform::World& w, const MapLayout& map);

}  // namespace scenes
