// The team-match completion screen.
#include "teammatch/TDMVictoryDefeatScript.h"

#include <algorithm>

#include "audio/SoundHandlerScript.h"
#include "levelplay/GameManagerScript.h"
#include "levelplay/UIManagerScript.h"
#include "menus/LoadingRoutine.h"
#include "platform/core/World.h"
#include "platform/services/Analytics.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Sprite.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"
#include "teammatch/DTMManagerScript.h"
#include "words/SceneNames.h"

namespace teammatch {

namespace keys = progress::keys;
using platform::GameObject;

namespace {

// Closes a team match and leads back to the menu. onEnable freezes game time, copies and sorts
// both teams' tables, fills the rows and passes the team scores to decideOutcome, which shows the
// badge, pays the coins and may open the next level. Two ways out then run in real time: the Next
// button, shown by TriggerAdsByID, and AutoContinue. Both end in BtnNextTDMMatch, where leaving_
// lets only the first one load the menu scene.
template <class T>
T* at(const std::vector<platform::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

// Takes the table by value, so the match's own table keeps its order, in which members are found
// by index. Kills of 3, 5, 3 come out as 5, 3, 3, with the earlier 3 still ahead of the later one.
std::vector<PlayerInfo> TDMVictoryDefeatScript::byKills(std::vector<PlayerInfo> table) {
    std::stable_sort(table.begin(), table.end(),
                     [](const PlayerInfo& a, const PlayerInfo& b) { return a.playerKills > b.playerKills; });
    return table;
}

void TDMVictoryDefeatScript::onEnable() {
    platform::PreferenceStore& store = platform::prefs();
    // Kept as a running count: each opening of the screen adds one.
    store.setInt(keys::isTDMPlayed, store.getInt(keys::isTDMPlayed) + 1);
    world().time().setTimeScale(0.0f);
    if (auto* ui = levelplay::UIManagerScript::Insatnce.get()) ui->isGamePause = true;
    // A manager already set on the component wins over the shared instance. With neither, both
    // lists are empty and both scores are 0.
    if (!dtmManager) dtmManager = DTMManagerScript::Instance.get();
    DTMManagerScript* match = dtmManager.get();
    TeamAPlayers = match ? byKills(match->teamAplayersData) : std::vector<PlayerInfo>{};
    TeamBPlayers = match ? byKills(match->teamBplayersData) : std::vector<PlayerInfo>{};
    counter = 10;
    if (auto* label = timer.get()) label->text = std::to_string(counter) + " Sec.";
    fillRows(TeamAPlayers, TeamAListHolder, teamAPlayersName, teamAPlayerskill, teamAPlayersDeaths, TeamAPlayerFlags);
    fillRows(TeamBPlayers, TeamBListHolder, teamBPlayersName, teamBPlayerskill, teamBPlayersDeaths, TeamBPlayerFlags);
    for (const Object& o : objToDisable)
        if (GameObject* g = o.get()) g->setActive(false);
    const int a = match ? match->TeamAKills : 0, b = match ? match->TeamBKills : 0;
    if (auto* label = teamAtotalKills.get()) label->text = std::to_string(a);
    if (auto* label = teamBtotalKills.get()) label->text = std::to_string(b);
    decideOutcome(a, b);
    startRoutine(AutoContinue());
    const progress::MMStatsHolder* holder = progress::MMStatsHolder::Instance.get();
    const int level = holder ? holder->selectedLevelID : 0;
    world().service<platform::Analytics>().progressionEvent(platform::ProgressionStatus::Start,
                                                            "Level " + std::to_string(level) + " TDM Complete");
    // Nothing here plays the screen's animation, so its reveal call comes as the screen opens.
    TriggerAdsByID(0);
}

// The row number is the member's rank in the sorted list. The widget lists may differ in length:
// at gives null past the end or for an empty reference, and only that cell is skipped.
void TDMVictoryDefeatScript::fillRows(const std::vector<PlayerInfo>& players, const std::vector<Object>& holders,
                                      const std::vector<Label>& names, const std::vector<Label>& kills,
                                      const std::vector<Label>& deaths, const std::vector<Picture>& flags) {
    for (size_t i = 0; i < players.size(); ++i) {
        const PlayerInfo& p = players[i];
        if (GameObject* row = at(holders, i)) row->setActive(true);
        if (auto* l = at(names, i)) l->text = p.playerName;
        if (auto* l = at(kills, i)) l->text = std::to_string(p.playerKills);
        if (auto* l = at(deaths, i)) l->text = std::to_string(p.playerDeaths);
        if (auto* f = at(flags, i)) f->sprite = world().service<platform::Sprites>().get(p.playerFlagSprite);
    }
}

// Compares the team totals, not the sums of the rows shown. A missing sound director or badge
// image skips just that effect; the coins are still paid.
void TDMVictoryDefeatScript::decideOutcome(int teamAKills, int teamBKills) {
    platform::PreferenceStore& store = platform::prefs();
    auto* director = audio::SoundHandlerScript::Insatnce.get();
    auto badge = [&](size_t i) {
        if (auto* image = taG.get(); image && i < tagsSprites.size())
            image->sprite = world().service<platform::Sprites>().get(tagsSprites[i]);
    };
    // Adds to the saved balance instead of replacing it: 1000 coins become 6000 after a win.
    auto pay = [&](int coins) { store.setInt(keys::haveCoins, store.getInt(keys::haveCoins) + coins); };
    // The next level opens only from the ladder's own level: a replay unlocks nothing.
    auto unlock = [&] {
        // With a saved count of 2, finishing level 2 stores 3, while finishing level 1 again
        // leaves it at 2. Without a holder the level is taken as 0.
        const progress::MMStatsHolder* holder = progress::MMStatsHolder::Instance.get();
        const int level = holder ? holder->selectedLevelID : 0;
        if (store.getInt(keys::TDMLevelCount) == level) store.setInt(keys::TDMLevelCount, level + 1);
    };
    if (teamAKills > teamBKills) {
        world().log().info("you Win!");
        if (director) director->TriggerWinLoss(0);
        badge(0);
        pay(kWinCoins);
        unlock();
    } else if (teamAKills < teamBKills) {
        badge(1);
        if (director) director->TriggerWinLoss(1);
        pay(kLossCoins);
        world().log().info("you Lose!");
    } else {
        // A draw shares the victory's sound index and also unlocks the next level, but has its own
        // badge and pay.
        if (director) director->TriggerWinLoss(0);
        badge(2);
        world().log().info("you Draw!");
        pay(kDrawCoins);
        unlock();
    }
}

// Ten steps of 3 real seconds each, so the screen leaves by itself after about 30 s, although the
// label drops by one per step. Game-time waits would not advance here, as onEnable set the time
// scale to 0.
platform::Routine TDMVictoryDefeatScript::AutoContinue() {
    while (true) {
        co_await platform::waitRealSeconds(kAutoContinueStep);
        counter -= 1;
        if (auto* label = timer.get()) label->text = std::to_string(counter) + " Sec";
        if (counter <= 0) {
            BtnNextTDMMatch();
            co_return;
        }
    }
}

void TDMVictoryDefeatScript::TriggerAdsByID(int /*adsID*/) {
    platform::PreferenceStore& store = platform::prefs();
    // The saved mark is 0 until the first completion screen, which shows Next at once and sets it;
    // later screens, also after a restart, take the delayed branch.
    if (store.getInt(keys::tdmBtnNext) == 0) {
        EnableNextT();
        store.setInt(keys::tdmBtnNext, 1);
    } else {
        // Real time: the match is frozen under this screen.
        startRoutine(NextButtonLater());
    }
}

platform::Routine TDMVictoryDefeatScript::NextButtonLater() {
    co_await platform::waitRealSeconds(kNextButtonDelay);
    EnableNextT();
}

void TDMVictoryDefeatScript::EnableNextT() {
    if (GameObject* next = tBtnNext.get()) next->setActive(true);
}

void TDMVictoryDefeatScript::BtnNextTDMMatch() {
    // The button and the count-down leave once between them.
    if (leaving_) return;
    leaving_ = true;
    if (auto* gm = levelplay::GameManagerScript::Instance.get()) gm->TriggerAds(4);
    // Set before the load begins, so the mark is already in the holder when the menu scene comes
    // up.
    if (auto* holder = progress::MMStatsHolder::Instance.get()) holder->isTDMBack = true;
    startRoutine(menus::LoadLevel(loadingScreen, words::kPlaySelectionScene, asyncLoadLevel));
}

}  // namespace teammatch
