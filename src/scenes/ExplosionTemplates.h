// The blasts of the levels: the hand grenade's, the barrel's, the launchers' projectiles' and the
// graded one used against droids.
#pragma once

#include "platform/core/World.h"

namespace scenes {

inline constexpr const char* kGrenadeExplosion = "GrenadeExplosion";
inline constexpr const char* kBarrelExplosion = "BarrelExplosion";
inline constexpr const char* kGradedExplosion = "GradedExplosion";
// The blast the launchers' projectiles burst into.
inline constexpr const char* kProjectileExplosionTemplate = "ProjectileExplosion";

void registerExplosionTemplates(platform::World& world);

}  // namespace scenes
