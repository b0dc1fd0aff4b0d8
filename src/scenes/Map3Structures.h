// The works yard's structures, each under the map's root: the tank farm, the pipe rack, the catwalk
// with its ramps, the container yard, the gantry crane with its rails, the railway line and the
// buildings along the fence.
#pragma once

#include <vector>

#include "platform/core/World.h"

namespace scenes::map3 {

// Ground, fence and the painted walkways.
void buildYardGround(platform::World& w, platform::GameObject& root);
void buildTankFarm(platform::World& w, platform::GameObject& root);
void buildPipeRack(platform::World& w, platform::GameObject& root);
// The raised deck along the north fence and its branch down the east side; returns the ladder feet.
std::vector<platform::Vec3> buildCatwalk(platform::World& w, platform::GameObject& root);
void buildContainerYard(platform::World& w, platform::GameObject& root);
void buildGantryCrane(platform::World& w, platform::GameObject& root);
void buildRailway(platform::World& w, platform::GameObject& root);
void buildWorksBuildings(platform::World& w, platform::GameObject& root);

}  // namespace scenes::map3
