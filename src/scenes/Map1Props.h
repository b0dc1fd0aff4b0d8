// The first map's destructible and collectable props: explosive barrels, cars and jeeps that the
// player's shots wreck, and the medical kit, grenades and magazine lying about.
#pragma once

#include "platform/core/World.h"

namespace scenes {

inline constexpr const char* kCarWreck = "CarWreck";
inline constexpr const char* kJeepWreck = "JeepWreck";

inline constexpr float kCarHealth = 100.0f;   // five hits of the player's shots
inline constexpr float kJeepHealth = 80.0f;   // four

void registerMap1Props(platform::World& world);
// Places the props under `root`.
void placeMap1Props(platform::World& w, platform::GameObject& root);

}  // namespace scenes
