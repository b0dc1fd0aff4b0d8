// The third map's level scene.
#include "scenes/Map3Level.h"

#include "levelplay/SoloModeHandlerScript.h"
#include "platform/navigation/Navigation.h"
#include "platform/navigation/StaticGeometry.h"
#include "scenes/GamePlayData.h"
#include "scenes/Map1Props.h"
#include "scenes/Map3Layout.h"
#include "scenes/Map3Props.h"
#include "scenes/Map3TeamMatch.h"
#include "scenes/PlayerTemplates.h"
#include "words/SceneNames.h"

namespace scenes {

using namespace platform;

void buildMap3Level(World& w) {
    w.service<Navigation>().setGeometryCollector(collectStaticColliders);
    World::BuildScope scope(w);
    MapLayout map = buildMap3Layout(w);
    for (Vec3 foot : map.ladderFeet)
        if (GameObject* ladder = w.instantiate(kLadderTemplate, &map.root->transform()))
            ladder->transform().setPosition(foot);
    placeMap3Props(w, *map.root);
    buildMap3TeamMatch(w, map);

    if (!w.instantiate(kGamePlayDataTemplate)) return;
    GamePlayParts parts = findGamePlayParts(w);
    for (auto* flow : {parts.flow.get(), parts.survivalFlow.get()}) {
        if (!flow) continue;
        flow->PSpawnHolder = map.playerStarts;
        flow->SSpawnHolder = map.spawningPoints;
        flow->BombSpawnHolder = map.bombPlaces;
    }
}

void registerMap3Level(World& world) {
    if (!world.hasTemplate(kLadderTemplate)) registerPlayerTemplates(world);
    if (!world.hasTemplate(kGamePlayDataTemplate)) registerGamePlayData(world);
    if (!world.hasTemplate(kCarWreck)) registerMap1Props(world);
    world.registerScene(words::kMap3Scene, buildMap3Level);
}

}  // namespace scenes
