// The direct start of a level, without the menus: the objects that live for the whole run (the
// state holder, the sound director and the first-run set-up of the saved progress), the menu's
// choices of mode, map and level, and the name of the map's level scene.
#pragma once

#include <string>
#include <vector>

#include "platform/core/World.h"

namespace scenes {

// The level scene of each map; an empty name is a map without a level yet.
const std::vector<std::string>& levelSceneNames();

// The level numbers of a mode on each map with a level scene, first to last. Survival counts its
// levels from 1, as its level buttons do; the other modes from 0.
struct LevelNumbers {
    int first = 0;
    int last = 0;
};
LevelNumbers levelNumbers(int mode);

// The maps with a level scene registered in `world`, in map order.
std::vector<int> mapsWithLevels(const platform::World& world);

// Makes the run's lasting objects once (again calls reuse them): the sound director with its
// clips, the first-run set-up, and the state holder knowing the level scenes.
void makeRunObjects(platform::World& world);

// Checks the choices, makes the run's objects and sets the holder's choices. Returns the level
// scene to load, or empty with `error` saying what is wrong. Survival plays its arena whatever
// `map` says, with the holder's map number set as the survival level screen sets it.
std::string prepareDirectStart(platform::World& world, int mode, int map, int level, std::string& error);

// Skips the intro of the level scene just loaded, as its skip button does: the gameplay copy comes
// 0.3 s later. Nothing happens in a scene without a bootstrap.
void skipLevelIntro(platform::World& world);

}  // namespace scenes
