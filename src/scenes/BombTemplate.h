// The bomb of bomb-defusal levels: the "Bomb" template planted at a bomb place (the bomb and its
// minimap marker), and the defusal set-up of a bomb place (its trigger volume, its progress display
// and the controller that fills it).
#pragma once

#include "platform/core/World.h"

namespace scenes {

// The bomb a bomb-defusal level places at its bomb places.
inline constexpr const char* kBombTemplate = "Bomb";
// The radius of a bomb place's trigger volume, in metres.
inline constexpr float kBombPlaceRadius = 2.0f;

void registerBombTemplate(platform::World& world);

// Makes `place` a bomb place: a sphere trigger, off until a bomb is planted there, the defusal
// progress display, hidden, and the defusal controller.
void makeBombPlace(platform::World& world, platform::GameObject& place);

}  // namespace scenes
