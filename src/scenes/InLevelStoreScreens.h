// The level template's weapon screen: six category pages of the weapon table's store weapons,
// bought and equipped during a level, with its not-enough-coins dialog, and the button on the HUD
// that opens it.
#pragma once

#include "platform/core/World.h"

namespace player {
class weaponselector;
}

namespace scenes {

// Builds the screen (hidden) under `ui` and its opening button under `controls`.
void buildInLevelStore(platform::World& w, platform::GameObject& ui, platform::GameObject& controls,
                       player::weaponselector* carrier);

}  // namespace scenes
