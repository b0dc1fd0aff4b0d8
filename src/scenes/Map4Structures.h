// The research campus's structures, each under the map's root: the grounds and their wall, the
// domed laboratory, the bay building with its corridor, the server hall, the landing pad with its
// ramp and ladders, and the glass atrium, lab annexes and plant units between them.
#pragma once

#include <vector>

#include "platform/core/World.h"

namespace scenes::map4 {

// The pale paving, the campus wall and the gatehouse, and the teal paths painted between buildings.
void buildCampusGrounds(platform::World& w, platform::GameObject& root);
void buildDomeLab(platform::World& w, platform::GameObject& root);
void buildBayBuilding(platform::World& w, platform::GameObject& root);
void buildServerHall(platform::World& w, platform::GameObject& root);
// The raised pad in the south-west with its ramp; returns the ladder feet.
std::vector<platform::Vec3> buildLandingPad(platform::World& w, platform::GameObject& root);
void buildGlassAtrium(platform::World& w, platform::GameObject& root);
void buildPlantAndAnnexes(platform::World& w, platform::GameObject& root);

}  // namespace scenes::map4
