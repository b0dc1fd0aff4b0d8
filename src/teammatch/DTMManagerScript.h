// The team-match manager: the two team tables with their kills and deaths, the team scores and the
// score limit, and the player's death and respawn.
#pragma once

#include <string>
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
    std::vector<Object> objToDisable;  // switched off at start
    std::vector<Object> objToEnable;   // switched on at start
    std::vector<std::string> TDMEnemies;  // team-B bot templates by bot index, for respawns
    std::vector<PlayerInfo> teamAplayersData;
    std::vector<Object> teamAPos;  // team A spawn points
    int TeamAKills = 0;
    std::vector<PlayerInfo> teamBplayersData;
    std::vector<Object> teamBPos;  // team B spawn points
    std::vector<std::string> companionMembers;  // team-A mate templates by mate index, for respawns
    int TeamBKills = 0;
    platform::Ref<platform::Text> teamAT;
    platform::Ref<platform::Text> teamBT;
    float companionHealth = 150.0f;           // a respawned mate's health at level 0
    float companionHealthMultiplier = 5.0f;   // taken off a respawned mate per level number
    float enemyHealth = 200.0f;               // a respawned bot's health at level 0
    float enemyHealthMultiplier = 5.0f;       // added to a respawned bot per level number
    Object TDMCompletaionScreen;

    static constexpr float kRespawnDelay = 10.0f;
    static constexpr int kTeamA = 0;
    static constexpr int kTeamB = 1;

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
    // A fallen member's removal: a death for its entry and a copy of its template 10 s later.
    void SpawnTeamACompanion(int companionID);
    void SpawnTeamBCompanion(int companionID);
    platform::Routine SpawnObject(std::string obj, Object pos, int teamID, int companionID);
    void RePosMainPlayer();
    void EnableResultScreen();

private:
    void onAwake() override;
    void onStart() override;

    platform::Ref<progress::MMStatsHolder> msh;

    Object randomPoint(const std::vector<Object>& points);
    int levelNumber() const;
};

}  // namespace teammatch
