// The first map's scripted pieces around its gameplay: the bootstrap with the intro shots of the
// first two levels, the skip button, the fade and the loading panel, the helicopter that flies in
// once the level is ready, and the boss cutscene.
#pragma once

#include "scenes/Map1Layout.h"

namespace scenes {

inline constexpr float kMap1FirstIntro[] = {2.0f, 3.0f, 4.0f};  // level 0's shots, seconds each
inline constexpr float kMap1SecondIntro[] = {3.0f, 3.5f};        // level 1's
inline constexpr float kMap1BossShots[] = {4.0f, 5.0f, 5.0f};    // the boss cutscene's, inside its 15 s

void buildMap1Cutscenes(platform::World& w, const MapLayout& map);

}  // namespace scenes
