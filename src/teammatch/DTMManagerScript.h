// The team-match manager: the two team tables with their kills and deaths, the team scores and the
// score limit, and the player's death and respawn.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"
#include "teammatch/PlayerInfo.h"

namespace progress {
class MMStatsHolder;
}

namespace teammatch {

class DTMManagerScript : public platform::Behaviour {
public:
    using Object = platform::Ref<platform::GameObject>;

    static platform::InstanceSlot<DTMManagerScript> Instance;

    Object OwnPlayer;             // the player; its controller gets the match's health
    float playerHealth = 100.0f;  // the player's health and maximum health in a match
    float healthDivider = 10.0f;  // the player's health-kit bar divider in a match
    std::vector<PlayerInfo> teamAplayersData;
    std::vector<Object> teamAPos;  // team A spawn points
    int TeamAKills = 0;
    std::vector<PlayerInfo> teamBplayersData;
    int TeamBKills = 0;
    platform::Ref<platform::Text> teamAT;
    platform::Ref<platform::Text> teamBT;
    Object TDMCompletaionScreen;

    // Kills and deaths of the first entry with that id.
    void IncreamntInTeamAKillsCounter(int id);
    void IncreamntInTeamBKillsCounter(int id);
    void IncreamntInTeamADeathsCounter(int id);
    void IncreamntInTeamBDeathsCounter(int id);
    // A point for a team; past 44 the completion screen opens 2 s later.
    void DoIncrementInTeamAKills();
    void DoIncrementInTeamBKills();
    // The player fell: team B scores and the player is back 5 s later.
    void RespawnPlayer();
    void RePosMainPlayer();
    void EnableResultScreen();

private:
    void onAwake() override;
    void onStart() override;

    platform::Ref<progress::MMStatsHolder> msh;
};

}  // namespace teammatch
