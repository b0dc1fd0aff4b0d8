// The level template's in-game ad break: its trigger on the kill count, the paused countdown and
// the panel after it (the survival continue panel).
#pragma once

#include "platform/core/World.h"

namespace scenes {

// Adds the break under the screens manager `uiObject` and its trigger under `root`.
void buildLevelAds(platform::World& w, platform::GameObject& root, platform::GameObject& uiObject);

}  // namespace scenes
