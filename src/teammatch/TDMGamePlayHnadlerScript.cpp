// A map's team-match data.
#include "teammatch/TDMGamePlayHnadlerScript.h"

#include "levelplay/GameManagerScript.h"
#include "platform/core/World.h"
#include "progress/MMStatsHolder.h"
#include "teammatch/PlayerCompanionHandlerScript.h"

namespace teammatch {

using platform::GameObject;

// Sets a map's team match up in two steps. onStart takes the team sizes from the names the roster
// screen left in the holder, switches the listed objects and moves the player to a random team A
// point. After a short delay PlaceFirstWave copies mates and bots to points drawn by randomPoint,
// whose null for an empty list means that nothing is placed.
GameObject* TDMGamePlayHnadlerScript::randomPoint(const std::vector<Object>& points) {
    if (points.empty()) return nullptr;
    return points[static_cast<size_t>(world().random().range(0, static_cast<int>(points.size())))].get();
}

void TDMGamePlayHnadlerScript::onStart() {
    msh = progress::MMStatsHolder::Instance.get();
    if (progress::MMStatsHolder* holder = msh.get()) {
        companionTeamA = static_cast<int>(holder->TeamANames.size());
        teamBBots = static_cast<int>(holder->TeamBNames.size());
    }
    for (const Object& o : objDisableOnStart)
        if (GameObject* g = o.get()) g->setActive(false);
    // Runs after the disabling loop, so an object named in both lists ends up active.
    for (const Object& o : objEnableOnStart)
        if (GameObject* g = o.get()) g->setActive(true);
    if (auto* gm = levelplay::GameManagerScript::Instance.get()) {
        gm->SwitchToFPSController();
        if (GameObject* start = randomPoint(teamAPlayerPos)) gm->ResetPlayerFPSPosition(&start->transform());
    }
    startRoutine(PlaceFirstWave());
}

// With four names in team A, i + 1 < 4 lets i run over 0, 1 and 2; a shorter template list cuts
// this further.
platform::Routine TDMGamePlayHnadlerScript::PlaceFirstWave() {
    co_await platform::waitSeconds(kFirstWaveDelay);
    const progress::MMStatsHolder* holder = msh.get();
    // Three mates: the player fills team A's fourth place.
    for (int i = 0; i + 1 < companionTeamA && i < static_cast<int>(playerCompanion.size()); ++i) {
        const std::string& name = playerCompanion[static_cast<size_t>(i)];
        GameObject* point = randomPoint(teamAPlayerPos);
        if (name.empty() || !point) continue;
        GameObject* copy = world().instantiate(name, point->transform().position(), point->transform().rotation());
        auto* tag = copy ? copy->getComponent<PlayerCompanionHandlerScript>() : nullptr;
        if (!tag || !holder) continue;
        // Names and flags are looked up by the copy's own companionID, not by i. A negative ID
        // becomes a huge size_t, so the bounds checks below reject it too.
        const auto c = static_cast<size_t>(tag->companionID);
        if (c < holder->TeamANames.size()) tag->ToSetCompanionName(holder->TeamANames[c]);
        if (c < holder->TeamAFlagSprites.size()) tag->ToSetCompanionFlag(holder->TeamAFlagSprites[c]);
    }
    for (int i = 0; i < teamBBots && i < static_cast<int>(teamBCompanion.size()); ++i) {
        const std::string& name = teamBCompanion[static_cast<size_t>(i)];
        GameObject* point = randomPoint(teamBPlayerPos);
        if (name.empty() || !point) continue;
        world().instantiate(name, point->transform().position(), point->transform().rotation());
    }
}

}  // namespace teammatch
