// What a weapon looks like in the player's hands: a model put together from boxes and cylinders
// after the weapon's category (a pistol's slide and grip, a rifle's receiver, barrel, stock and
// magazine, a shotgun's pump, a sniper's scope, a launcher's tube), in the weapon's colours.
#pragma once

#include "platform/core/World.h"
#include "scenes/WeaponTable.h"

namespace scenes {

// Builds the model under `weapon` ("Look" and its parts), its front at the front of the weapon's
// table size, drawn without shadows. Returns the model's root.
// The word that says what the weapon's pictures show ("pistol", "rifle", "machinegun", "sniper" …),
// for the pictures named after it.
const char* weaponPictureLook(const WeaponEntry& e);

platform::GameObject& buildWeaponLook(platform::World& w, platform::GameObject& weapon, const WeaponEntry& e);

}  // namespace scenes
