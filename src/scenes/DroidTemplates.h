// The droids of the robot invasion: the hovering drone (a gatling; it shatters), the wheeled droid
// (a gatling; it leaves a burning wreck) and the turret (a homing laser; a wreck too), with their
// wrecks, the laser's projectile and its explosion. Simple shapes; the droids' colliders are tagged
// "DroidsAI" on the enemy layer, and their sight and weapons aim at the object tagged "DroidsPlayer".
#pragma once

#include <string>
#include <vector>

#include "platform/core/World.h"

namespace scenes {

inline constexpr const char* kHoverDroid = "HoverDroid";
inline constexpr const char* kWheelerDroid = "WheelerDroid";
inline constexpr const char* kStaticDroid = "StaticDroid";
inline constexpr const char* kWheelerDroidWreck = "WheelerDroidWreck";
inline constexpr const char* kStaticDroidWreck = "StaticDroidWreck";
inline constexpr const char* kDroidLaserProjectile = "DroidLaserProjectile";
inline constexpr const char* kDroidExplosion = "DroidExplosion";

void registerDroidTemplates(platform::World& world);

// Six droids for the level manager's robot list, the bosses at 4 and 5.
std::vector<std::string> droidEnemyList();

// The player's droid-side object: tagged "DroidsPlayer" at the chest, where the droids look and
// shoot, carrying the damage route of their fire. Off until robot invasion shows it.
platform::GameObject& buildDroidsPlayer(platform::World& world, platform::GameObject& player);

}  // namespace scenes
