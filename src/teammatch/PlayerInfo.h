// One entry of a team-match roster: who it is, the flag shown beside the name, and the match's kills
// and deaths.
#pragma once

#include <string>
#include <utility>

namespace teammatch {

struct PlayerInfo {
    int playerID = 0;  // in a level, the entry's position in its team list
    std::string playerName;
    std::string playerFlagSprite;
    int playerKills = 0;
    int playerDeaths = 0;

    PlayerInfo() = default;
    PlayerInfo(int playerID, std::string playerName, std::string playerFlagSprite)
        : playerID(playerID), playerName(std::move(playerName)), playerFlagSprite(std::move(playerFlagSprite)) {}

    void FillInfo(int id, std::string name, std::string flag, int kills, int deaths) {
        playerID = id;
        playerName = std::move(name);
        playerFlagSprite = std::move(flag);
        playerKills = kills;
        playerDeaths = deaths;
    }
};

}  // namespace teammatch
