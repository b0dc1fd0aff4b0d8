// The second map's level scene.
#include "scenes/Map2Level.h"

#include "scenes/Map1Level.h"
#include "scenes/Map2Cutscenes.h"
#include "scenes/Map2Layout.h"
#include "scenes/Map2Props.h"
#include "scenes/Map2TeamMatch.h"
#include "words/SceneNames.h"

namespace scenes {

using namespace platform;

// Supplies the second map's layout, props, team-match data, cutscenes and placed levels as five
// functions to the shared buildMapLevel; registration passes this builder on under the map's scene
// name.
void buildMap2Level(World& w) {
    buildMapLevel(w, {buildMap2Layout, placeMap2Props, buildMap2TeamMatch, buildMap2Cutscenes, buildMap2PlacedLevels});
}

void registerMap2Level(World& world) { registerMapLevel(world, words::kMap2Scene, buildMap2Level); }

}  // namespace scenes
