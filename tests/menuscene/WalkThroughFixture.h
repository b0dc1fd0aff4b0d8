// The title menu's walk-through as the real "MM" scene builds it: the walker, its director and
// weapons, the stops of the route and their enemies, found by name.
#pragma once

#include <string>

#include "menus/MenuFixture.h"
#include "menuscene/MMActionManagerScript.h"
#include "menuscene/MMEnemyHandlerScript.h"
#include "menuscene/MMPlayerActionTriggererScript.h"
#include "menuscene/MMPlayerWeaponHandler.h"
#include "platform/navigation/NavMeshAgent.h"
#include "words/SceneNames.h"

namespace walktesting {

struct WalkThrough : menutesting::MenuScenes {
    void SetUp() override {
        MenuScenes::SetUp();
        load(words::kTitleMenuScene);
    }

    platform::GameObject& walker() { return *t.world.find("MMWalker"); }
    platform::NavMeshAgent& agent() { return *walker().getComponent<platform::NavMeshAgent>(); }
    menuscene::MMActionManagerScript& director() { return *menuscene::MMActionManagerScript::Instance.get(); }
    menuscene::MMPlayerWeaponHandler& weapons() { return *walker().getComponent<menuscene::MMPlayerWeaponHandler>(); }
    // The route's objects, shown or not.
    platform::GameObject& setObject(const std::string& path) {
        return t.world.find("MMWalkSet")->transform().find(path)->gameObject();
    }
    menuscene::MMPlayerActionTriggererScript& stop(int n) {
        return *setObject("Route/Stop" + std::to_string(n)).getComponent<menuscene::MMPlayerActionTriggererScript>();
    }
    menuscene::MMEnemyHandlerScript& enemy(int n) {
        return *setObject("MMEnemy" + std::to_string(n)).getComponent<menuscene::MMEnemyHandlerScript>();
    }
    platform::GameObject& weaponModel(const char* name) { return walker().transform().find(std::string("Head/Weapons/") + name)->gameObject(); }

    // Runs until `done`, at most `seconds` of game time; false when it never came.
    bool within(double seconds, const std::function<bool()>& done) {
        return t.until(done, static_cast<int>(seconds / t.frameTime));
    }
    // Runs until the n-th enemy of the lap has fallen and the walker walks again.
    bool fallen(int enemies, double seconds = 120.0) {
        return within(seconds, [&] { return director().rotatePointID >= enemies && !agent().isStopped(); });
    }
};

}  // namespace walktesting
