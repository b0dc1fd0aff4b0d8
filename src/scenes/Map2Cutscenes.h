// The second map's scripted pieces: the intro shots over the crossroads, the helicopter over the
// north street, the boss cutscene where he walks down it, the skyline the wide shots see, and the
// placed levels of the first solo missions.
#pragma once

#include "scenes/Map1Layout.h"

namespace scenes {

void buildMap2Cutscenes(platform::World& w, const MapLayout& map);
void buildMap2PlacedLevels(platform::World& w, const MapLayout& map);

}  // namespace scenes
