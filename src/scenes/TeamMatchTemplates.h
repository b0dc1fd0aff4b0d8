// The team match's member templates: three mates of team A (places 0, 2 and 3; the player holds 1)
// and four bots of team B (places 0 to 3), rifle soldiers whose bullets carry their shooter's place
// and pass through their own side.
#pragma once

#include <string>
#include <vector>

#include "platform/core/World.h"

namespace scenes {

inline constexpr int kTeamMatchMateIDs[] = {0, 2, 3};
inline constexpr int kTeamMatchTeamSize = 4;

// "TDMMate0", "TDMMate2", "TDMMate3" and "TDMBot0" to "TDMBot3".
std::string teamMatchMateTemplate(int companionID);
std::string teamMatchBotTemplate(int companionID);
// By place in the team: the mate list has no template at the player's place 1.
std::vector<std::string> teamMatchMateTemplates();
std::vector<std::string> teamMatchBotTemplates();

void registerTeamMatchTemplates(platform::World& world);

}  // namespace scenes
