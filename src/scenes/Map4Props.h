// The fourth map's barrels, cars, jeeps and pick-ups.
#pragma once

#include "platform/core/World.h"

namespace scenes {

// Places the research campus's props under `root`.
void placeMap4Props(platform::World& w, platform::GameObject& root);

}  // namespace scenes
