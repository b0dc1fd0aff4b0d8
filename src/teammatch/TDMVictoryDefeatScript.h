// The team-match completion screen: freezes the match, lists both teams by kills, decides victory,
// defeat or draw by the team scores, pays, unlocks the next team-match level, and returns to the
// menu by its Next button or by its own count-down.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "teammatch/PlayerInfo.h"

namespace platform {
struct AsyncLoad;
}

namespace teammatch {

class DTMManagerScript;

class TDMVictoryDefeatScript : public platform::Behaviour {
public:
    using Object = platform::Ref<platform::GameObject>;
    using Label = platform::Ref<platform::Text>;
    using Picture = platform::Ref<platform::Image>;

    Picture taG;                           // the outcome badge
    std::vector<std::string> tagsSprites;  // [0] victory, [1] defeat, [2] draw
    platform::Ref<DTMManagerScript> dtmManager;
    std::vector<Object> TeamAListHolder, TeamBListHolder;
    Label teamAtotalKills, teamBtotalKills;
    Object tBtnNext;
    std::vector<PlayerInfo> TeamAPlayers, TeamBPlayers;  // the sorted lists shown
    std::vector<Label> teamAPlayersName, teamAPlayerskill, teamAPlayersDeaths;
    std::vector<Picture> TeamAPlayerFlags;
    std::vector<Label> teamBPlayersName, teamBPlayerskill, teamBPlayersDeaths;
    std::vector<Picture> TeamBPlayerFlags;
    std::vector<Object> objToDisable;  // HUD parts hidden under the screen
    Label timer;                       // the auto-continue count-down
    Object loadingScreen;

    static constexpr int kWinCoins = 5000;
    static constexpr int kDrawCoins = 3500;
    static constexpr int kLossCoins = 2500;
    static constexpr float kAutoContinueStep = 3.0f;  // real seconds per count-down step
    static constexpr float kNextButtonDelay = 5.0f;   // real seconds

    // Called by the screen's animation; shows Next at once the first time, later after 5 s.
    void TriggerAdsByID(int adsID);
    void TriggerTDMSlam() {}
    void TriggerTDMSlide() {}
    void EnableNextT();
    void BtnNextTDMMatch();

    // The members by kills, highest first; equal kills keep their table order.
    static std::vector<PlayerInfo> byKills(std::vector<PlayerInfo> table);

private:
    void onEnable() override;
    void fillRows(const std::vector<PlayerInfo>& players, const std::vector<Object>& holders,
                  const std::vector<Label>& names, const std::vector<Label>& kills, const std::vector<Label>& deaths,
                  const std::vector<Picture>& flags);
    void decideOutcome(int teamAKills, int teamBKills);
    platform::Routine AutoContinue();
    platform::Routine NextButtonLater();

    int counter = 10;
    bool leaving_ = false;
    std::shared_ptr<platform::AsyncLoad> asyncLoadLevel;
};

}  // namespace teammatch
