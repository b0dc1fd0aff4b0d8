// The first map's destructible and collectable props: explosive barrels, cars and jeeps that the
// player's shots wreck, and the medical kit, grenades and magazine lying about.
#pragma once

#include <vector>

#include "platform/core/World.h"

namespace scenes {

inline constexpr const char* kCarWreck = "CarWreck";
inline constexpr const char* kJeepWreck = "JeepWreck";

inline constexpr float kCarHealth = 100.0f;   // five hits of the player's shots
inline constexpr float kJeepHealth = 80.0f;   // four

// Where a map's props stand.
struct PropPlace {
    platform::Vec3 at;
    float yaw = 0.0f;
};
struct MapPropPlaces {
    std::vector<platform::Vec3> barrels;
    std::vector<PropPlace> cars, jeeps;
    platform::Vec3 medKit, grenades, ammo;
};

void registerMap1Props(platform::World& world);
// Places the first map's props under `root`.
void placeMap1Props(platform::World& w, platform::GameObject& root);
// Places a map's props under `root`.
void placeMapProps(platform::World& w, platform::GameObject& root, const MapPropPlaces& places);

}  // namespace scenes
