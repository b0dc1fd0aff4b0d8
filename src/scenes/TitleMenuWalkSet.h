// The set behind the title menu: a courtyard ring that a first-person gun-holder walks, stopping at
// nine waiting enemies, and the menus' hand pointers and tutorial marker.
#pragma once

#include <vector>

#include "platform/core/World.h"

namespace menuscene {
class MMEnemyHandlerScript;
}

namespace scenes {

// The set and the title menu's hand pointer; the menu's canvas is already built.
void buildTitleMenuWalkSet(platform::World& w);
// The start button's hand, the menus' tutorial marker and the tutorial buttons' handler.
void addTitleMenuTutorials(platform::World& w);
// The map and level hands of the play selection; its screens are already built.
void addPlaySelectionHands(platform::World& w);
// The weapon store's first-run step; its top bar is already built.
void addStoreTutorialStep(platform::World& w);

// The walker with its camera, head bob and five weapon models, standing at `at` facing `yaw`.
struct WalkSetWalker {
    platform::GameObject* root = nullptr;
    std::vector<platform::GameObject*> muzzles;
};
WalkSetWalker buildWalkSetWalker(platform::World& w, platform::Vec3 at, float yawDegrees);

// A waiting enemy built like the level's soldiers, standing at `stand` (position and rotation).
struct WalkSetEnemyLook {
    bool ragdoll = false;
    bool headshot = false;
};
menuscene::MMEnemyHandlerScript& buildWalkSetEnemy(platform::World& w, platform::GameObject& parent, std::string name,
                                                   platform::GameObject& stand, WalkSetEnemyLook look);

}  // namespace scenes
