// The team-match roster screen of the play selection menu: four members per team drawn from the bot
// pool (the player in team A's second row), revealed row by row, a five-second count-down, and the
// start of the match by the count-down or the start button. The names and flags go to the holder.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "teammatch/PlayerInfo.h"

namespace progress {
class MMStatsHolder;
}

namespace teammatch {

class TDMPlayersHandlerScript : public platform::Behaviour {
public:
    using Object = platform::Ref<platform::GameObject>;
    using Label = platform::Ref<platform::Text>;

    std::vector<std::string> flages;  // the player-selectable flags
    std::string ownPlayerName;
    std::string ownPlayerFlagSprite;
    std::vector<PlayerInfo> BOTS;  // the pool of bots
    std::vector<PlayerInfo> TeamAPlayers;
    int playerInTeamA = 0;  // highest index of team A
    std::vector<PlayerInfo> TeamBPlayers;
    int playerInTeamB = 0;  // number of team B entries
    std::vector<Object> teamAPlayerDataHolder;
    std::vector<platform::Ref<platform::Image>> teamAPlayerFlags;
    std::vector<Label> teamAPlayersName, teamAPlayersKills, teamAPlayersDeaths;
    std::vector<Object> teamBPlayerDataHolder;
    std::vector<platform::Ref<platform::Image>> teamBPlayerFlags;
    std::vector<Label> teamBPlayersName, teamBPlayersKills, teamBPlayersDeaths;
    Object btnStart;
    Label countDown;
    int counter = 5;  // seconds left in the count-down

    static constexpr int kPlayerEntryID = 56;
    static constexpr float kTeamARevealSeconds = 0.7f;  // real time per row
    static constexpr float kTeamBRevealSeconds = 0.6f;

    // The start button; also the count-down's end. Loads the map once both teams are complete.
    void BtnStartOnClick();

private:
    void onEnable() override;
    void onDisable() override;
    PlayerInfo drawBot();
    platform::Routine RevealTeamA();
    platform::Routine RevealTeamB();
    platform::Routine CountDown();
    bool teamsComplete() const;

    platform::Ref<progress::MMStatsHolder> msh;
    bool started_ = false;
};

}  // namespace teammatch
