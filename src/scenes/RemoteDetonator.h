// The remote detonator's weapon object and the charge it places.
#pragma once

#include <functional>

#include "platform/core/World.h"
#include "scenes/WeaponTable.h"

namespace player {
class Firearm;
}

namespace scenes {

inline constexpr const char* kRemoteBombTemplate = "RemoteBomb";

void registerRemoteBombTemplate(platform::World& world);

// Puts the detonator on `weapon`; `fill` gives it the fields every weapon of the carrier shares.
void buildRemoteDetonator(platform::World& world, const WeaponEntry& entry, platform::GameObject& weapon,
                          const std::function<void(player::Firearm&)>& fill);

}  // namespace scenes
