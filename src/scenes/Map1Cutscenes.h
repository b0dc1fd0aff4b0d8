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

// A camera's flight from one place to another, both looking at `target`.
struct ShotFlight {
    platform::Vec3 from, to, target;
};
// Where a map's cameras fly: level 0's intro, level 1's, and the boss cutscene (each as long as the
// shot lengths above); where the helicopter hovers; and the rows of trees outside its walls, along
// x for `treeHalfWidth` either side at each z of `treeRows`.
struct MapCutscenes {
    std::span<const ShotFlight> firstIntro, secondIntro, boss;
    platform::Vec3 helicopter{0.0f};
    std::span<const float> treeRows;
    float treeHalfWidth = 60.0f;
    // What only the intro's wide shots see, gone once the gameplay comes; the rows of trees when none.
    platform::GameObject& (*backdrop)(platform::World&) = nullptr;
};

void buildMap1Cutscenes(platform::World& w, const MapLayout& map);
// The same bootstrap and cutscenes for another map's flights.
void buildMapCutscenes(platform::World& w, const MapLayout& map, const MapCutscenes& shots);

}  // namespace scenes
