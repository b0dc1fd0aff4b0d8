// The team match on the first map: the first wave, respawns with the level's health, the player's
// death and return, and the completion screen's pay, unlock and way back to the menu.
#include <gtest/gtest.h>

#include <set>

#include "levelplay/LevelFixture.h"
#include "opponents/HealthScript.h"
#include "platform/services/PreferenceStore.h"
#include "player/playercontroller.h"
#include "progress/SavedKeys.h"
#include "teammatch/DTMManagerScript.h"
#include "teammatch/PlayerCompanionHandlerScript.h"
#include "teammatch/TDMGamePlayHnadlerScript.h"
#include "teammatch/TDMVictoryDefeatScript.h"
#include "words/SceneNames.h"

namespace {

using levelplay::testing::LevelFixture;
using platform::GameObject;
using teammatch::DTMManagerScript;
using teammatch::TDMVictoryDefeatScript;
namespace keys = progress::keys;

// Plays team matches on the first map and checks them through the match manager. start() loads a
// level, with or without the first wave; the tests then report deaths, set kills or let time pass,
// and read the manager's two team tables, the spawned copies and the stored preferences. A match
// ends through the clock or a direct EnableResultScreen(), and the completion screen then pays,
// unlocks and leads back to the menu.
class TeamMatchLevel : public LevelFixture {
public:
    // A match of that level; `wave` false: the map places no members, so nobody fights.
    void start(int level, bool wave = true) {
        withStandIns = false;
        play(1, level);
        // The lists are emptied after the level is loaded but before the frame below, ahead of the
        // wave at 0.3 s. Respawns do not depend on them: members still come back in matches
        // started this way.
        if (!wave)
            if (auto* data = t.world.findObjectOfType<teammatch::TDMGamePlayHnadlerScript>(true)) {
                data->playerCompanion.clear();
                data->teamBCompanion.clear();
            }
        t.frame();
    }
    DTMManagerScript& match() { return *DTMManagerScript::Instance.get(); }
    TDMVictoryDefeatScript& result() { return *match().TDMCompletaionScreen->getComponent<TDMVictoryDefeatScript>(); }
    std::set<GameObject*> members(std::string_view prefix) {
        const auto list = copies(prefix);
        return {list.begin(), list.end()};
    }
};

TEST_F(TeamMatchLevel, ThreeMatesAndFourBotsArrive0_3SecondsInWithTheRostersNames) {
    start(0);
    t.seconds(0.25);
    EXPECT_TRUE(copies("TDM").empty());
    t.seconds(0.1);
    const auto mates = copies("TDMMate"), bots = copies("TDMBot");
    ASSERT_EQ(mates.size(), 3u);
    EXPECT_EQ(bots.size(), 4u);
    std::set<int> ids;
    for (GameObject* m : mates) {
        auto* tag = m->getComponent<teammatch::PlayerCompanionHandlerScript>();
        ids.insert(tag->companionID);
        // The ID is also the index into the holder's team A names; 1 is missing from the set below
        // because that seat is the player's.
        EXPECT_EQ(tag->companionName->text, holder->TeamANames[static_cast<size_t>(tag->companionID)]);
    }
    EXPECT_EQ(ids, (std::set<int>{0, 2, 3}));
    EXPECT_EQ(match().teamAplayersData.size(), 4u);
    EXPECT_EQ(match().teamBplayersData.size(), 4u);
}

TEST_F(TeamMatchLevel, AFallenMemberIsBackTenSecondsAfterItsRemovalWithTheLevelsHealth) {
    struct Case {
        int level;
        bool bot;
        float health;
    };
    // Bots gain 5 health per level from 200, so level 3 gives 200 + 3 * 5 = 215. Mates lose 5 per
    // level from 150, so level 29 gives 150 - 29 * 5 = 5.
    for (const Case& c : {Case{0, true, 200.0f}, Case{3, true, 215.0f}, Case{0, false, 150.0f}, Case{5, false, 125.0f},
                          Case{29, false, 5.0f}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.bot ? " bot" : " mate"));
        start(c.level, false);
        const char* prefix = c.bot ? "TDMBot2" : "TDMMate2";
        // The call counts the death at once and brings the copy back ten seconds later, hence the
        // checks at 9.9 s and 10.1 s.
        c.bot ? match().SpawnTeamBCompanion(2) : match().SpawnTeamACompanion(2);
        const auto& table = c.bot ? match().teamBplayersData : match().teamAplayersData;
        EXPECT_EQ(table[2].playerDeaths, 1);
        t.seconds(9.9);
        EXPECT_TRUE(copies(prefix).empty());
        t.seconds(0.2);
        const auto back = copies(prefix);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_FLOAT_EQ(back[0]->getComponent<opponents::HealthScript>()->health, c.health);
        if (!c.bot) {
            EXPECT_EQ(back[0]->getComponent<teammatch::PlayerCompanionHandlerScript>()->companionID, 2);
        }
    }
}

TEST_F(TeamMatchLevel, ARespawnOutsideTheTemplatesIsRefused) {
    start(0, false);
    match().SpawnTeamBCompanion(9);
    match().SpawnTeamACompanion(1);  // the player's place has no mate template
    match().SpawnTeamACompanion(-1);
    // Eleven seconds is past the ten-second delay, so a copy made by mistake would be there. The
    // death in row 1 is counted all the same.
    t.seconds(11.0);
    EXPECT_TRUE(copies("TDM").empty());
    EXPECT_EQ(match().teamAplayersData[1].playerDeaths, 1);
}

TEST_F(TeamMatchLevel, TheFallenPlayerGivesTeamBAPointAndIsBackFiveSecondsLaterAtATeamAPoint) {
    start(0, false);
    t.seconds(1.0);
    auto* pc = L.player->getComponent<player::playercontroller>();
    pc->Damage(1000.0f);
    t.frame();
    EXPECT_FALSE(L.player->activeSelf());
    EXPECT_EQ(match().teamAplayersData[1].playerDeaths, 1);
    EXPECT_EQ(match().TeamBKills, 1);
    EXPECT_NE(t.world.findWithTag("DeadPlayer"), nullptr);
    EXPECT_FALSE(L.hud->activeSelf());
    t.seconds(4.9);
    EXPECT_FALSE(L.player->activeSelf());
    t.seconds(0.2);
    ASSERT_TRUE(L.player->activeSelf());
    EXPECT_EQ(t.world.findWithTag("DeadPlayer"), nullptr);
    EXPECT_TRUE(L.hud->activeSelf());
    EXPECT_FLOAT_EQ(pc->maxhitpoints, 100.0f);
    bool atAPoint = false;
    // Which point is used is not fixed, so being within 0.3 of one of them is enough.
    for (const auto& p : match().teamAPos)
        atAPoint |= glm::length(p->transform().position() - L.player->transform().position()) < 0.3f;
    EXPECT_TRUE(atAPoint);
}

TEST_F(TeamMatchLevel, TheClockEndsAnEmptyMatchAsADrawThatPaysAndUnlocks) {
    start(0, false);
    const int coins = platform::prefs().getInt(keys::haveCoins);
    // Level 0 lasts 100 s: the screen is still closed after 99 s and open at 100.1 s. With nobody
    // fighting the score is 0:0, which earns the draw's 3500.
    t.seconds(99.0);
    EXPECT_FALSE(match().TDMCompletaionScreen->activeSelf());
    t.seconds(1.1);
    ASSERT_TRUE(match().TDMCompletaionScreen->activeSelf());
    EXPECT_FLOAT_EQ(t.world.time().timeScale(), 0.0f);
    EXPECT_EQ(platform::prefs().getInt(keys::haveCoins), coins + 3500);
    EXPECT_EQ(platform::prefs().getInt(keys::TDMLevelCount), 1);
    EXPECT_EQ(platform::prefs().getInt(keys::isTDMPlayed), 1);
}

TEST_F(TeamMatchLevel, TheOutcomePaysAndOnlyTheLaddersLevelUnlocks) {
    struct Case {
        int a, b, level, ladder;
        int coins, ladderAfter;
    };
    // A win pays 5000, a draw 3500 and a loss 2500. A win or draw on the level the ladder stands
    // at moves it up by one, 2 to 3 in the third case; a win on level 1 leaves a ladder of 4
    // alone.
    for (const Case& c : {Case{10, 5, 0, 0, 5000, 1}, Case{5, 10, 0, 0, 2500, 0}, Case{7, 7, 2, 2, 3500, 3},
                          Case{10, 5, 1, 4, 5000, 4}}) {
        SCOPED_TRACE(std::to_string(c.a) + ":" + std::to_string(c.b));
        start(c.level, false);
        // Written before the result opens, which compares it with the level played. The coins are
        // read anew for each case, so the pay is checked as a difference.
        platform::prefs().setInt(keys::TDMLevelCount, c.ladder);
        const int coins = platform::prefs().getInt(keys::haveCoins);
        match().TeamAKills = c.a;
        match().TeamBKills = c.b;
        match().EnableResultScreen();
        EXPECT_EQ(platform::prefs().getInt(keys::haveCoins), coins + c.coins);
        EXPECT_EQ(platform::prefs().getInt(keys::TDMLevelCount), c.ladderAfter);
        EXPECT_EQ(result().teamAtotalKills->text, std::to_string(c.a));
    }
}

TEST_F(TeamMatchLevel, TheResultListsEachTeamByKillsKeepingTheTableOrderOfEqualKills) {
    start(0, false);
    // Sorted from the most kills this gives rows 3, 1, 0, 2: rows 0 and 2 both have 2 kills and
    // keep their table order, so the sort must be stable.
    const int kills[] = {2, 5, 2, 7};
    for (size_t i = 0; i < 4; ++i) match().teamAplayersData[i].playerKills = kills[i];
    match().EnableResultScreen();
    const auto& shown = result().TeamAPlayers;
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].playerID, 3);
    EXPECT_EQ(shown[1].playerID, 1);
    EXPECT_EQ(shown[2].playerID, 0);
    EXPECT_EQ(shown[3].playerID, 2);
    EXPECT_EQ(result().teamAPlayersName[0]->text, match().teamAplayersData[3].playerName);
    EXPECT_EQ(result().teamAPlayerskill[0]->text, "7");
    EXPECT_EQ(match().teamAplayersData[0].playerKills, 2) << "the manager's table stays unsorted";
}

TEST_F(TeamMatchLevel, NextShowsAfterFiveRealSecondsFromTheSecondMatchAndLeavesOnceForTheMenu) {
    start(0, false);
    // Has to be stored before the result opens: with 1 the button waits five seconds, without it
    // the button shows at once.
    platform::prefs().setInt(keys::tdmBtnNext, 1);  // a match was completed before
    match().EnableResultScreen();
    GameObject& next = *result().tBtnNext;
    t.seconds(4.9);
    EXPECT_FALSE(next.activeSelf());
    t.seconds(0.2);
    ASSERT_TRUE(next.activeSelf()) << "real time passes under the frozen match";
    result().BtnNextTDMMatch();
    result().BtnNextTDMMatch();
    // Both clicks come before this count, so a load for each would raise it by two.
    const uint64_t loads = t.world.sceneLoadCount();
    t.seconds(1.0);
    EXPECT_EQ(t.world.activeSceneName(), words::kPlaySelectionScene);
    EXPECT_EQ(t.world.sceneLoadCount(), loads + 1);
    const GameObject* levels = t.world.find("TeamMatchLevels");
    EXPECT_TRUE(levels && levels->activeInHierarchy()) << "the menu reopens the team-match levels";
}

TEST_F(TeamMatchLevel, TheFirstCompletedMatchShowsNextAtOnceAndTheCountDownLeavesAfter30Seconds) {
    start(0, false);
    match().EnableResultScreen();
    EXPECT_TRUE(result().tBtnNext->activeSelf());
    EXPECT_EQ(platform::prefs().getInt(keys::tdmBtnNext), 1);
    EXPECT_EQ(result().timer->text, "10 Sec.");
    // The number drops once every three seconds, so ten steps take 30 s: at 29.1 s the map is
    // still active, at 31.1 s the menu is.
    t.seconds(3.1);
    EXPECT_EQ(result().timer->text, "9 Sec");
    t.seconds(26.0);
    EXPECT_EQ(t.world.activeSceneName(), words::kMap1Scene);
    t.seconds(2.0);
    EXPECT_EQ(t.world.activeSceneName(), words::kPlaySelectionScene);
}

}  // namespace
