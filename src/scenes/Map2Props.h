// The second map's explosive barrels, cars and jeeps, and its medical kit, grenades and magazine.
#pragma once

#include "platform/core/World.h"

namespace scenes {

// Places the props under `root` (the wrecks' templates are the first map's).
void placeMap2Props(platform::World& w, platform::GameObject& root);

}  // namespace scenes
