// The first map's scripted pieces around its gameplay: the bootstrap with the intro shots of the
// first two levels, the skip button, the fade and the loading panel, the helicopter that flies in
// once the level is ready, and the boss cutscene.
#pragma once

#include "scenes/Map1Layout.h"

namespace scenes {

inline constexpr float kMap1FirstIntro[] = {2.0f, 3.0f, 4.0f};  // level 0's shots, seconds each
inline constexpr float kMap1SecondIntro[] = {3.0f, 3.5f};        // level 1's
inline constexpr float kMap1BossShots[] = {4.0f, 5.0f, 5.0f};    // the boss cutscene's, inside its 15 s

// A camera flight from one place to another, both looking at `target`.
struct CameraFlight {
    platform::Vec3 from, to, target;
};

// Where a map's cameras fly: level 0's intro (three shots), level 1's (two), the boss cutscene's
// (three), and where the helicopter hovers.
struct MapShots {
    CameraFlight firstIntro[3];
    CameraFlight secondIntro[2];
    CameraFlight boss[3];
    platform::Vec3 helicopter;
};

void buildMap1Cutscenes(platform::World& w, const MapLayout& map);
// The bootstrap and cutscenes of any map, flown as `shots` says, with the first map's shot lengths.
void buildMapCutscenes(platform::World& w, const MapLayout& map, const MapShots& shots);

}  // namespace scenes
