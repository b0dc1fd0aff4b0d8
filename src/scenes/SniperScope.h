// The sniper rifle's scope: the dark frame round a square sight with its cross lines, and the scope
// camera that a sniper shows while it aims. Aiming zooms the view far in through the rifle's own
// aiming field of view, and the rifle drops out of the sight.
#pragma once

#include "platform/core/World.h"

namespace player {
class sniper;
}

namespace scenes {

inline constexpr float kScopeFOV = 15.0f;  // the main camera's field while scoped

void buildSniperScope(platform::World& world, player::sniper& rifle, platform::GameObject& weapon);

}  // namespace scenes
