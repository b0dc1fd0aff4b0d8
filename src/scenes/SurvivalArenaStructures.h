// The survival arena's structures, each under the arena's root: the hall with its walls, loading
// doors and roof trusses, the pallet racks, the containers and crate stacks, and the walkway with its
// ramps, railings and ladders.
#pragma once

#include <vector>

#include "platform/core/World.h"

namespace scenes::arena {

// The concrete floor, the four walls with the loading doors in the south one, and the open roof's
// trusses and lamps (drawn only: the sun reaches the floor between them).
void buildHall(platform::World& w, platform::GameObject& root);
// Four rows of pallet racks in the west half, each in two runs with a cross aisle between.
void buildRacks(platform::World& w, platform::GameObject& root);
// Shipping containers, some stacked two high, in the east half, and crate stacks about the floor.
void buildContainersAndCrates(platform::World& w, platform::GameObject& root);
// The walkway along the back wall with its ramps and railings; returns the ladder feet.
std::vector<platform::Vec3> buildWalkway(platform::World& w, platform::GameObject& root);

}  // namespace scenes::arena
