// The daily rewards, the profile and a weapon reward, driven from outside the executable: a new
// player's first start and the start a day later, with the wall clock set on the command line, and
// the solo level that gives a weapon, which the store then lists as owned.
#include <gtest/gtest.h>

#include <string>

#include "app/DriverScript.h"
#include "platform/testing/TempFolder.h"
#include "testing/DrivenExecutable.h"

namespace {

using app::Json;
using app::testing::DriverScript;
using app::testing::DrivenExecutable;

// The save file belongs to the fixture rather than to a start, so a second Start in the same test
// finds the progress of the first. Each test gets a new fixture and so begins as a new player.
class DriverRewardsTest : public ::testing::Test {
public:
    platform::testing::TempFolder folder;
    // Begins with a space because it is appended to other arguments. It is built from `folder`,
    // which must stay declared above it.
    std::string save = " --save-file '" + folder.file("progress.db") + "'";

    // One start of the game, driven by `script`.
    struct Start {
        // The script's handler reaches `game` through `this`, so a Start has to stay where it was
        // built.
        DrivenExecutable game;
        DriverScript script{[this](const std::string& line) { return game.send(line); }};
        explicit Start(const std::string& args) : game(args) {}

        // Gives "(none)" for a missing key and also for a number, which pref() reads instead.
        std::string prefText(const std::string& key) {
            const Json answer = script.send(R"({"cmd":"prefs"})");
            const Json* values = answer.get("values");
            const Json* v = values ? values->get(key) : nullptr;
            return v && v->isString() ? v->asString() : "(none)";
        }
    };
};

// Each start has its own block, so the first game is finished and gone before the second opens the
// same save file.
TEST_F(DriverRewardsTest, ANewPlayerClaimsTheFirstDayEditsTheProfileAndIsPaidTheNextDay) {
    {
        // The clock is fixed, so the saved DateInitialized can be compared exactly.
        Start s("--seed 5 --date 2027-01-15T08:00:00Z" + save);
        s.script.send(R"({"cmd":"load","scene":"StartUp"})");
        ASSERT_TRUE(s.script.reaches("MM"));
        // The coins are already there before the present is confirmed with BtnPresentOK.
        EXPECT_EQ(s.script.pref("haveCoins"), 500) << "the calendar's first day";
        EXPECT_EQ(s.script.widgetText("RewardText"), "500 Coins");
        EXPECT_EQ(s.prefText("DateInitialized"), "2027-01-15T08:00:00Z");
        s.script.tapWhenReady("BtnPresentOK");
        s.script.tapWhenReady("BtnCloseCalendar");
        // The first run's claim panel: the component's day 1.
        s.script.tapWhenReady("BtnClaimDaily");
        // The claim adds 100 to the calendar's 500.
        EXPECT_EQ(s.script.pref("haveCoins"), 600);
        EXPECT_EQ(s.script.widgetText("CoinsCounter"), "600");
        // Only the 15 fixed characters are compared, not the remaining time after them.
        EXPECT_EQ(s.script.widgetText("Countdown").substr(0, 15), "Next Reward in ");
        s.script.tapWhenReady("BtnCloseDaily");

        s.script.tapWhenReady("BtnProfile");
        s.script.tapWhenReady("BtnAvatar1");
        s.script.tapWhenReady("PlayerNameField");
        const Json typed = s.script.send(R"({"cmd":"type","text":"<i>Rookie</i>","clear":true})");
        EXPECT_EQ(typed.get("text")->asString(), "<i>Rookie</i>");
        // The tags count as ordinary characters: 3 + 6 + 4 = 13.
        EXPECT_EQ(s.script.widgetText("NameLength"), "13/20");
        s.script.tapWhenReady("BtnBack");
        EXPECT_EQ(s.prefText("PlayerName"), "<i>Rookie</i>");
        EXPECT_EQ(s.script.pref("playerIconID"), 1);
        EXPECT_EQ(s.game.finish(), 0);
    }
    {
        // This start is 25 and a half hours after the first, so both the date and a full 24 hours
        // have passed.
        Start s("--seed 5 --date 2027-01-16T09:30:00Z" + save);
        s.script.send(R"({"cmd":"load","scene":"MM"})");
        s.script.send(R"({"cmd":"advance","frames":5})");
        EXPECT_EQ(s.script.pref("CQ16"), 1) << "the calendar's second day";
        EXPECT_EQ(s.script.widgetText("Heading"), "Day 2 reward");
        // Nothing has been tapped in this start, so the coins are still those the first one saved.
        EXPECT_EQ(s.script.pref("haveCoins"), 600);
        EXPECT_EQ(s.script.widgetText("PlayerName"), "<i>Rookie</i>") << "shown as typed";
        EXPECT_EQ(s.game.finish(), 0);
    }
}

// Levels count from 0, so level 1 is the second.
TEST_F(DriverRewardsTest, WinningTheSecondSoloLevelGivesTheQKRifleWhichTheStoreHasAsOwned) {
    Start s("--seed 3" + save);
    s.script.send(R"({"cmd":"start","mode":0,"map":0,"level":1})");
    ASSERT_TRUE(s.script.advanceUntil([&] { return s.script.levelState() == "playing"; }));
    // The quota comes from the game because shootDown compares it with the kill counter's text.
    const Json level = s.script.send(R"({"cmd":"level"})");
    s.script.shootDown(static_cast<int>(level.get("killsNeeded")->asNumber()));
    // A failed ASSERT inside shootDown leaves only that function, so the test has to stop here
    // itself.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(s.script.advanceUntil([&] { return s.script.levelState() == "reward"; }));
    EXPECT_EQ(s.script.widgetText("RewardWeaponName"), "QK Rifle!");
    // The weapon is saved as soon as the reward shows, before BtnRewardContinue is tapped.
    EXPECT_EQ(s.script.pref("QK"), 1);
    s.script.tapWhenReady("BtnRewardContinue");
    ASSERT_TRUE(s.script.advanceUntil([&] { return s.script.levelState() == "mission complete"; }));

    s.script.send(R"({"cmd":"load","scene":"WeaponSelection"})");
    ASSERT_TRUE(s.script.reaches("WeaponSelection"));
    s.script.tapWhenReady("BtnCategory1");
    s.script.tapWhenReady("BtnItem1");
    EXPECT_EQ(s.script.widgetText("WeaponName"), "QK Rifle");
    // widgetText gives this text when no listed widget matches, which is how a missing buy button
    // is recognised.
    EXPECT_EQ(s.script.widgetText("BtnBuy"), "(not visible)") << "nothing to buy";
    s.script.tapWhenReady("BtnEquip");
    EXPECT_EQ(s.script.pref("EquipWeapon"), 13);
    EXPECT_EQ(s.game.finish(), 0);
}

}  // namespace
