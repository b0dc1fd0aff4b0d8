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

}  // namespace scenes
