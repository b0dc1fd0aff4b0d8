// The police helicopter over a map: a navy fuselage with a white band and a glass nose, a tail boom
// with its fin, skids, and the main and tail rotors turning.
#pragma once

#include "platform/core/World.h"

namespace scenes {

// Dresses `heli` (its own transform untouched): the nose points along its local +z.
void dressHelicopter(platform::World& w, platform::GameObject& heli);

}  // namespace scenes
