// The team-match manager: the two team tables built from the roster, each member's kills, the team
// scores on the HUD with the lead voice lines, and the completion screen once a team passes the
// score limit.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Text.h"
#include "teammatch/PlayerInfo.h"

namespace progress {
class MMStatsHolder;
}

namespace teammatch {

class DTMManagerScript : public platform::Behaviour {
public:
    static platform::InstanceSlot<DTMManagerScript> Instance;

private:
    platform::Ref<progress::MMStatsHolder> msh;

public:
    std::vector<PlayerInfo> teamAplayersData;
    int TeamAKills = 0;
    std::vector<PlayerInfo> teamBplayersData;
    int TeamBKills = 0;
    platform::Ref<platform::Text> teamAT;
    platform::Ref<platform::Text> teamBT;
    platform::Ref<platform::GameObject> TDMCompletaionScreen;

    // The 45th team kill ends the match.
    static constexpr int kScoreLimit = 44;

    // Kills +1 of the first entry of the table whose playerID is `id`; none: nothing.
    void IncreamntInTeamAKillsCounter(int id);
    void IncreamntInTeamBKillsCounter(int id);
    // A team scores: HUD, score limit, lead line.
    void DoIncrementInTeamAKills();
    void DoIncrementInTeamBKills();
    void EnableResultScreen();

private:
    void onAwake() override;
    void onStart() override;

    void AddKill(std::vector<PlayerInfo>& table, int id);
    void Score(int& scorer, int& other, platform::Text* label, bool teamA);
};

}  // namespace teammatch
