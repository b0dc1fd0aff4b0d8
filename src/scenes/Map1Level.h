// The level scene of the first map: the compound's layout, its ladders, the gameplay objects wired
// to the map's start, spawning and bomb places, and the navigation mesh baked from the static
// geometry when the scene has loaded.
#pragma once

#include "scenes/Map1Layout.h"

namespace scenes {

// What a map's level scene is built from, each piece under the layout's root.
struct MapLevelParts {
    MapLayout (*layout)(platform::World&);
    void (*props)(platform::World&, platform::GameObject& root);
    void (*teamMatch)(platform::World&, const MapLayout&);
    void (*cutscenes)(platform::World&, const MapLayout&);
    void (*placedLevels)(platform::World&, const MapLayout&);
};

// Builds a map's level scene: the layout with its ladders, the props, the team spawn places, the
// bootstrap with its cutscenes and the placed levels; the mesh is baked once the scene has loaded.
void buildMapLevel(platform::World& world, const MapLevelParts& parts);

// Registers a map's level scene under `scene`, with the templates every level scene uses.
void registerMapLevel(platform::World& world, const char* scene, void (*build)(platform::World&));

void registerMap1Level(platform::World& world);
// Builds the first map's level scene into `world` (the scene's builder).
void buildMap1Level(platform::World& world);

}  // namespace scenes
