// The "GamePlayData" template: everything a level scene adds to its map to be played. The level
// manager with its clock, the play HUD and the touch controls, the three in-level screens, the solo
// flow, the player with its weapons, and the enemy template lists.
#pragma once

#include <vector>

#include "platform/core/World.h"

namespace levelplay {
class GameManagerScript;
class SoloModeHandlerScript;
class UIManagerScript;
class Timer;
}
namespace menus {
class MissionCompleteHandlerScript;
class MissionFailedHandlerScript;
}

namespace scenes {

inline constexpr const char* kGamePlayDataTemplate = "GamePlayData";

// The parts of a built "GamePlayData" a level scene wires to its map, and tests read.
struct GamePlayParts {
    platform::GameObject* root = nullptr;
    platform::Ref<levelplay::GameManagerScript> gm;
    platform::Ref<levelplay::Timer> clock;
    platform::Ref<levelplay::UIManagerScript> ui;
    platform::Ref<levelplay::SoloModeHandlerScript> flow;
    platform::Ref<levelplay::SoloModeHandlerScript> survivalFlow;  // the survival instance, woken in survival
    platform::Ref<menus::MissionCompleteHandlerScript> complete;
    platform::Ref<menus::MissionFailedHandlerScript> failed;
    platform::Ref<platform::GameObject> player, camera, hud, touchControls;
    std::vector<platform::Ref<platform::GameObject>> screens;  // pause, mission complete, mission failed
};

// Builds a copy under its template's copy name. Call inside a build scope, wire the map's points
// into `flow` before the scope ends (the level starts when the hooks run).
GamePlayParts buildGamePlayData(platform::World& world);

// Finds the parts of the copy in the loaded scene (empty refs when there is none).
GamePlayParts findGamePlayParts(platform::World& world);

void registerGamePlayData(platform::World& world);

}  // namespace scenes
