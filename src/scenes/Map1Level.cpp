// The first map's level scene.
#include "scenes/Map1Level.h"

#include "platform/navigation/Navigation.h"
#include "platform/navigation/StaticGeometry.h"
#include "scenes/GamePlayData.h"
#include "scenes/Map1Cutscenes.h"
#include "scenes/Map1Layout.h"
#include "scenes/Map1Props.h"
#include "scenes/Map1TeamMatch.h"
#include "scenes/Map1PlacedLevels.h"
#include "scenes/Map1Triggers.h"
#include "scenes/PlayerTemplates.h"
#include "words/SceneNames.h"

namespace scenes {

using namespace platform;

void buildMap1Level(World& w) {
    // Baked again once the scene has loaded, from the colliders built here.
    w.service<Navigation>().setGeometryCollector(collectStaticColliders);
    World::BuildScope scope(w);
    MapLayout map = buildMap1Layout(w);
    for (Vec3 foot : map.ladderFeet)
        if (GameObject* ladder = w.instantiate(kLadderTemplate, &map.root->transform()))
            ladder->transform().setPosition(foot);
    placeMap1Props(w, *map.root);
    placeMap1Triggers(w, *map.root);

    // The team spawn places; the bootstrap brings the gameplay objects in after the intro.
    buildMap1TeamMatch(w, map);
    buildMap1Cutscenes(w, map);
    buildMap1PlacedLevels(w, map);
}

void registerMap1Level(World& world) {
    if (!world.hasTemplate(kLadderTemplate)) registerPlayerTemplates(world);
    if (!world.hasTemplate(kGamePlayDataTemplate)) registerGamePlayData(world);
    registerMap1Props(world);
    registerMap1Triggers(world);
    world.registerScene(words::kMap1Scene, buildMap1Level);
}

}  // namespace scenes
