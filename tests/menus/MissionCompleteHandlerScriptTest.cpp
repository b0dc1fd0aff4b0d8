// The mission-complete screen: coins, stars, statistics, the ladders of every mode, the survival
// place, the analytics event, the counting sequence and when its buttons and weapon panel appear.
#include <gtest/gtest.h>

#include <map>

#include "ResultScreenFixture.h"
#include "progress/SavedKeys.h"

namespace levelplay::testing {
namespace {

// Each test seeds the saved values, starts a level with play or startSurvival, and calls open,
// which sets the kill and headshot tallies, opens the result screen and advances one frame.
// Rewards, ladders and statistics are checked right after that, while counters, stars and buttons
// are followed frame by frame as the sequence runs. Saved values and sound counts carry over
// between the rows of a table, so rows either overwrite the keys they use, compare sounds by
// difference, or clear the store.
class MissionComplete : public ResultScreenFixture {};

// Solo pays 400 a kill and 600 a headshot, so 5 kills and 2 headshots give 2000 + 1200 = 3200. The
// survival row has larger tallies but a smaller amount, which shows that the mode picks the rates.
TEST_F(MissionComplete, PaysKillsAndHeadshotsAtTheRatesOfTheMode) {
    struct Case {
        bool survival;
        int kills, headshots, amount;
    };
    for (Case c : {Case{false, 5, 2, 3200}, {true, 12, 4, 2000}}) {
        SCOPED_TRACE(c.survival ? "survival" : "solo");
        // The balance must start at exactly 100 in both rows, because the watch below takes the
        // first balance other than 100 as the moment of payment.
        platform::prefs().setInt(progress::keys::haveCoins, 100);
        if (c.survival) startSurvival(1);
        else play(0, 2);
        open(kComplete, c.kills, c.headshots);
        EXPECT_EQ(L.complete->RewardedAmount, c.amount);
        const int coinSoundsBefore = played("coin");
        // The watch stops on the frame of payment. Running on would lose the first coin labels,
        // and the comparison with steps(), which begins at "0", would fail.
        std::vector<std::string> kills = watchCoinLabel(*L.complete->totalKillTM, [&] { return coins() != 100; });
        EXPECT_EQ(kills.back(), std::to_string(c.kills)) << "the kill counter ran first";
        EXPECT_EQ(L.complete->headshotTM->text, std::to_string(c.headshots)) << "then the headshot counter";
        EXPECT_EQ(coins(), 100 + c.amount) << "the whole amount is paid as the coin count-up starts";
        // For 3200 the label has to pass through 0, 320, 640 and so on up to 3200, eleven texts
        // with none skipped.
        EXPECT_EQ(watchCoinLabel(*L.complete->achievedCoinsTM, [&] { return completeButtonsShown(); }), steps(c.amount));
        // One sound for each counter step and ten for the coin count-up: 5 + 2 + 10 = 17 in the
        // solo row, 12 + 4 + 10 = 26 in survival.
        EXPECT_EQ(played("coin") - coinSoundsBefore, c.kills + c.headshots + 10);
        EXPECT_EQ(coins(), 100 + c.amount);
    }
}

// One star is given for finishing. The first level and three headshots share a single further
// star, so level 0 with 3 headshots and full health ends at 3, not 4. Health earns its star from
// 0.4 upward; 0.39 is not enough.
TEST_F(MissionComplete, EarnsAStarForTheFirstLevelOrThreeHeadshotsAndOneForHealthLeft) {
    struct Case {
        int level, headshots;
        float health;
        int stars;
    };
    const Case cases[] = {{2, 0, 0.0f, 1},  {0, 0, 0.0f, 2}, {2, 3, 0.0f, 2}, {2, 2, 0.39f, 1},
                          {2, 2, 0.4f, 2},  {0, 3, 1.0f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.headshots) + " headshots, health " +
                     std::to_string(c.health));
        play(0, c.level);
        leaveHealth(c.health);
        const int starSounds = played("star");
        open(kComplete, 1, c.headshots);
        EXPECT_EQ(L.complete->obtainedStars, c.stars);
        // obtainedStars is final as soon as the screen opens, but the star objects light up over
        // time, so they are counted only once the buttons are there.
        ASSERT_TRUE(t.until([&] { return completeButtonsShown(); }, 600));
        EXPECT_EQ(starsShown(), c.stars);
        for (int i = 0; i < c.stars; ++i) EXPECT_TRUE(L.complete->stars[static_cast<size_t>(i)]->activeSelf()) << "in order";
        EXPECT_EQ(played("star") - starSounds, c.stars);
    }
}

// The rank follows the highest solo level won: level 5 lifts 3 to 5, level 2 leaves it at 3, and
// level 7 in mode 2 does not touch it. Kills and headshots are added in all three rows, 10 + 6 and
// 4 + 2.
TEST_F(MissionComplete, AddsToTheLifetimeStatisticsAndRaisesTheSoloRank) {
    struct Case {
        int mode, level, rankBefore, rankAfter;
    };
    for (Case c : {Case{0, 5, 3, 5}, {0, 2, 3, 3}, {2, 7, 3, 3}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " level " + std::to_string(c.level));
        platform::prefs().setInt(progress::keys::totalKills, 10);
        platform::prefs().setInt(progress::keys::totalHeadshots, 4);
        platform::prefs().setInt(progress::keys::playerRank, c.rankBefore);
        play(c.mode, c.level);
        const int winSounds = played("missionComplete");
        open(kComplete, 6, 2);
        EXPECT_EQ(platform::prefs().getInt(progress::keys::totalKills), 16);
        EXPECT_EQ(platform::prefs().getInt(progress::keys::totalHeadshots), 6);
        EXPECT_EQ(platform::prefs().getInt(progress::keys::playerRank), c.rankAfter);
        EXPECT_EQ(played("missionComplete") - winSounds, 1);
    }
}

// The ladder of each mode and map, the survival place and the analytics event, in one table.
TEST_F(MissionComplete, AdvancesTheLadderOfItsModeAndMap) {
    using Keys = std::map<std::string, int>;
    // Rows that leave out the last two fields get a quota of 39 and 12 kills, which is place 39 -
    // 12 + 1 = 28.
    struct Case {
        const char* name;
        int mode, map, level;
        Keys before, after;         // keys not in `after` must keep their `before` value
        const char* event;          // nullptr: no analytics event
        int inLevel = 39, kills = 12;  // survival: the quota and the kills (the place is their difference + 1)
    };
    // In solo, robots and bomb defusal a ladder moves only when the level played equals the stored
    // value, and the key number is the map plus one: map 1 uses Env_2. Robot maps 0 to 2 move
    // three keys together, while map 3 has its own. Survival stores the last level beaten, so
    // winning level 3 turns 2 into 3. Its place is saved only on such a new level, and only if it
    // is lower than the stored one or that is 0. With 45 kills, 39 - 45 + 1 = -5 becomes place 1.
    const Case cases[] = {
        {"solo replay of an earlier level", 0, 1, 2, {{"Env_2", 5}}, {}, "Env 1 Level 2 Solo Complete"},
        {"solo level at the ladder", 0, 1, 5, {{"Env_1", 5}, {"Env_2", 5}}, {{"Env_2", 6}}, "Env 1 Level 5 Solo Complete"},
        {"solo on map 3", 0, 3, 0, {{"Env_4", 0}}, {{"Env_4", 1}}, "Env 3 Level 0 Solo Complete"},
        {"robots on map 1 raise the shared ladder", 2, 1, 4,
         {{"Env_1A", 4}, {"Env_2A", 4}, {"Env_3A", 4}, {"Env_4A", 4}},
         {{"Env_1A", 5}, {"Env_2A", 5}, {"Env_3A", 5}}, "Env 1 Level 4 Scifi Complete"},
        {"robots on map 0 copy a lagging key", 2, 0, 2, {{"Env_1A", 2}, {"Env_2A", 1}, {"Env_3A", 0}},
         {{"Env_1A", 3}, {"Env_2A", 3}, {"Env_3A", 3}}, "Env 0 Level 2 Scifi Complete"},
        {"robots replaying on map 2", 2, 2, 1, {{"Env_1A", 4}, {"Env_2A", 4}, {"Env_3A", 4}}, {},
         "Env 2 Level 1 Scifi Complete"},
        {"robots on map 3 apart", 2, 3, 2, {{"Env_1A", 2}, {"Env_2A", 2}, {"Env_3A", 2}, {"Env_4A", 2}},
         {{"Env_4A", 3}}, "Env 3 Level 2 Scifi Complete"},
        {"bomb defusal per map", 3, 2, 1, {{"BombEnv_1", 1}, {"BombEnv_3", 1}}, {{"BombEnv_3", 2}},
         "Env 2 Level 1 BombDiffusal Complete"},
        {"bomb defusal replay", 3, 0, 0, {{"BombEnv_1", 3}}, {}, "Env 0 Level 0 BombDiffusal Complete"},
        {"survival: the next unbeaten level", 4, 3, 3, {{"LMSEnv", 2}, {"LMSRank3", 0}},
         {{"LMSEnv", 3}, {"LMSRank3", 28}}, nullptr},
        {"survival: a better place on the next level", 4, 3, 3, {{"LMSEnv", 2}, {"LMSRank3", 30}},
         {{"LMSEnv", 3}, {"LMSRank3", 28}}, nullptr},
        {"survival: a worse place on the next level", 4, 3, 3, {{"LMSEnv", 2}, {"LMSRank3", 20}},
         {{"LMSEnv", 3}}, nullptr},
        {"survival: a level beaten before", 4, 3, 2, {{"LMSEnv", 3}, {"LMSRank2", 30}}, {}, nullptr},
        {"survival: more kills than the quota is still place 1", 4, 3, 1, {{"LMSEnv", 0}, {"LMSRank1", 0}},
         {{"LMSEnv", 1}, {"LMSRank1", 1}}, nullptr, 39, 45},
        {"team match", 1, 0, 1, {{"LMSEnv", 0}, {"Env_1", 1}}, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [key, value] : c.before) platform::prefs().setInt(key, value);
        if (c.mode == 4) startSurvival(c.level, c.map);
        else play(c.mode, c.level, c.map);
        // The quota has to be in place before open, since the survival place is worked out from it
        // as the screen opens.
        gm().totalInLevelEnemy = c.inLevel;
        open(kComplete, c.kills, 0);
        // This runs one frame after opening, so the ladders must be written at once and not at the
        // end of the counting.
        for (const auto& [key, value] : c.before) {
            auto changed = c.after.find(key);
            EXPECT_EQ(platform::prefs().getInt(key), changed == c.after.end() ? value : changed->second) << key;
        }
        for (const auto& [key, value] : c.after) EXPECT_EQ(platform::prefs().getInt(key), value) << key;
        // open clears the recorded events just before it triggers the screen, so whatever is found
        // here was sent by the screen itself.
        if (!c.event) {
            EXPECT_TRUE(analytics().progressions().empty());
        } else {
            ASSERT_EQ(analytics().progressions().size(), 1u);
            EXPECT_EQ(analytics().progressions()[0].status, platform::ProgressionStatus::Start);
            EXPECT_EQ(analytics().progressions()[0].part1, c.event);
        }
        t.time().setTimeScale(1.0f);
        // Clears the store so that a ladder or place from this row cannot decide the next one;
        // several rows use the same keys, such as Env_2 and LMSEnv.
        platform::prefs().deleteAll();
    }
}

// ---- The end of the screen -------------------------------------------------------------------------

TEST_F(MissionComplete, WithoutKillsOrHeadshotsItPaysNothingAndOffersItsButtonsAfterTheStars) {
    platform::prefs().setInt(progress::keys::haveCoins, 50);
    play(0, 2);
    // With no health left, a level other than the first and no headshots, only the star for
    // finishing remains, which keeps the star sequence at its shortest.
    leaveHealth(0.0f);
    open(kComplete, 0, 0);
    ASSERT_EQ(L.complete->obtainedStars, 1);
    // One star takes about a second. The two checks lie on either side of that mark, at roughly
    // 0.95 s and 1.05 s, so buttons that come too early or too late both fail.
    t.seconds(0.95);
    EXPECT_TRUE(completeButtonsHidden());
    t.seconds(0.1);
    EXPECT_TRUE(completeButtonsShown());
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(L.complete->achievedCoinsTM->text, "0");
}

// The buttons need two things finished, the stars and the coin count-up. Here the stars end first,
// and buttons tied to them alone would appear while the balance is still 0. The payment is 50 *
// 600 = 30000.
TEST_F(MissionComplete, ItsButtonsWaitForTheCoinsWhenTheHeadshotCounterOutlastsTheStars) {
    play(0, 2);
    leaveHealth(0.0f);
    open(kComplete, 0, 50);  // 2 stars (2 s) against 50 headshot steps (2.5 s) and then the coins
    ASSERT_EQ(L.complete->obtainedStars, 2);
    ASSERT_TRUE(t.until([&] { return starsShown() == 2; }, 600));
    EXPECT_EQ(coins(), 0) << "the stars are done before the coins are paid";
    EXPECT_TRUE(completeButtonsHidden()) << "a button now would leave the level unpaid";
    ASSERT_TRUE(t.until([&] { return completeButtonsShown(); }, 600));
    EXPECT_EQ(coins(), 30000);
    EXPECT_EQ(L.complete->achievedCoinsTM->text, "30000");
}

TEST_F(MissionComplete, TheLastLevelHidesTheButtonsButShowsTheWeaponPanel) {
    // Level 38 is the control: it goes through the same steps and does get its buttons, so their
    // absence is tied to level 39 alone.
    for (int level : {39, 38}) {
        SCOPED_TRACE("level " + std::to_string(level));
        play(0, level);
        open(kComplete, 2, 1);
        // The call fills in text and picture immediately, but the panel itself stays inactive
        // until the sequence reaches it. It has to come after open; a request made earlier is
        // dropped, as the next test shows.
        L.complete->SetWeaponPanel(1);
        EXPECT_EQ(L.complete->textReference->getComponent<Text>()->text, L.complete->description[1]);
        EXPECT_EQ(L.complete->imageReference->getComponent<platform::Image>()->sprite, L.complete->weaponSprites[1]);
        // Without two different sprites the check above would also pass for a panel that ignored
        // the index.
        EXPECT_NE(L.complete->weaponSprites[1], L.complete->weaponSprites[0]);
        ASSERT_TRUE(t.until([&] { return L.complete->weaponPanel->activeSelf(); }, 600));
        EXPECT_EQ(starsShown(), L.complete->obtainedStars) << "the panel comes after the stars";
        EXPECT_EQ(completeButtonsShown(), level != 39);
        // Shown means all three buttons are active and hidden means none is, so a partly visible
        // set fails both lines.
        EXPECT_EQ(completeButtonsHidden(), level == 39);
    }
}

TEST_F(MissionComplete, AWeaponPanelAskedForBeforeTheScreenOpenedIsNotShown) {
    play(0, 2);
    L.complete->SetWeaponPanel(0);
    open(kComplete, 1, 0);
    ASSERT_TRUE(t.until([&] { return completeButtonsShown(); }, 600));
    // A few more frames, so that a panel arriving just after the buttons would still be caught.
    t.frames(5);
    EXPECT_FALSE(L.complete->weaponPanel->activeSelf());
}

TEST_F(MissionComplete, WithAnEntryAnimationTheCountingStartsAtItsEndAndRunsOnce) {
    play(0, 2);
    // With an animator on the screen, the counting is started by the StartAddingStuff event at the
    // end of the 1.5 s state instead of by the opening. The animator has to be attached before
    // open for that.
    platform::AnimatorController entry;
    entry.states = {{"Enter", 1.5f, false, 1.0f, {{1.0f, true, "StartAddingStuff"}}}};
    L.screens[kComplete]->addComponent<platform::Animator>().setController(entry);
    // Going through the pause screen first makes the check of the time scale cover a result screen
    // that opens out of a pause.
    ui().TriggerScreenWithoutDelay(UIManagerScript::kPauseScreen);
    t.frame();
    open(kComplete, 3, 0);
    EXPECT_FLOAT_EQ(t.time().timeScale(), 1.0f) << "the screen plays at normal speed";
    t.seconds(1.4);
    EXPECT_EQ(L.complete->totalKillTM->text, "0") << "the counters wait for the entry animation";
    // 1.4 s and 0.2 s together pass the end of the 1.5 s animation, so the counter must have left
    // "0" by now.
    t.seconds(0.2);
    EXPECT_NE(L.complete->totalKillTM->text, "0");
    L.complete->StartAddingStuff();  // a second start, as a looping entry would send
    ASSERT_TRUE(t.until([&] { return completeButtonsShown(); }, 600));
    // Gives a second sequence time to show itself. If the repeated start were accepted, the
    // balance could reach 2400 instead of 3 * 400 = 1200.
    t.seconds(1.0);
    EXPECT_EQ(L.complete->totalKillTM->text, "3");
    EXPECT_EQ(coins(), 1200) << "paid once";
}

}  // namespace
}  // namespace levelplay::testing
