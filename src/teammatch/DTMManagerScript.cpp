// The team-match manager.
#include "teammatch/DTMManagerScript.h"

#include <string>

#include "audio/SoundHandlerScript.h"
#include "levelplay/GameManagerScript.h"
#include "levelplay/UIManagerScript.h"
#include "opponents/HealthScript.h"
#include "ads/AdsManager.h"
#include "teammatch/PlayerCompanionHandlerScript.h"
#include "teammatch/TDMGamePlayHnadlerScript.h"
#include "teammatch/TDM_EnemyController.h"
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

// The member pointer picks the counter to raise, so one loop serves kills and deaths in both
// tables. An id without an entry changes nothing.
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
    // The reference is kept because levelNumber() reads the selected level from it at each
    // respawn, long after the tables are filled.
    msh = progress::MMStatsHolder::Instance.get();
    world().time().setTimeScale(1.0f);
    // Without a holder both tables stay empty, and the kill and death counters then find no entry
    // to raise.
    if (progress::MMStatsHolder* holder = msh.get()) {
        // The position becomes playerID, so searching by id and indexing by companionID reach the
        // same entry. The flag list may be shorter than the name list; a member beyond its end
        // gets an empty flag name.
        for (size_t i = 0; i < holder->TeamANames.size(); ++i)
            teamAplayersData.emplace_back(static_cast<int>(i), holder->TeamANames[i],
                                          i < holder->TeamAFlagSprites.size() ? holder->TeamAFlagSprites[i] : "");
    }
    // The player holds place 1 in team A, so its shots carry the id of the second roster entry.
    if (auto* shots = world().findObjectOfType<player::raycastfire>()) shots->playerID = 1;
    if (progress::MMStatsHolder* holder = msh.get()) {
        for (size_t i = 0; i < holder->TeamBNames.size(); ++i)
            teamBplayersData.emplace_back(static_cast<int>(i), holder->TeamBNames[i],
                                          i < holder->TeamBFlagSprites.size() ? holder->TeamBFlagSprites[i] : "");
    }
    // The map's spawn points replace the lists set on this component; without a map handler those
    // lists remain in use.
    if (auto* map = world().findObjectOfType<TDMGamePlayHnadlerScript>()) {
        teamAPos = map->teamAPlayerPos;
        teamBPos = map->teamBPlayerPos;
    }
    // Switching off comes first, so an object in both lists ends up on.
    for (const Object& o : objToDisable)
        if (GameObject* g = o.get()) g->setActive(false);
    for (const Object& o : objToEnable)
        if (GameObject* g = o.get()) g->setActive(true);
    if (GameObject* own = OwnPlayer.get())
        if (auto* pc = own->getComponentInChildren<player::playercontroller>(true)) {
            pc->hitpoints = pc->maxhitpoints = playerHealth;
            pc->playerHealthDiveder = healthDivider;
        }
    if (auto* ads = ads::AdsManager::Instance.get()) ads->ShowBanner();
}

DTMManagerScript::Object DTMManagerScript::randomPoint(const std::vector<Object>& points) {
    // An empty list gives an empty reference, which callers must test before using it as a place.
    if (points.empty()) return {};
    // Relies on range() leaving out its upper bound: four points need an index from 0 to 3.
    return points[static_cast<size_t>(world().random().range(0, static_cast<int>(points.size())))];
}

// Without a holder the level counts as 0, which leaves respawned members at their base health.
int DTMManagerScript::levelNumber() const {
    const progress::MMStatsHolder* holder = msh.get();
    return holder ? holder->selectedLevelID : 0;
}

// Runs from a mate's own destruction. The death is counted before any early return, so it stands
// even when no copy can follow.
void DTMManagerScript::SpawnTeamACompanion(int companionID) {
    IncreamntInTeamADeathsCounter(companionID);
    if (gameObject().isDestroyPending()) return;  // the scene is going
    // The sign is tested before the cast, since a negative id would turn into a huge index.
    if (companionID < 0 || static_cast<size_t>(companionID) >= companionMembers.size()) {
        world().log().error("No team A template for mate " + std::to_string(companionID));
        return;
    }
    // The spawn point is drawn now and not after the delay. The routine is started on the manager,
    // because the mate that asked for it is being destroyed.
    startRoutine(SpawnObject(companionMembers[static_cast<size_t>(companionID)], randomPoint(teamAPos), kTeamA,
                             companionID));
}

void DTMManagerScript::SpawnTeamBCompanion(int companionID) {
    IncreamntInTeamBDeathsCounter(companionID);
    if (gameObject().isDestroyPending()) return;
    if (companionID < 0 || static_cast<size_t>(companionID) >= TDMEnemies.size()) {
        world().log().error("No team B template for bot " + std::to_string(companionID));
        return;
    }
    startRoutine(SpawnObject(TDMEnemies[static_cast<size_t>(companionID)], randomPoint(teamBPos), kTeamB, companionID));
}

// The arguments are taken by value because the routine sleeps first: a reference to the caller's
// temporary spawn point would be dead by the time it resumes.
platform::Routine DTMManagerScript::SpawnObject(std::string obj, Object pos, int teamID, int companionID) {
    co_await platform::waitSeconds(kRespawnDelay);
    // Other team numbers end here, so the else branch further down can only mean team A.
    if (teamID != kTeamA && teamID != kTeamB) co_return;
    // The point is resolved after the wait, as it may have gone meanwhile; the template is then
    // created without a given place.
    GameObject* point = pos.get();
    GameObject* copy = point ? world().instantiate(obj, point->transform().position(), point->transform().rotation())
                             : world().instantiate(obj);
    if (!copy) co_return;
    const float level = static_cast<float>(levelNumber());
    auto* health = copy->getComponent<opponents::HealthScript>();
    auto* tag = copy->getComponent<PlayerCompanionHandlerScript>();
    auto nameTag = [&] {
        if (!tag) return;
        // The copy inherits the id, so its own removal later asks for the same member again. The
        // id is set even when the roster has no entry for it.
        tag->companionID = companionID;
        if (companionID < 0 || static_cast<size_t>(companionID) >= teamAplayersData.size()) return;
        const PlayerInfo& entry = teamAplayersData[static_cast<size_t>(companionID)];
        tag->ToSetCompanionFlag(entry.playerFlagSprite);
        tag->ToSetCompanionName(entry.playerName);
    };
    if (teamID == kTeamB) {
        // Bots grow tougher with the level: at level 10 the defaults give 200 + 5 * 10 = 250.
        if (copy->getComponent<TDM_EnemyController>() && health) health->health = enemyHealth + enemyHealthMultiplier * level;
        nameTag();
    } else {
        world().log().info("Spawn Team A Member!");
        nameTag();
        // Mates grow weaker with the level: at level 10 the defaults give 150 - 5 * 10 = 100.
        if (health) health->health = companionHealth - companionHealthMultiplier * level;
    }
}

// These four change only a member's own entry; the team scores move separately in the two methods
// below.
void DTMManagerScript::IncreamntInTeamAKillsCounter(int id) { count(teamAplayersData, id, &PlayerInfo::playerKills); }
void DTMManagerScript::IncreamntInTeamBKillsCounter(int id) { count(teamBplayersData, id, &PlayerInfo::playerKills); }
void DTMManagerScript::IncreamntInTeamADeathsCounter(int id) { count(teamAplayersData, id, &PlayerInfo::playerDeaths); }
void DTMManagerScript::IncreamntInTeamBDeathsCounter(int id) { count(teamBplayersData, id, &PlayerInfo::playerDeaths); }

void DTMManagerScript::DoIncrementInTeamAKills() {
    // The scores are kept from before the point, because only a point scored from a tie changes
    // the lead: 3-3 to 4-3 triggers the voice, 4-3 to 5-3 does not.
    const int oldA = TeamAKills, oldB = TeamBKills;
    TeamAKills += 1;
    if (auto* label = teamAT.get()) label->text = std::to_string(TeamAKills);
    // The 45th point is the first to pass. Scoring goes on afterwards, so each further point
    // schedules the same call again.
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

// Raises only team B's score; the player's playerDeaths entry is not touched here.
void DTMManagerScript::RespawnPlayer() {
    DoIncrementInTeamBKills();
    invoke(&DTMManagerScript::RePosMainPlayer, 5.0f);
}

void DTMManagerScript::RePosMainPlayer() {
    if (GameObject* corpse = world().findWithTag(words::kDeadPlayerTag)) world().destroy(*corpse);
    // The true argument extends the search to inactive objects, which is needed because the fallen
    // controller is switched off.
    if (GameObject* own = OwnPlayer.get())
        if (auto* pc = own->getComponentInChildren<player::playercontroller>(true)) {
            // Health is restored while the controller is still off, so it comes back on with full
            // hitpoints.
            pc->hitpoints = pc->maxhitpoints = playerHealth;
            pc->playerHealthDiveder = healthDivider;
            // The controller switched its own object off as it fell.
            pc->gameObject().setActive(true);
        }
    if (auto* ui = levelplay::UIManagerScript::Insatnce.get()) ui->ToSetTDMPlayerUI(true);
    if (auto* gm = levelplay::GameManagerScript::Instance.get()) {
        // The player is moved before control returns to it. With no spawn point the move is
        // skipped, but control still returns.
        if (GameObject* p = randomPoint(teamAPos).get()) gm->ResetPlayerFPSPosition(&p->transform());
        gm->SwitchToFPSController();
    }
    if (auto* director = world().findObjectOfType<audio::SoundHandlerScript>()) director->letsGoVOPlay();
}

void DTMManagerScript::EnableResultScreen() {
    if (GameObject* screen = TDMCompletaionScreen.get()) screen->setActive(true);
}

}  // namespace teammatch
