// The first map's scripted pieces: the radar dish and the shooting board of the yard, and in solo
// missions the extraction on the loading dock that opens after a while, with its supply drop, its
// flickering lamp, its beacon and the walk-in volumes that end the mission.
#pragma once

#include "platform/core/World.h"

namespace scenes {

inline constexpr const char* kMap1Extraction = "Map1Extraction";
inline constexpr const char* kSupplyDrop = "SupplyDrop";
// Seconds into a solo mission before the extraction opens.
inline constexpr float kExtractionDelay = 150.0f;
inline constexpr platform::Vec3 kExtractionPoint{0.0f, 3.0f, -33.0f};

void registerMap1Triggers(platform::World& world);
void placeMap1Triggers(platform::World& w, platform::GameObject& root);

}  // namespace scenes
