// The third map's level scene.
#include "scenes/Map3Level.h"

#include "scenes/Map1Level.h"
#include "scenes/Map3Cutscenes.h"
#include "scenes/Map3Layout.h"
#include "scenes/Map3PlacedLevels.h"
#include "scenes/Map3Props.h"
#include "scenes/Map3TeamMatch.h"
#include "words/SceneNames.h"

namespace scenes {

using namespace platform;

// Hands the third map's five builders to buildMapLevel, the same shared path the second map takes,
// so only the pieces differ; registration ties this function to the map's scene name.
void buildMap3Level(World& w) {
    buildMapLevel(w, {buildMap3Layout, placeMap3Props, buildMap3TeamMatch, buildMap3Cutscenes, buildMap3PlacedLevels});
}

void registerMap3Level(World& world) { registerMapLevel(world, words::kMap3Scene, buildMap3Level); }

}  // namespace scenes
