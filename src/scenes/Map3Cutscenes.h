// The third map's bootstrap and cutscenes: level 0's intro drops over the south fence, sweeps past the
// tank farm and down to the gate; level 1's runs along the catwalk and round the gantry crane; the
// boss cutscene looks at the crane pad, where he walks in.
#pragma once

#include "scenes/Map1Layout.h"

namespace scenes {

void buildMap3Cutscenes(platform::World& w, const MapLayout& map);

}  // namespace scenes
