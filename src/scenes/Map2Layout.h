// The second map: a city crossroads between four blocks of buildings (an apartment block on
// pillars, a terrace with a walled yard behind an archway, a small square with a raised terrace,
// and a parking deck), with parked cars, a bus stop and the marker points the level code looks for.
#pragma once

#include "scenes/Map1Layout.h"

namespace scenes {

MapLayout buildMap2Layout(platform::World& w);

}  // namespace scenes
