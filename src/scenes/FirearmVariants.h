// The weapon objects of the further firearm kinds: each kind's behaviour with its own clips, sounds,
// models and templates, on a weapon object that the player's weapon builder has made.
#pragma once

#include <functional>

#include "platform/core/World.h"
#include "scenes/ExplosionTemplates.h"
#include "scenes/WeaponTable.h"

namespace player {
class Firearm;
}

namespace scenes {

inline constexpr const char* kRocketTemplate = "FlyingRocket";
inline constexpr const char* kSlugTemplate = "FlyingSlug";
inline constexpr const char* kPulseTemplate = "FlyingPulse";

void registerProjectileTemplates(platform::World& world);

// Adds the behaviour of `entry`'s kind to `weapon`; `fill` gives it the fields every firearm shares
// (and the clip player). Kinds that are no firearm are left alone.
void buildFirearmVariant(platform::World& world, const WeaponEntry& entry, platform::GameObject& weapon,
                         const std::function<void(player::Firearm&)>& fill);

}  // namespace scenes
