// The fourth map: a walled research campus under robot attack, with a domed laboratory, a long
// building of open bays off a back corridor, a server hall, a raised landing pad, and the marker
// points the level code looks for.
#pragma once

#include "scenes/Map1Layout.h"

namespace scenes {

inline constexpr float kMap4PadHeight = 3.0f;  // the landing pad's deck, climbed by ramp or ladder

MapLayout buildMap4Layout(platform::World& w);

}  // namespace scenes
