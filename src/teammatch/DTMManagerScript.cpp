// The team-match manager.
#include "teammatch/DTMManagerScript.h"

#include <string>

#include "audio/SoundHandlerScript.h"
#include "platform/AIController.h"
#include "platform/PreferenceStore.h"
#include "platform/World.h"
#include "player/raycastfire.h"
#include "progress/MMStatsHolder.h"

namespace teammatch {

platform::InstanceSlot<DTMManagerScript> DTMManagerScript::Instance;

namespace {

bool matchRunning(platform::World& w) { return w.findObjectOfType<DTMManagerScript>() != nullptr; }

// Where a team match runs, the director plays its team lines, and a fallen soldier's whole object goes
// a second after its death, so that its removal brings its respawn.
const bool kTeamMatchKnown = [] {
    audio::SoundHandlerScript::teamMatchPresent = matchRunning;
    platform::AIController::wholeSoldierRemoval = matchRunning;
    return true;
}();

audio::SoundHandlerScript* director() {
    if (auto* d = audio::SoundHandlerScript::Insatnce.get()) return d;
    return platform::findObjectOfType<audio::SoundHandlerScript>();
}

}  // namespace

void DTMManagerScript::onAwake() { Instance.take(this); }

void DTMManagerScript::onStart() {
    // The tables come from the roster that the menu left in the holder.
    platform::prefs().setInt("isTDMT", 1);
    msh = progress::MMStatsHolder::Instance.get();
    world().time().setTimeScale(1.0f);
    if (progress::MMStatsHolder* holder = msh.get()) {
        for (size_t i = 0; i < holder->TeamANames.size(); ++i)
            teamAplayersData.emplace_back(static_cast<int>(i), holder->TeamANames[i],
                                          i < holder->TeamAFlagSprites.size() ? holder->TeamAFlagSprites[i] : "");
    }
    if (auto* shots = world().findObjectOfType<player::raycastfire>()) shots->playerID = 1;
    if (progress::MMStatsHolder* holder = msh.get()) {
        for (size_t i = 0; i < holder->TeamBNames.size(); ++i)
            teamBplayersData.emplace_back(static_cast<int>(i), holder->TeamBNames[i],
                                          i < holder->TeamBFlagSprites.size() ? holder->TeamBFlagSprites[i] : "");
    }
}

void DTMManagerScript::AddKill(std::vector<PlayerInfo>& table, int id) {
    for (PlayerInfo& p : table) {
        if (p.playerID != id) continue;
        p.playerKills += 1;
        return;
    }
}

void DTMManagerScript::IncreamntInTeamAKillsCounter(int id) { AddKill(teamAplayersData, id); }
void DTMManagerScript::IncreamntInTeamBKillsCounter(int id) { AddKill(teamBplayersData, id); }

void DTMManagerScript::Score(int& scorer, int& other, platform::Text* label, bool teamA) {
    const int oldScorer = scorer, oldOther = other;
    scorer += 1;
    if (label) label->text = std::to_string(scorer);
    if (scorer > kScoreLimit) invoke(&DTMManagerScript::EnableResultScreen, 2.0f);
    // A kill that breaks a tie: team A takes the lead, or loses it to team B.
    if (oldScorer == oldOther) {
        if (auto* d = director()) teamA ? d->TriggerTakingLeadVO() : d->TriggerLosingLeadVO();
    }
}

void DTMManagerScript::DoIncrementInTeamAKills() { Score(TeamAKills, TeamBKills, teamAT.get(), true); }
void DTMManagerScript::DoIncrementInTeamBKills() { Score(TeamBKills, TeamAKills, teamBT.get(), false); }

void DTMManagerScript::EnableResultScreen() {
    if (platform::GameObject* screen = TDMCompletaionScreen.get()) screen->setActive(true);
}

}  // namespace teammatch
