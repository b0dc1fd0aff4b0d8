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

// Where a map's placed levels put their markers: level i's objective at `objective + i % 5 * step`,
// the way out, and the police chief with the place the player is put for his talk and its view.
struct PlacedLevelPlaces {
    platform::Vec3 objective, step, exit, chief, talkPlace, talkView;
};

void buildMap1PlacedLevels(platform::World& w, const MapLayout& map);
// The placed levels of any map, with the first map's kill targets and talk, at `places`.
void buildPlacedLevels(platform::World& w, const MapLayout& map, const PlacedLevelPlaces& places);

}  // namespace scenes
