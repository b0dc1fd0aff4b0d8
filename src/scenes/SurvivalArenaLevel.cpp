// The survival arena's level scene.
#include "scenes/SurvivalArenaLevel.h"

#include "scenes/Map1Cutscenes.h"
#include "scenes/Map1Level.h"
#include "scenes/Map1Props.h"
#include "scenes/SurvivalArenaLayout.h"
#include "words/SceneNames.h"

namespace scenes {

using namespace platform;

namespace {

// Barrels by the racks, the containers and the walkway's feet; two delivery vans inside the loading
// doors; the pick-ups just behind the player's start.
void placeArenaProps(World& w, GameObject& root) {
    placeMapProps(w, root,
                  {.barrels = {{-44, 0, -20}, {-22, 0, 16}, {8, 0, -16}, {26, 0, -6}, {44, 0, 20}, {-10, 0, 29},
                               {14, 0, 19}, {36, 0, -28}},
                   .cars = {{{-30, 0, -26}, 0.0f}, {{30, 0, -25}, 10.0f}},
                   .jeeps = {},
                   .medKit = {-4, 0.1f, -20},
                   .grenades = {4, 0.1f, -20},
                   .ammo = {0, 0.1f, -18}});
}

// The bootstrap of every level scene, with no camera flights: survival starts without an intro, and
// the arena has no boss cutscene. The helicopter hangs over the open roof.
void buildArenaBootstrap(World& w, const MapLayout& map) {
    buildMapCutscenes(w, map, {.firstIntro = {}, .secondIntro = {}, .boss = {}, .helicopter = Vec3(0.0f, 24.0f, -4.0f),
                               .treeRows = {}});
}

// The arena holds no team match and no placed levels.
void nothing(World&, const MapLayout&) {}

}  // namespace

void buildSurvivalArenaLevel(World& w) {
    buildMapLevel(w, {buildSurvivalArenaLayout, placeArenaProps, nothing, buildArenaBootstrap, nothing});
}

void registerSurvivalArenaLevel(World& world) {
    registerMapLevel(world, words::kSurvivalScene, buildSurvivalArenaLevel);
}

}  // namespace scenes
