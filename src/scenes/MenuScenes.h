// The start-up scene and the three menu scenes: the title menu "MM", the play selection "MM2" and the
// weapon store "WeaponSelection".
#pragma once

#include "platform/core/World.h"

namespace scenes {

void registerStartUpScene(platform::World& world);
void registerTitleMenu(platform::World& world);
void registerPlaySelection(platform::World& world);
void registerWeaponStore(platform::World& world);

// What every menu scene starts with: the run's lasting objects and the scene's own ad gateway.
void makeMenuRunObjects(platform::World& world);

// The first-request skips of the scene's ad gateway (after makeMenuRunObjects).
void setMenuFirstSkips(platform::World& world, bool mainMenu, bool selectionScene);
// The start-up scene's sting, heard a moment after the title card shows.
void placeTitleSting(platform::World& world);
// A strip on `screen` with a button for each of our other games' store pages.
void buildCrossPromotion(platform::World& world, platform::GameObject& screen);

}  // namespace scenes
