// The level template's reward screens: the weapon-reward screen that the level manager opens after
// the solo levels that give a weapon or a mode, and the cash reward screen it leads to.
#pragma once

#include <vector>

#include "platform/core/World.h"

namespace scenes {

// The solo levels whose completion opens the weapon-reward screen.
std::vector<int> rewardLevels();
// Builds both screens on `rewardScreen`; nothing granted goes on to `missionComplete`. The victory
// banner is hidden while the reward screen is open.
void buildRewardScreens(platform::World& w, platform::GameObject& rewardScreen, platform::GameObject& missionComplete,
                        platform::GameObject& victoryBanner);

}  // namespace scenes
