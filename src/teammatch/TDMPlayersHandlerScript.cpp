// The team-match roster screen.
#include "teammatch/TDMPlayersHandlerScript.h"

#include "menus/MMHandler.h"
#include "platform/core/World.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Sprite.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"
#include "words/SceneNames.h"

namespace teammatch {

using platform::GameObject;

namespace {

// Builds the roster of a team match and hands it on through the stats holder. onEnable draws both
// teams in full and empties the holder's lists, then starts three routines side by side: two
// reveal the rows and append each revealed member to the holder, the third counts down. The start
// button and the end of the count-down both go through BtnStartOnClick, which waits for nothing
// but refuses to start until the holder has every member. The order matters, since the routines
// read the rosters and append to lists that must already be empty.
template <class T>
T* at(const std::vector<platform::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

// Bundles one team's widget lists so that fillRow serves both teams. It holds references only, so
// the component that owns the lists must outlive it; the reveal routines keep one across their
// waits.
struct Rows {
    const std::vector<platform::Ref<GameObject>>& holders;
    const std::vector<platform::Ref<platform::Image>>& flags;
    const std::vector<platform::Ref<platform::Text>>& names;
    const std::vector<platform::Ref<platform::Text>>& kills;
    const std::vector<platform::Ref<platform::Text>>& deaths;
};

void fillRow(platform::World& w, const Rows& rows, size_t i, const PlayerInfo& entry) {
    if (auto* f = at(rows.flags, i)) f->sprite = w.service<platform::Sprites>().get(entry.playerFlagSprite);
    if (auto* l = at(rows.names, i)) l->text = entry.playerName;
    if (auto* l = at(rows.kills, i)) l->text = std::to_string(entry.playerKills);
    if (auto* l = at(rows.deaths, i)) l->text = std::to_string(entry.playerDeaths);
    if (GameObject* row = at(rows.holders, i)) row->setActive(true);
}

}  // namespace

// Returns a copy of a random pool entry and leaves the pool as it is, so one bot can be drawn more
// than once. An empty pool gives a default entry, which still fills its row and counts as a
// member.
PlayerInfo TDMPlayersHandlerScript::drawBot() {
    if (BOTS.empty()) return {};
    return BOTS[static_cast<size_t>(world().random().range(0, static_cast<int>(BOTS.size())))];
}

void TDMPlayersHandlerScript::onEnable() {
    // Outside the play selection scene only the start button is hidden; no roster is drawn and the
    // holder is left alone.
    if (world().activeSceneName() != words::kPlaySelectionScene) {
        if (GameObject* start = btnStart.get()) start->setActive(false);
        return;
    }
    started_ = false;
    TeamAPlayers.clear();
    TeamBPlayers.clear();
    const int flag = platform::prefs().getInt(progress::keys::SelectedFlagID);
    // The saved flag number is checked at both ends before it is used as an index, as it may be
    // negative or beyond the list.
    ownPlayerFlagSprite = flag >= 0 && static_cast<size_t>(flag) < flages.size() ? flages[static_cast<size_t>(flag)] : "";
    ownPlayerName = platform::prefs().getString(progress::keys::PlayerName);
    playerInTeamA = 3;
    playerInTeamB = 4;
    // playerInTeamA is the highest index, hence <=: i runs from 0 to 3 and gives four members,
    // with the player at index 1. playerInTeamB is a count, so its loop uses <.
    for (int i = 0; i <= playerInTeamA; ++i) {
        if (i == 1) {
            PlayerInfo own;
            own.FillInfo(kPlayerEntryID, ownPlayerName, ownPlayerFlagSprite, 0, 0);
            TeamAPlayers.push_back(own);
        } else {
            TeamAPlayers.push_back(drawBot());
        }
    }
    for (int j = 0; j < playerInTeamB; ++j) TeamBPlayers.push_back(drawBot());
    for (const platform::Ref<GameObject>& row : teamAPlayerDataHolder)
        if (GameObject* r = row.get()) r->setActive(false);
    for (const platform::Ref<GameObject>& row : teamBPlayerDataHolder)
        if (GameObject* r = row.get()) r->setActive(false);
    if (GameObject* start = btnStart.get()) start->setActive(false);
    msh = progress::MMStatsHolder::Instance.get();
    // A screen opened again starts from empty lists, never adding a second roster to the first.
    if (progress::MMStatsHolder* holder = msh.get()) {
        holder->TeamANames.clear();
        holder->TeamAFlagSprites.clear();
        holder->TeamBNames.clear();
        holder->TeamBFlagSprites.clear();
    }
    startRoutine(RevealTeamA());
    startRoutine(RevealTeamB());
    startRoutine(CountDown());
}

// Keeps a closed screen from revealing more rows or starting the match when its count-down would
// have ended.
void TDMPlayersHandlerScript::onDisable() { stopAllRoutines(); }

platform::Routine TDMPlayersHandlerScript::RevealTeamA() {
    const Rows rows{teamAPlayerDataHolder, teamAPlayerFlags, teamAPlayersName, teamAPlayersKills, teamAPlayersDeaths};
    for (int i = 0; i <= playerInTeamA && static_cast<size_t>(i) < TeamAPlayers.size(); ++i) {
        co_await platform::waitRealSeconds(kTeamARevealSeconds);
        const PlayerInfo& entry = TeamAPlayers[static_cast<size_t>(i)];
        fillRow(world(), rows, static_cast<size_t>(i), entry);
        if (progress::MMStatsHolder* holder = msh.get()) {
            holder->TeamANames.push_back(entry.playerName);
            holder->TeamAFlagSprites.push_back(entry.playerFlagSprite);
        }
    }
}

platform::Routine TDMPlayersHandlerScript::RevealTeamB() {
    const Rows rows{teamBPlayerDataHolder, teamBPlayerFlags, teamBPlayersName, teamBPlayersKills, teamBPlayersDeaths};
    for (int i = 0; i < playerInTeamB && static_cast<size_t>(i) < TeamBPlayers.size(); ++i) {
        co_await platform::waitRealSeconds(kTeamBRevealSeconds);
        const PlayerInfo& entry = TeamBPlayers[static_cast<size_t>(i)];
        fillRow(world(), rows, static_cast<size_t>(i), entry);
        if (progress::MMStatsHolder* holder = msh.get()) {
            holder->TeamBNames.push_back(entry.playerName);
            holder->TeamBFlagSprites.push_back(entry.playerFlagSprite);
        }
    }
    // Team B is done after 4 x 0.6 = 2.4 s, team A only after 4 x 0.7 = 2.8 s, so the button can
    // appear before team A is complete. A press in that gap is turned down by teamsComplete.
    if (GameObject* start = btnStart.get()) start->setActive(true);
}

// With counter at 5, the label shows 5 to 1 at seconds 1 to 5 and the start is tried at second 6,
// well after the last row at normal game speed.
platform::Routine TDMPlayersHandlerScript::CountDown() {
    co_await platform::waitSeconds(1.0);
    while (counter > 0) {
        if (auto* label = countDown.get()) label->text = std::to_string(counter) + " Sec.";
        counter -= 1;
        co_await platform::waitSeconds(1.0);
    }
    BtnStartOnClick();
}

bool TDMPlayersHandlerScript::teamsComplete() const {
    const progress::MMStatsHolder* holder = msh.get();
    // The + 1 turns team A's highest index into a size: 3 + 1 = 4 names, against playerInTeamB = 4
    // as it stands.
    return holder && holder->TeamANames.size() == static_cast<size_t>(playerInTeamA + 1) &&
           holder->TeamBNames.size() == static_cast<size_t>(playerInTeamB);
}

void TDMPlayersHandlerScript::BtnStartOnClick() {
    // One match: the button and the count-down's end start it once between them, and only once
    // both teams are in the holder.
    if (started_ || !teamsComplete()) return;
    started_ = true;
    if (menus::MMHandler* menu = menus::MMHandler::instance.get()) menu->TriggerGameplay();
}

}  // namespace teammatch
