// The first map's placed levels under the "EnemyContainer" object: one scripted set per level with
// its kill target and flags, and the police chief's talk that ends the last of them. They are part of
// the first solo missions only.
#pragma once

#include "scenes/Map1Layout.h"

namespace scenes {

inline constexpr int kMap1PlacedLevels = 10;
inline constexpr int kMap1TalkLevel = kMap1PlacedLevels - 1;
// What the chief says, typed while he talks (short enough to be typed in full before the talk ends).
inline constexpr const char* kMap1ChiefLine = "Good work, officer. The docks are clear. Headquarters owes you.";
inline constexpr float kMap1TalkLength = 6.0f;  // seconds of the chief's talk before it calls mission complete

// The kills a placed level of the first map expects.
constexpr int map1PlacedKills(int level) { return level / 2 + 4; }

void buildMap1PlacedLevels(platform::World& w, const MapLayout& map);

// Where a map's placed levels mark their fights: the first level's objective and the step between
// levels (five places in turn), the way out once a fight is over, and where the police chief waits
// in the last one.
struct PlacedLevelPlaces {
    platform::Vec3 firstObjective, objectiveStep, exit, chief;
};
void buildMapPlacedLevels(platform::World& w, const MapLayout& map, const PlacedLevelPlaces& places);

}  // namespace scenes
