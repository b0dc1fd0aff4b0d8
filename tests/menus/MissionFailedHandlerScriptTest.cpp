// The mission-failed screen: coins at the failure rates, star sounds, the survival place, what it
// leaves alone, and its buttons after the coins.
#include <gtest/gtest.h>

#include "ResultScreenFixture.h"
#include "progress/SavedKeys.h"

namespace levelplay::testing {
namespace {

// Failed missions are opened through the same open call as won ones, with tallies set first and
// one frame run. The tests then read what was stored at once and follow the labels until the
// buttons appear. Several of them use the same tallies or saved values as the mission-complete
// tests, so the two outcomes can be compared directly. Sounds are counted as differences, because
// the count runs on from row to row.
class MissionFailed : public ResultScreenFixture {};

TEST_F(MissionFailed, PaysKillsAndHeadshotsAtTheFailureRatesAndThenOffersItsButtons) {
    struct Case {
        bool survival;
        int kills, headshots, amount;
    };
    // Solo pays the same 3200 as a win, whereas survival pays 1000 for the tallies that bring 2000
    // when the mission is completed.
    for (Case c : {Case{false, 5, 2, 3200}, {true, 12, 4, 1000}}) {
        SCOPED_TRACE(c.survival ? "survival" : "solo");
        platform::prefs().setInt(progress::keys::haveCoins, 100);
        if (c.survival) startSurvival(1);
        else play(0, 2);
        const int lossSounds = played("missionFailed");
        open(kFailed, c.kills, c.headshots);
        EXPECT_EQ(L.failed->RewardedAmount, c.amount);
        EXPECT_EQ(played("missionFailed") - lossSounds, 1);
        EXPECT_TRUE(L.failed->adsPanel[0]->activeSelf()) << "the ad offers come with the screen";
        // Ends at the first balance other than 100, the frame of payment, so that the coin watch
        // below still sees the label at "0".
        std::vector<std::string> kills = watchCoinLabel(*L.failed->totalKillTM, [&] { return coins() != 100; });
        EXPECT_EQ(kills.back(), std::to_string(c.kills));
        EXPECT_EQ(L.failed->headshotTM->text, std::to_string(c.headshots));
        EXPECT_FALSE(failedButtonsShown());
        EXPECT_EQ(watchCoinLabel(*L.failed->achievedCoinsTM, [&] { return failedButtonsShown(); }), steps(c.amount))
            << "the buttons come when the coin count-up is done";
        EXPECT_EQ(coins(), 100 + c.amount);
        EXPECT_EQ(L.failed->survivalMessage->activeSelf(), c.survival);
    }
}

// A failure also starts from one star, but the extra one takes five headshots where a win takes
// three: 4 leave it at one, 5 make it two. Level 0 gets it without any.
TEST_F(MissionFailed, EarnsAStarForTheFirstLevelOrFiveHeadshotsAndPlaysACoinSoundForEach) {
    struct Case {
        int level, headshots, stars;
    };
    for (Case c : {Case{0, 0, 2}, {2, 4, 1}, {2, 5, 2}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.headshots) + " headshots");
        play(0, c.level);
        const int coinSounds = played("coin");
        open(kFailed, 1, c.headshots);
        EXPECT_EQ(L.failed->obtainedStars, c.stars);
        // Long enough for counters, coins and stars to finish, since the sound total below
        // includes all of them. For level 2 with 5 headshots it is 1 + 5 + 10 + 2 = 18.
        t.seconds(4.0);
        ASSERT_TRUE(failedButtonsShown());
        // One per kill and headshot, ten for the coins, one per star.
        EXPECT_EQ(played("coin") - coinSounds, 1 + c.headshots + 10 + c.stars);
    }
}

// The saved values are chosen so that a win would change them: rank 1 is below level 4, and the
// ladder stands exactly at level 4. Values a win would leave alone would prove nothing.
TEST_F(MissionFailed, LeavesStatisticsRankAndLaddersAloneAndSilencesTheAmbience) {
    platform::prefs().setInt(progress::keys::totalKills, 10);
    platform::prefs().setInt(progress::keys::playerRank, 1);
    platform::prefs().setInt(progress::keys::soloLadder(0), 4);
    play(0, 4);
    // The ambience must be running beforehand, or finding it off later would say nothing about the
    // screen.
    ASSERT_TRUE(L.ambience->enabled());
    open(kFailed, 6, 2);
    EXPECT_FALSE(L.ambience->enabled());
    t.seconds(3.0);
    EXPECT_EQ(platform::prefs().getInt(progress::keys::totalKills), 10);
    EXPECT_EQ(platform::prefs().getInt(progress::keys::playerRank), 1);
    EXPECT_EQ(platform::prefs().getInt(progress::keys::soloLadder(0)), 4);
    EXPECT_TRUE(analytics().progressions().empty());
}

TEST_F(MissionFailed, ASurvivalFailureKeepsTheBetterPlaceBeatenBeforeOrNot) {
    struct Case {
        const char* name;
        int ladder, stored, kills, storedAfter;
    };
    // With a quota of 39, 12 kills give place 28, and a stored 0 counts as no place yet. Unlike a
    // win, a failure improves the place even on a level beaten before: 30 becomes 28 here, while
    // the table for wins keeps 30. With 45 kills the formula gives -5, which is raised to 1.
    const Case cases[] = {
        {"a first place on a level never beaten", 0, 0, 12, 28},
        {"a better place on a level beaten before", 5, 30, 12, 28},
        {"a worse place is not kept", 5, 20, 12, 20},
        {"more kills than the quota is place 1, not 0", 0, 0, 45, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::prefs().setInt(progress::keys::LMSEnv, c.ladder);
        platform::prefs().setInt(progress::keys::LMSRank(2), c.stored);
        startSurvival(2);
        gm().totalInLevelEnemy = 39;
        open(kFailed, c.kills, 0);
        EXPECT_EQ(platform::prefs().getInt(progress::keys::LMSRank(2)), c.storedAfter);
        EXPECT_EQ(platform::prefs().getInt(progress::keys::LMSEnv), c.ladder) << "a failure opens no level";
    }
}

}  // namespace
}  // namespace levelplay::testing
