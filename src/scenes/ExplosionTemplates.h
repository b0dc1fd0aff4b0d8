// The blasts of the levels: the hand grenade's, the barrel's and the graded one used against droids.
#pragma once

#include "platform/core/World.h"

namespace scenes {

inline constexpr const char* kGrenadeExplosion = "GrenadeExplosion";
inline constexpr const char* kBarrelExplosion = "BarrelExplosion";
inline constexpr const char* kGradedExplosion = "GradedExplosion";

void registerExplosionTemplates(platform::World& world);

}  // namespace scenes
