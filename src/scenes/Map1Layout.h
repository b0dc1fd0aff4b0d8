// The first map: a walled compound of warehouses, containers and a raised loading dock, with the
// marker points the level code looks for.
#pragma once

#include <vector>

#include "platform/core/World.h"

namespace scenes {

struct MapLayout {
    platform::GameObject* root = nullptr;
    platform::GameObject* playerStarts = nullptr;   // children: where the player may begin
    platform::GameObject* spawningPoints = nullptr; // children: enemy spawn places (layer 26)
    platform::GameObject* bombPlaces = nullptr;     // children: bomb places with sphere triggers
    std::vector<platform::Vec3> ladderFeet;         // where the ladders stand (facing +z)
    float ladderHeight = 3.0f;
};

MapLayout buildMap1Layout(platform::World& w);

}  // namespace scenes
