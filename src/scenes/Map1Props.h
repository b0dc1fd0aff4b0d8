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

// Where a map puts its props: barrels, cars and jeeps (position and yaw), and the three pick-ups.
struct MapProps {
    struct Placed {
        platform::Vec3 at;
        float yaw = 0.0f;
    };
    std::vector<platform::Vec3> barrels;
    std::vector<Placed> cars, jeeps;
    platform::Vec3 medKit{0.0f}, grenades{0.0f}, ammo{0.0f};
};

void registerMap1Props(platform::World& world);
// Places the first map's props under `root`.
void placeMap1Props(platform::World& w, platform::GameObject& root);
// Places `props` under `root`, with the barrel, car and jeep handlers of the first map.
void placeMapProps(platform::World& w, platform::GameObject& root, const MapProps& props);

}  // namespace scenes
