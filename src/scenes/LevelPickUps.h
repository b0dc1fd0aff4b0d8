// The level template's pick-up pieces: the weapon pick-up a fallen soldier leaves, and the grenade
// button's count, cool-down ring and blocker.
#pragma once

#include <array>

#include "platform/core/World.h"

namespace levelplay {
class GameManagerScript;
}

namespace scenes {

// What the weapon pick-up offers, by offer: the in-game weapon numbers (offer 6 never comes up,
// offer 9 is a syringe).
inline constexpr std::array<int, 10> kPickUpWeapons{1, 5, 13, 14, 9, 10, 6, 15, 20, 33};

// Makes `pickUp` a weapon pick-up: a trigger volume, the offers with one model each, taken by the
// player walking in (the object hides itself, so the next drop can show it again).
void buildWeaponPickUp(platform::World& w, platform::GameObject& pickUp);
// The level manager's short notes that a grenade or a medical kit was picked up.
void buildPickUpNotes(platform::World& w, platform::GameObject& manager, levelplay::GameManagerScript& gm);
// Gives the on-screen grenade button its count, ring and blocker, and its handler.
void buildGrenadeButton(platform::World& w, platform::GameObject& button);

}  // namespace scenes
