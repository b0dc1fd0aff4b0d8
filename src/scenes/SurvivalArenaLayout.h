// The survival arena "WarhouseEnvironmentSurvival": a big warehouse hall open to the sky between its
// roof trusses, with aisles of pallet racks, stacks of containers and crates, a raised walkway along
// the back reached by three ramps and two ladders, loading doors in the front wall, and the marker
// points the level code looks for.
#pragma once

#include "scenes/Map1Layout.h"

namespace scenes {

inline constexpr float kArenaWalkwayHeight = 4.0f;  // the walkway's deck, one ladder's height

MapLayout buildSurvivalArenaLayout(platform::World& w);

}  // namespace scenes
