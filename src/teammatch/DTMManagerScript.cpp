// The team-match manager.
#include "teammatch/DTMManagerScript.h"

#include <string>

#include "audio/SoundHandlerScript.h"
#include "levelplay/GameManagerScript.h"
#include "levelplay/UIManagerScript.h"
#include "platform/services/PreferenceStore.h"
#include "platform/core/World.h"
#include "player/playercontroller.h"
#include "player/raycastfire.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"
#include "words/Tags.h"

namespace teammatch {

using platform::GameObject;

platform::InstanceSlot<DTMManagerScript> DTMManagerScript::Instance;

namespace {

void count(std::vector<PlayerInfo>& table, int id, int PlayerInfo::*field) {
    for (PlayerInfo& entry : table)
        if (entry.playerID == id) {
            entry.*field += 1;
            return;
        }
}

}  // namespace

void DTMManagerScript::onAwake() { Instance.take(this); }

void DTMManagerScript::onStart() {
    // The tables come from the roster that the menu left in the holder.
    platform::prefs().setInt(progress::keys::isTDMT, 1);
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

void DTMManagerScript::IncreamntInTeamAKillsCounter(int id) { count(teamAplayersData, id, &PlayerInfo::playerKills); }
void DTMManagerScript::IncreamntInTeamBKillsCounter(int id) { count(teamBplayersData, id, &PlayerInfo::playerKills); }
void DTMManagerScript::IncreamntInTeamADeathsCounter(int id) { count(teamAplayersData, id, &PlayerInfo::playerDeaths); }
void DTMManagerScript::IncreamntInTeamBDeathsCounter(int id) { count(teamBplayersData, id, &PlayerInfo::playerDeaths); }

void DTMManagerScript::DoIncrementInTeamAKills() {
    const int oldA = TeamAKills, oldB = TeamBKills;
    TeamAKills += 1;
    if (auto* label = teamAT.get()) label->text = std::to_string(TeamAKills);
    if (TeamAKills > 44) invoke(&DTMManagerScript::EnableResultScreen, 2.0f);
    if (oldA == oldB)
        if (auto* director = audio::SoundHandlerScript::Insatnce.get()) director->TriggerTakingLeadVO();
}

void DTMManagerScript::DoIncrementInTeamBKills() {
    const int oldA = TeamAKills, oldB = TeamBKills;
    TeamBKills += 1;
    if (auto* label = teamBT.get()) label->text = std::to_string(TeamBKills);
    if (TeamBKills > 44) invoke(&DTMManagerScript::EnableResultScreen, 2.0f);
    if (oldB == oldA)
        if (auto* director = audio::SoundHandlerScript::Insatnce.get()) director->TriggerLosingLeadVO();
}

void DTMManagerScript::RespawnPlayer() {
    DoIncrementInTeamBKills();
    invoke(&DTMManagerScript::RePosMainPlayer, 5.0f);
}

void DTMManagerScript::RePosMainPlayer() {
    if (GameObject* corpse = world().findWithTag(words::kDeadPlayerTag)) world().destroy(*corpse);
    if (GameObject* own = OwnPlayer.get())
        if (auto* pc = own->getComponent<player::playercontroller>()) {
            pc->hitpoints = pc->maxhitpoints = playerHealth;
            pc->playerHealthDiveder = healthDivider;
        }
    if (auto* ui = levelplay::UIManagerScript::Insatnce.get()) ui->ToSetTDMPlayerUI(true);
    if (auto* gm = levelplay::GameManagerScript::Instance.get()) {
        if (!teamAPos.empty()) {
            const Object& point = teamAPos[static_cast<size_t>(world().random().range(0, static_cast<int>(teamAPos.size())))];
            if (GameObject* p = point.get()) gm->ResetPlayerFPSPosition(&p->transform());
        }
        gm->SwitchToFPSController();
    }
    if (auto* director = world().findObjectOfType<audio::SoundHandlerScript>()) director->letsGoVOPlay();
}

void DTMManagerScript::EnableResultScreen() {
    if (GameObject* screen = TDMCompletaionScreen.get()) screen->setActive(true);
}

}  // namespace teammatch
