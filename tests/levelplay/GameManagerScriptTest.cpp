// The level manager: the start by mode with its report and countdown, the counters, the goal check,
// the enemy choice, the bomb-defusal intro and the survival start.
#include <gtest/gtest.h>

#include <set>

#include "LevelFixture.h"
#include "platform/services/Analytics.h"
#include "scenes/DroidTemplates.h"
#include "scenes/EnemyTemplates.h"
#include "progress/SavedKeys.h"

namespace levelplay::testing {
namespace {

using platform::Vec4;

// Each test starts its own level with play, playWithoutHolder or startSurvival, moves the counters
// with kill and defuse, and reads the outcome from gm(), flow(), clock() and the widgets in L.
// Several tests start one level after another in the same world, so whatever outlives a level has
// to be cleared by the test itself.
class LevelStart : public LevelFixture {};

TEST_F(LevelStart, ReportsTheStartWithTheTextOfItsMode) {
    struct Case {
        int mode, map, level;
        const char* text;  // nullptr: nothing is reported
    };
    // Map and level go into the text as given, with nothing added: mode 2, map 2, level 0 gives
    // "Scifi_Env 2 Level 0 Start". The mode 1 text leaves the map out.
    const Case cases[] = {
        {0, 1, 3, "Solo_Env 1 Level 3 Start"},          {1, 0, 2, "TDM Level 2 Start"},
        {2, 2, 0, "Scifi_Env 2 Level 0 Start"},         {3, 3, 4, "Bomb Diffusal_Env 3 Level 4 Start"},
        {4, 1, 2, "Survival_Env 1 Level 2 Start"},      {5, 0, 0, nullptr},
    };
    auto& analytics = t.world.service<platform::Analytics>();
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        // The service belongs to the world, which all the cases share. Without clearing it, the
        // second case would already find two reports, and mode 5 would find the one from mode 4.
        analytics.clear();
        // play takes the level before the map, the other way round from the table's columns.
        play(c.mode, c.level, c.map);
        if (!c.text) {
            EXPECT_TRUE(analytics.progressions().empty());
            continue;
        }
        // This has to be fatal, because the next two lines index the first report.
        ASSERT_EQ(analytics.progressions().size(), 1u);
        EXPECT_EQ(analytics.progressions()[0].status, platform::ProgressionStatus::Start);
        EXPECT_EQ(analytics.progressions()[0].part1, c.text);
    }
}

TEST_F(LevelStart, WithoutTheMenuHolderNothingStartsAndNothingIsReported) {
    playWithoutHolder();
    EXPECT_TRUE(t.world.service<platform::Analytics>().progressions().empty());
    EXPECT_FALSE(flow().gameObject().activeSelf());
    EXPECT_FALSE(L.countDownObj->activeSelf());
}

TEST_F(LevelStart, SoloCounterReadsZeroOfTheQuotaAndTheFlowCountsOneBelowZero) {
    play(0, 3, 2);
    ASSERT_TRUE(flow().gameObject().activeSelf());
    // The quota is compared with the flow's own number instead of a literal, so the test holds
    // when the level data changes.
    EXPECT_EQ(gm().totalInLevelEnemy, flow().enemiesInSelectedLevel);
    EXPECT_EQ(L.counter->text, "0/" + std::to_string(gm().totalInLevelEnemy));
    EXPECT_EQ(flow().aliveEnemies, -1) << "the start's counter refresh counts one enemy down before any exists";
    EXPECT_TRUE(copies("Enemy").empty());
    // The third argument of play chose map 2, and it is the index into envData: entry 2 is shown
    // and entry 0 stays off.
    EXPECT_TRUE(L.envData[2]->activeSelf());
    EXPECT_FALSE(L.envData[0]->activeSelf());
    EXPECT_FALSE(L.timerObj->activeSelf());
    EXPECT_TRUE(L.countDownObj->activeSelf());
}

TEST_F(LevelStart, RobotInvasionFightsTheDroids) {
    withStandIns = false;
    play(2, 9);
    EXPECT_TRUE(gm().playerDamageScifi->activeSelf());
    EXPECT_EQ(t.world.findWithTag(words::kDroidsPlayerTag), gm().playerDamageScifi.get());
    // Looking up a template by its index is not limited by the level. Index 5 is found here,
    // although random draws in this mode and level stop at 4, as the template test below shows.
    EXPECT_EQ(gm().GetEnemyWithID(5), scenes::droidEnemyList()[5]);
}

// ---- The goal check --------------------------------------------------------------------------------

TEST_F(LevelStart, SoloGoalCheckBringsTheBossOnceInLevelsFiveToNine) {
    struct Case {
        int level;
        int killsToWin;
        bool boss;
    };
    // The levels sit on both sides of each border: 5 and 9 are the first and last with a boss, 4
    // and 10 the nearest without. The boss adds one to the quota of 6, hence 7 kills.
    const Case cases[] = {{5, 7, true}, {9, 7, true}, {4, 6, false}, {10, 6, false}};
    platform::prefs().setInt(progress::keys::BossCutscene, 1);  // the boss comes straight in
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        play(0, c.level);
        gm().LevelsToGetGun.clear();  // levels 5 and 9 give rewards; this is about the victory
        // Set after play, which fills in the level's own quota. Five kills then stop one short,
        // and the sixth runs into the goal check.
        gm().totalInLevelEnemy = 6;
        kill(5);
        EXPECT_FALSE(gm().goalMet());
        kill(1);
        // The label reads "6/6" even in the boss levels, where the quota has already risen to 7 by
        // now.
        EXPECT_EQ(L.counter->text, "6/6");
        EXPECT_EQ(gm().goalMet(), !c.boss);
        EXPECT_EQ(gm().totalInLevelEnemy, c.killsToWin);
        if (c.boss) {
            t.seconds(1.1);
            EXPECT_EQ(copies("Enemy5").size(), 1u) << "the boss is requested once";
            kill(1);
            EXPECT_TRUE(gm().goalMet());
            // The same wait as before the first count, so that a boss requested a second time
            // would have had time to appear.
            t.seconds(1.1);
            EXPECT_EQ(copies("Enemy5").size(), 1u);
        }
        EXPECT_TRUE(clock().stop);
        t.seconds(1.1);
        EXPECT_TRUE(ui().victoryScreen->activeSelf()) << "the victory sequence runs";
    }
}

TEST_F(LevelStart, WeaponRewardLevelsOpenTheRewardScreenInsteadOfTheVictory) {
    // Solo level 3 is a reward level. LevelsToGetGun is left as it is here, while the victory
    // tests clear it.
    play(0, 3);
    gm().totalInLevelEnemy = 1;
    kill(1);
    // The checks fall at 3.1, 8.1 and 13.1 s after the kill: first the victory screen alone, then
    // the reward screen, and last a look that the mission-complete screen has still not opened.
    t.seconds(3.1);
    EXPECT_TRUE(ui().victoryScreen->activeSelf());
    EXPECT_FALSE(L.rewardScreen->activeSelf());
    t.seconds(5.0);
    EXPECT_TRUE(L.rewardScreen->activeSelf());
    EXPECT_FALSE(L.ambience->enabled());
    t.seconds(5.0);
    EXPECT_FALSE(screenOpen(1)) << "the reward screen replaces the mission-complete screen";
}

// ---- Bomb defusal ----------------------------------------------------------------------------------

TEST_F(LevelStart, BombDefusalWithFourBombsRunsItsClockThroughTheIntroAndRestartsIt) {
    play(3, 9);
    const double start = now();  // the gameplay copy's first frame
    ASSERT_EQ(gm().totalInLevelBomb, 4);
    EXPECT_EQ(copies("Bomb").size(), 4u);
    EXPECT_EQ(clock().timeLeft, 150.0f);
    EXPECT_FALSE(clock().stop) << "the clock already runs";
    EXPECT_TRUE(L.timerObj->activeSelf());
    EXPECT_TRUE(L.bombCounterObj->activeSelf());
    EXPECT_EQ(L.bombCounter->text, "0/4");
    EXPECT_FALSE(L.countDownObj->activeSelf()) << "the countdown waits for the intro";

    t.seconds(3.0);
    EXPECT_FALSE(L.controls[0]->activeSelf()) << "the controls are away while the bombs are planted";
    EXPECT_TRUE(L.bombAnim->activeSelf());
    EXPECT_LT(clock().timeLeft, 150.0f - 2.9f);

    // The restart: the clock jumps back to 150 s when the intro ends.
    float before = clock().timeLeft;
    // While the clock runs it falls, so the first frame that reads more than the one before is the
    // restart. A value of -1 means none was seen; the limit of 600 frames ends the loop in that
    // case, and the time check below then fails.
    double restartedAt = -1.0;
    for (int i = 0; i < 600 && restartedAt < 0.0; ++i) {
        t.frame();
        if (clock().timeLeft > before) restartedAt = now();
        before = clock().timeLeft;
    }
    EXPECT_NEAR(restartedAt - start, 5.8, 1.5 / 60.0);
    EXPECT_EQ(clock().timeLeft, 150.0f);
    EXPECT_TRUE(L.controls[0]->activeSelf());
    EXPECT_TRUE(L.countDownObj->activeSelf());
    t.frame();
    // The label drops the fraction: one frame after 150 s the clock is just under it, which shows
    // as 149 whole seconds, or 2 minutes 29.
    EXPECT_EQ(L.timerText->text, "02:29");
}

TEST_F(LevelStart, BombDefusalCompletesOnKillsAndBombsAndTheClockCannotFailItAfterwards) {
    play(3, 9);
    gm().LevelsToGetGun.clear();  // level 9 gives a reward; this is about the plain completion
    // Killing every enemy is not enough in this mode; the goal also needs all four bombs.
    kill(gm().totalInLevelEnemy);
    defuse();
    defuse();
    defuse();
    EXPECT_FALSE(gm().goalMet()) << "one bomb is left";
    // In this mode gameover is true while the goal is still open and turns false when it is met,
    // so it must not be read as "the level has ended".
    EXPECT_TRUE(gm().gameover);
    defuse();
    EXPECT_TRUE(gm().goalMet());
    EXPECT_FALSE(gm().gameover);
    EXPECT_FALSE(clock().stop) << "the clock goes on showing";
    EXPECT_EQ(L.bombCounter->text, "4/4");
    gm().TriggerAtBombDiffuseVo();
    // Either clip may be chosen, so the sum is checked: one call plays exactly one of them.
    EXPECT_EQ(played("bombDefused0") + played("bombDefused1"), 1);

    // The clock runs out during the victory sequence.
    clock().timeLeft = 0.5f;
    t.seconds(1.0);
    EXPECT_FALSE(screenOpen(2));
    EXPECT_FALSE(gm().gameover);
    EXPECT_EQ(L.timerText->text, "00:00");
    t.seconds(6.0);
    EXPECT_TRUE(screenOpen(1));
    EXPECT_FALSE(screenOpen(2));
}

// ---- Survival --------------------------------------------------------------------------------------

TEST_F(LevelStart, SurvivalLevelTwoHoldsItsClockHiddenUntilTheCountdownEnds) {
    startSurvival(2);
    const double start = now();  // the level manager's survival start
    // The label shows one more than the quota: 49 gives "50", and the first kill brings it to
    // "49".
    EXPECT_EQ(gm().totalInLevelEnemy, 49);
    EXPECT_EQ(L.counter->text, "50");
    EXPECT_EQ(L.caption->text, "Alive:");
    EXPECT_EQ(clock().timeLeft, 1080.0f);
    EXPECT_TRUE(clock().stop);
    EXPECT_FALSE(L.timerObj->activeSelf());
    EXPECT_EQ(L.levelsNumber->text, "2");

    ASSERT_TRUE(t.until([&] { return L.countdownTxt->text == "GO!"; }, 600));
    EXPECT_NEAR(now() - start, 4.0, 2.0 / 60.0) << "the survival countdown lasts four seconds";
    // "GO!" does not release the clock yet. It stays at the full 1080 s, hidden, until the
    // countdown object closes.
    EXPECT_EQ(clock().timeLeft, 1080.0f);
    EXPECT_FALSE(L.timerObj->activeSelf());
    ASSERT_TRUE(t.until([&] { return !L.countDownObj->activeSelf(); }, 120));
    EXPECT_FALSE(clock().stop);
    EXPECT_TRUE(L.timerObj->activeSelf());
    t.frame();
    EXPECT_LT(clock().timeLeft, 1080.0f);
    kill(1);
    t.frame();
    EXPECT_EQ(L.counter->text, "49");
}

TEST_F(LevelStart, SurvivalBringsTheTwoBossesInTurnAfterFourOrdinaryEnemies) {
    startSurvival(2);
    for (int i = 1; i <= 15; ++i) {
        // Each call moves the boss order on by one, so GetRandomEnemy is called once per pass and
        // its result kept. Every fifth call gives a boss, alternating between Enemy4 and Enemy5.
        const std::string enemy = gm().GetRandomEnemy();
        SCOPED_TRACE("spawn " + std::to_string(i));
        if (i == 5 || i == 15)
            EXPECT_EQ(enemy, "Enemy4");
        else if (i == 10)
            EXPECT_EQ(enemy, "Enemy5");
        else
            EXPECT_TRUE(enemy == "Enemy0" || enemy == "Enemy1" || enemy == "Enemy2" || enemy == "Enemy3") << enemy;
    }
}

TEST_F(LevelStart, TheHighestTemplatesOpenUpWithTheLevel) {
    struct Case {
        int mode, level;
        int highest;  // the highest template index that may be drawn
    };
    // In solo the top index is 3 at level 0, 4 at levels 1 and 8, and 5 from level 9. Modes 2 and
    // 3 at level 9 stay at 4, so the last step is not shared by every mode.
    const Case cases[] = {{0, 0, 3}, {0, 1, 4}, {0, 8, 4}, {0, 9, 5}, {0, 20, 5}, {2, 9, 4}, {3, 9, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " level " + std::to_string(c.level));
        play(c.mode, c.level);
        std::set<char> seen;
        // The last character of the name is the template's index, which works while indices have
        // one digit. The set is sorted, so its ends are the lowest and highest index drawn; 300
        // draws make it very unlikely that either is missed.
        for (int i = 0; i < 300; ++i) seen.insert(gm().GetRandomEnemy().back());
        EXPECT_EQ(*seen.rbegin(), '0' + c.highest);
        EXPECT_EQ(*seen.begin(), '0');
    }
}

// ---- The start countdown ---------------------------------------------------------------------------

TEST_F(LevelStart, CountdownReadsThreeTwoOneZeroThenGo) {
    // Quarter seconds are exact in binary, so the halves where the label changes are hit exactly
    // and the list can be compared whole.
    t.frameTime = 0.25;
    play(0, 0);
    std::vector<std::string> labels{L.countdownTxt->text};
    while (labels.back() != "GO!" && labels.size() < 40) {
        t.frame();
        labels.push_back(L.countdownTxt->text);
    }
    // 3 for half a second, 2 and 1 for a second each, 0 for half a second (halves go to the even number);
    // the gameplay copy comes within a frame, whose time the countdown already counts.
    const std::vector<std::string> expected{"3", "2", "2", "2", "2", "2", "1", "1",
                                            "1", "0", "0", "0", "0", "GO!"};
    // Rounding halves to even gives "2" five frames, from 2.5 down to 1.5, but "1" only three:
    // 1.25, 1.0 and 0.75. At 0.5 the label already reads "0".
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(L.countdownTxt->color, Vec4(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(played("letsGo"), 1);
    EXPECT_GE(played("countdownTick"), 3);
    t.seconds(1.0);
    EXPECT_FALSE(L.countDownObj->activeSelf());
    // One of two clips may be chosen, so their counts are added. None has played one second after
    // "GO!", and exactly one has by 3.25 s.
    EXPECT_EQ((played("after3210") + played("after3211")), 0);
    t.seconds(2.25);
    EXPECT_EQ((played("after3210") + played("after3211")), 1);
}

}  // namespace
}  // namespace levelplay::testing
