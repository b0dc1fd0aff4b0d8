// The second map's level scene.
#include "scenes/Map2Level.h"

#include "platform/navigation/Navigation.h"
#include "platform/navigation/StaticGeometry.h"
#include "scenes/GamePlayData.h"
#include "scenes/Map1Props.h"
#include "scenes/Map2Cutscenes.h"
#include "scenes/Map2Layout.h"
#include "scenes/Map2Props.h"
#include "scenes/Map2TeamMatch.h"
#include "scenes/PlayerTemplates.h"
#include "words/SceneNames.h"

namespace scenes {

using namespace platform;

void buildMap2Level(World& w) {
    w.service<Navigation>().setGeometryCollector(collectStaticColliders);
    World::BuildScope scope(w);
    MapLayout map = buildMap2Layout(w);
    for (Vec3 foot : map.ladderFeet)
        if (GameObject* ladder = w.instantiate(kLadderTemplate, &map.root->transform()))
            ladder->transform().setPosition(foot);
    placeMap2Props(w, *map.root);

    // The team spawn places; the bootstrap brings the gameplay objects in after the intro.
    buildMap2TeamMatch(w, map);
    buildMap2Cutscenes(w, map);
    buildMap2PlacedLevels(w, map);
}

void registerMap2Level(World& world) {
    if (!world.hasTemplate(kLadderTemplate)) registerPlayerTemplates(world);
    if (!world.hasTemplate(kGamePlayDataTemplate)) registerGamePlayData(world);
    if (!world.hasTemplate(kCarWreck)) registerMap1Props(world);
    world.registerScene(words::kMap2Scene, buildMap2Level);
}

}  // namespace scenes
