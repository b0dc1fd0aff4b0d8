// The third map's props: explosive barrels by the tanks and along the alleys, the yard's pick-up
// trucks and jeeps, and the medical kit, grenades and magazine near the gate.
#pragma once

#include "platform/core/World.h"

namespace scenes {

// Places the props under `root`.
void placeMap3Props(platform::World& w, platform::GameObject& root);

}  // namespace scenes
