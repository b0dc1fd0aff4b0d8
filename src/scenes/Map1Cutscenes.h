// The first map's scripted pieces around its gameplay: the bootstrap with the intro shots of the
// first two levels, the skip button, the fade and the loading panel, the helicopter that flies in
// once the level is ready, and the boss cutscene.
#pragma once

#include <span>

#include "scenes/Map1Layout.h"

namespace scenes {

inline constexpr float kMap1FirstIntro[] = {2.0f, 3.0f, 4.0f};  // level 0's shots, seconds each
inline constexpr float kMap1SecondIntro[] = {3.0f, 3.5f};        // level 1's
inline constexpr float kMap1BossShots[] = {4.0f, 5.0f, 5.0f};    // the boss cutscene's, inside its 15 s

void buildMap1Cutscenes(platform::World& w, const MapLayout& map);

// A camera's flight from one place to another, both looking at `target`.
struct Flight {
    platform::Vec3 from, to, target;
};
// Where a map's cutscene cameras fly (as many shots as the shot lengths above) and its helicopter
// hovers.
struct MapCutscenePlaces {
    std::span<const Flight> firstIntro, secondIntro, bossShots;
    platform::Vec3 helicopter;
};
// The bootstrap, intro shots, helicopter and boss cutscene of a map; `backdrop` builds what only the
// intro's wide shots see, gone once the gameplay comes.
void buildMapCutscenes(platform::World& w, const MapLayout& map, const MapCutscenePlaces& places,
                       platform::GameObject& (*backdrop)(platform::World&));

}  // namespace scenes
