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
    // The first map's props come with its scripted pieces: the radar dish, the board and the extraction.
    auto propsAndTriggers = [](World& world, GameObject& root) {
        placeMap1Props(world, root);
        placeMap1Triggers(world, root);
    };
    buildMapLevel(w, {buildMap1Layout, propsAndTriggers, buildMap1TeamMatch, buildMap1Cutscenes, buildMap1PlacedLevels});
}

void buildMapLevel(World& w, const MapLevelParts& parts) {
    // Baked again once the scene has loaded, from the colliders built here.
    w.service<Navigation>().setGeometryCollector(collectStaticColliders);
    World::BuildScope scope(w);
    MapLayout map = parts.layout(w);
    for (Vec3 foot : map.ladderFeet)
        if (GameObject* ladder = w.instantiate(kLadderTemplate, &map.root->transform()))
            ladder->transform().setPosition(foot);
    parts.props(w, *map.root);

    // The team spawn places; the bootstrap brings the gameplay objects in after the intro.
    parts.teamMatch(w, map);
    parts.cutscenes(w, map);
    parts.placedLevels(w, map);
}

void registerMapLevel(World& world, const char* scene, void (*build)(World&)) {
    if (!world.hasTemplate(kLadderTemplate)) registerPlayerTemplates(world);
    if (!world.hasTemplate(kGamePlayDataTemplate)) registerGamePlayData(world);
    if (!world.hasTemplate(kCarWreck)) registerMap1Props(world);
    world.registerScene(scene, build);
}

void registerMap1Level(World& world) {
    registerMapLevel(world, words::kMap1Scene, buildMap1Level);
    registerMap1Triggers(world);
}

}  // namespace scenes
