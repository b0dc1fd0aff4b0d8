// The team match's authored roster pool: the bots' names, flags and shown records, and the flags a
// player may carry.
#pragma once

#include <string>
#include <vector>

#include "teammatch/PlayerInfo.h"

namespace progress {
class MMStatsHolder;
}

namespace scenes {

const std::vector<teammatch::PlayerInfo>& teamMatchBots();
const std::vector<std::string>& teamMatchFlags();

// A started match without the menu's roster screen (the direct start): the holder gets four names
// and flags per team drawn from the pool, the stored player's name in team A's second place.
void drawDirectStartRoster(progress::MMStatsHolder& holder);

}  // namespace scenes
