// The catalogue of scenes and templates.
#include "scenes/SceneCatalog.h"

#include "scenes/DemoScene.h"
#include "scenes/PlayerTemplates.h"
#include "scenes/PlayerWeapons.h"
#include "scenes/EnemyTemplates.h"

namespace scenes {

void registerAll(platform::World& world) {
    registerDemo(world);
    registerPlayerTemplates(world);
    registerWeaponTemplates(world);
    registerEnemyTemplates(world);
}

const char* defaultScene() { return kDemoScene; }

}  // namespace scenes
