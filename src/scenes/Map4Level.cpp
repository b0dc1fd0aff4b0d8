// The fourth map's level scene.
#include "scenes/Map4Level.h"

#include "scenes/Map1Level.h"
#include "scenes/Map1PlacedLevels.h"
#include "scenes/Map4Cutscenes.h"
#include "scenes/Map4Layout.h"
#include "scenes/Map4Props.h"
#include "scenes/Map4TeamMatch.h"
#include "words/SceneNames.h"

namespace scenes {

using namespace platform;

// The placed levels are the first map's, fought along the campus's teal path.
void buildMap4Level(World& w) {
    buildMapLevel(w, {buildMap4Layout, placeMap4Props, buildMap4TeamMatch, buildMap4Cutscenes, buildMap1PlacedLevels});
}

void registerMap4Level(World& world) { registerMapLevel(world, words::kMap4Scene, buildMap4Level); }

}  // namespace scenes
