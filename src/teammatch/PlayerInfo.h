// One team-match roster entry: who the member is and what it did in the current match.
#pragma once

#include <string>

namespace teammatch {

struct PlayerInfo {
    int playerID = 0;              // in a level: the entry's position in its team list
    std::string playerName;
    std::string playerFlagSprite;  // picture name of the member's flag
    int playerKills = 0;
    int playerDeaths = 0;

    PlayerInfo() = default;
    PlayerInfo(int playerID, std::string playerName, std::string playerFlagSprite)
        : playerID(playerID), playerName(std::move(playerName)), playerFlagSprite(std::move(playerFlagSprite)) {}

    void FillInfo(int _playerID, std::string _playerName, std::string _playerFlagSprite, int _playerKills,
                  int _playerDeaths) {
        playerID = _playerID;
        playerName = std::move(_playerName);
        playerFlagSprite = std::move(_playerFlagSprite);
        playerKills = _playerKills;
        playerDeaths = _playerDeaths;
    }
};

}  // namespace teammatch
