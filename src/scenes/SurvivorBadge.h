// The level template's survivor badge: the number of those still standing, flashed at multiples of 5.
#pragma once

#include "platform/core/World.h"

namespace scenes {

void buildSurvivorBadge(platform::World& w, platform::GameObject& hud);

}  // namespace scenes
