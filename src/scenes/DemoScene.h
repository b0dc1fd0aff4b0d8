// The engine's own demonstration: objects that move, routines and scheduled calls that fire, and a
// switch to a second scene.
#pragma once

#include "platform/core/World.h"

namespace scenes {

void registerDemo(platform::World& world);

}  // namespace scenes
