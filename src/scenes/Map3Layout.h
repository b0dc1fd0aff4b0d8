// The third map: a refinery works yard with tall tanks, pipe racks, a raised catwalk reached by ramps
// and ladders, a climbable container block, a gantry crane over its rails and a railway line, with
// the marker points the level code looks for.
#pragma once

#include "scenes/Map1Layout.h"

namespace scenes {

inline constexpr float kMap3CatwalkHeight = 4.0f;   // the deck's top, one ladder's height
inline constexpr float kMap3ContainerHeight = 2.6f; // the climbable container block's top

MapLayout buildMap3Layout(platform::World& w);

}  // namespace scenes
