// The catalogue of scenes and templates.
#include "scenes/SceneCatalog.h"

#include "scenes/BombTemplate.h"
#include "scenes/DemoScene.h"
#include "scenes/GamePlayData.h"
#include "scenes/Map1Level.h"
#include "scenes/Map2Level.h"
#include "scenes/Map3Level.h"
#include "scenes/Map4Level.h"
#include "scenes/MenuScenes.h"
#include "scenes/PlayerTemplates.h"
#include "scenes/TeamMatchTemplates.h"
#include "scenes/PlayerWeapons.h"
#include "scenes/DroidTemplates.h"
#include "scenes/EnemyTemplates.h"
#include "scenes/ExplosionTemplates.h"
#include "scenes/StandInEnemies.h"
#include "scenes/SurvivalArenaLevel.h"
#include "scenes/TutorialScene.h"
#include "words/SceneNames.h"

namespace scenes {

// Has to run before a scene or template is asked for by name. The order matters wherever a
// registration looks at what is already there, so keep the calls in sequence unless both sides
// have been checked.
void registerAll(platform::World& world) {
    registerDemo(world);
    registerPlayerTemplates(world);
    registerWeaponTemplates(world);
    registerEnemyTemplates(world);
    registerTeamMatchTemplates(world);
    registerDroidTemplates(world);
    registerExplosionTemplates(world);
    registerStandInEnemies(world);
    registerBombTemplate(world);
    registerGamePlayData(world);
    registerMap1Level(world);
    registerMap4Level(world);
    registerTutorialScene(world);
    registerMap2Level(world);
    registerMap3Level(world);
    registerSurvivalArenaLevel(world);
    registerStartUpScene(world);
    registerTitleMenu(world);
    registerPlaySelection(world);
    registerWeaponStore(world);
}

// This name must be one that registerAll registers; registerStartUpScene supplies it.
const char* defaultScene() { return words::kStartUpScene; }

}  // namespace scenes
