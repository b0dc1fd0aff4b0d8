// Every named scene and template of the game, registered with a world.
#pragma once

#include "platform/core/World.h"

namespace scenes {

void registerAll(platform::World& world);

// The scene the executable starts in when no --scene is given.
const char* defaultScene();

}  // namespace scenes
