// The fourth map's level scene.
#include "scenes/Map4Level.h"

#include "platform/navigation/Navigation.h"
#include "platform/navigation/StaticGeometry.h"
#include "scenes/GamePlayData.h"
#include "scenes/Map1PlacedLevels.h"
#include "scenes/Map1Props.h"
#include "scenes/Map4Cutscenes.h"
#include "scenes/Map4Layout.h"
#include "scenes/Map4Props.h"
#include "scenes/Map4TeamMatch.h"
#include "scenes/PlayerTemplates.h"
#include "words/SceneNames.h"

namespace scenes {

using namespace platform;

void buildMap4Level(World& w) {
    // Baked again once the scene has loaded, from the colliders built here.
    w.service<Navigation>().setGeometryCollector(collectStaticColliders);
    World::BuildScope scope(w);
    MapLayout map = buildMap4Layout(w);
    for (Vec3 foot : map.ladderFeet)
        if (GameObject* ladder = w.instantiate(kLadderTemplate, &map.root->transform()))
            ladder->transform().setPosition(foot);
    placeMap4Props(w, *map.root);

    // The team spawn places; the bootstrap brings the gameplay objects in after the intro. The placed
    // levels are the first map's, fought along the campus's teal path.
    buildMap4TeamMatch(w, map);
    buildMap4Cutscenes(w, map);
    buildMap1PlacedLevels(w, map);
}

void registerMap4Level(World& world) {
    if (!world.hasTemplate(kLadderTemplate)) registerPlayerTemplates(world);
    if (!world.hasTemplate(kGamePlayDataTemplate)) registerGamePlayData(world);
    if (!world.hasTemplate(kCarWreck)) registerMap1Props(world);
    world.registerScene(words::kMap4Scene, buildMap4Level);
}

}  // namespace scenes
