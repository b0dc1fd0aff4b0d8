// The login calendar of the title menu, with the wall clock set by the test: one present a day from
// the first start, each given once, and the countdown to the next.
#include <gtest/gtest.h>

#include "menus/CustomDailyReward.h"
#include "menus/MenuFixture.h"
#include "platform/core/Log.h"
#include "progress/SavedKeys.h"
#include "words/SceneNames.h"

namespace {

using menus::CustomDailyReward;
using menutesting::MenuScenes;
namespace keys = progress::keys;
using std::chrono::hours;

// Drives the login calendar through whole starts of the game: the test fixes the wall clock, loads
// the title scene, and reads back what the calendar gave. Presents show up in the preference
// store, which lasts from one start to the next within a test, and in the panels and texts, which
// belong to the scene just loaded. The days are counted from the first start, so a test makes that
// start before it moves the clock on. Day indexes count from zero, while the headings count from
// one.
constexpr int64_t kFirstStart = 1'800'000'000;  // 2027-01-15T08:00:00Z

struct Calendar : MenuScenes {
    void SetUp() override {
        MenuScenes::SetUp();
        // debugTime is static and outlives a test's world, so it is cleared before the first scene
        // of each test reads the time.
        CustomDailyReward::debugTime = {};
        t.world.clock().setFixedUnixSeconds(kFirstStart);
    }
    // A start of the game `hoursOn` after the first one.
    void startAt(int hoursOn) {
        t.world.clock().setFixedUnixSeconds(kFirstStart + int64_t{hoursOn} * 3600);
        load(words::kTitleMenuScene);
    }
    // Looked up again on every call, because each startAt replaces the scene and with it the
    // component. A scene must be loaded first, since the result is dereferenced unchecked.
    CustomDailyReward& calendar() { return *t.world.findObjectOfType<CustomDailyReward>(true); }
    bool panelOpen() { return calendar().DailyRewardsPanel->activeSelf(); }
    bool messageOpen() { return calendar().RewardPanel->activeSelf(); }
    int coins() { return prefs().getInt(keys::haveCoins); }
    std::string heading() { return calendar().headingTxt->text; }
};

TEST_F(Calendar, TheFirstStartPaysDayOneOnceAndTheSameDayAgainNothing) {
    startAt(0);
    EXPECT_EQ(coins(), 500);
    EXPECT_TRUE(panelOpen());
    EXPECT_TRUE(messageOpen());
    EXPECT_EQ(calendar().rewardTxt->text, "500 Coins");
    EXPECT_EQ(heading(), "Daily reward") << "day 1 keeps the scene's heading";
    EXPECT_EQ(prefs().getString(keys::DateInitialized), "2027-01-15T08:00:00Z");
    EXPECT_EQ(prefs().getString(keys::ReceivedDate), "2027-01-15T08:00:00Z");
    EXPECT_EQ(prefs().getInt(keys::RewardGiven(0)), 1);

    // The message's button shows the day's claimed mark and closes the message.
    ASSERT_TRUE(tap("BtnPresentOK"));
    EXPECT_FALSE(messageOpen());
    EXPECT_TRUE(calendar().rewards[0].btnComponent->transform().child(3)->gameObject().activeSelf());

    // 23 hours on it is 07:00 on the 16th: another date, but still day index 0, because a day is
    // 24 hours from the first start and does not turn at midnight.
    startAt(23);
    EXPECT_EQ(coins(), 500);
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(prefs().getString(keys::DateInitialized), "2027-01-15T08:00:00Z") << "the first start is kept";
    EXPECT_TRUE(calendar().rewards[0].rewardClaimed) << "a given day is marked at every start";
}

// One start of the first week. coins is what this start adds, not the total, and a weapon day adds
// 0.
struct DayCase {
    int dayIndex;
    int coins;
    const char* weapon;  // set to 1, or null
    const char* heading;
};

TEST_F(Calendar, EachDayOfTheFirstWeekGivesItsPresent) {
    const DayCase cases[] = {
        {1, 0, keys::CQ16, "Day 2 reward"}, {2, 1000, nullptr, "Day 3 reward"}, {3, 1500, nullptr, "Day 4 reward"},
        {4, 2000, nullptr, "Day 5 reward"}, {5, 2500, nullptr, "Day 6 reward"}, {6, 0, keys::smg, "Day 7 reward"},
    };
    // Fixes the first start. Without it the loop's first start would itself become day index 0.
    startAt(0);
    for (const DayCase& c : cases) {
        const int before = coins();
        // One hour into the day: index 1 is hour 25 and index 6 is hour 145, so each start falls
        // clearly inside its own day.
        startAt(c.dayIndex * 24 + 1);
        EXPECT_EQ(coins() - before, c.coins) << "day index " << c.dayIndex;
        if (c.weapon) {
            EXPECT_EQ(prefs().getInt(c.weapon), 1) << c.weapon;
        }
        EXPECT_EQ(heading(), c.heading);
        EXPECT_TRUE(messageOpen());
        EXPECT_EQ(prefs().getInt(keys::RewardGiven(c.dayIndex)), 1);
    }
}

TEST_F(Calendar, ADayNotStartedIsLostAndDaysWithoutAPresentGiveNothing) {
    startAt(0);
    startAt(2 * 24);  // day index 2
    const int coinsOnDay3 = coins();
    // 192 hours are eight whole days. The days between are not made up, so the coins stay where
    // day index 2 left them, at 500 + 1000 = 1500.
    startAt(8 * 24);  // straight to day index 8
    EXPECT_EQ(coins(), coinsOnDay3);
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(prefs().getInt(keys::RewardGiven(8)), 0);
    EXPECT_EQ(prefs().getInt(keys::CQ16), 0) << "day index 1 was never started";
}

TEST_F(Calendar, DayFifteenAndDayThirtyGiveEveryWeapon) {
    for (const int dayIndex : {14, 29}) {
        // Empties the store so the second pass begins a calendar of its own, with no day marked as
        // given.
        prefs().deleteAll();
        startAt(0);
        // Zeroed after the first start, so that a 1 found later can only come from the start on
        // the present's day.
        for (const char* weapon : keys::weapons) prefs().setInt(weapon, 0);
        startAt(dayIndex * 24 + 5);
        for (const char* weapon : keys::weapons) EXPECT_EQ(prefs().getInt(weapon), 1) << weapon << " on day index " << dayIndex;
        EXPECT_EQ(heading(), "Day " + std::to_string(dayIndex + 1) + " reward");
    }
    startAt(30 * 24);  // past the calendar's last day
    EXPECT_FALSE(panelOpen());
}

TEST_F(Calendar, AClockSetBackBeforeTheFirstStartGivesNothing) {
    startAt(0);
    const int paid = coins();
    // One hour back still divides to day 0 when truncated, 24 hours back gives -1, and 100000
    // hours reach back to 2015. Neither the zero nor the negative indexes may pay or move the
    // stored first start.
    for (const int hoursBack : {-1, -24, -30 * 24, -100000}) {
        startAt(hoursBack);
        EXPECT_EQ(coins(), paid) << hoursBack << " h";
        EXPECT_FALSE(panelOpen());
        EXPECT_EQ(prefs().getString(keys::DateInitialized), "2027-01-15T08:00:00Z");
    }
}

TEST_F(Calendar, AStoredFirstStartThatCannotBeReadSkipsTheCalendarAndIsKept) {
    prefs().setString(keys::DateInitialized, "1/15/2027 8:00:00 AM");
    // Were the text readable, this would be day index 1 with CQ16 as its present; were the
    // calendar begun anew, day index 0 would pay. The checks below rule out both.
    startAt(24);
    EXPECT_EQ(prefs().getString(keys::DateInitialized), "1/15/2027 8:00:00 AM");
    EXPECT_EQ(prefs().getInt(keys::RewardGiven(0)), 0);
    EXPECT_EQ(prefs().getInt(keys::RewardGiven(1)), 0);
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(prefs().getInt(keys::CQ16), 0);
    EXPECT_GE(t.world.log().count(platform::Log::Level::Warning), 1);
}

TEST_F(Calendar, TheCountdownRunsFromTheLastPresentOnly) {
    startAt(0);
    prefs().deleteKey(keys::ReceivedDate);
    t.frame();
    EXPECT_EQ(calendar().currentTimer->text, "") << "no present yet, no countdown";
    prefs().setString(keys::ReceivedDate, "not a date");
    t.frame();
    EXPECT_EQ(calendar().currentTimer->text, "");

    prefs().setString(keys::ReceivedDate, "2027-01-15T08:00:00Z");
    // 16:54:51 is 60891 seconds, and 86400 - 60891 = 25509 seconds, which is 07:05:09. The clock
    // is moved without a new start, because a start in the next day would give a present and move
    // the date the countdown runs from.
    t.world.clock().setFixedUnixSeconds(kFirstStart + 16 * 3600 + 54 * 60 + 51);
    t.frame();
    EXPECT_EQ(calendar().currentTimer->text, "Next reward in: 07:05:09");
    t.world.clock().setFixedUnixSeconds(kFirstStart + 25 * 3600);
    t.frame();
    EXPECT_EQ(calendar().currentTimer->text, "Next reward in: 00:00:00") << "a day passed rests at zero";
}

TEST_F(Calendar, TheTestModeAdvancesTheCalendarADayAtATime) {
    startAt(0);
    calendar().debugMode = true;
    // The wall clock stays at the first start and no scene is loaded, so the step to day index 1
    // comes from this call alone.
    calendar().Advanced_One_Day();
    EXPECT_EQ(prefs().getInt(keys::CQ16), 1);
    EXPECT_EQ(heading(), "Day 2 reward");
    calendar().Advanced_One_Day();
    EXPECT_EQ(prefs().getInt(keys::RewardGiven(2)), 1);
    // The plain MenuScenes set-up does not clear this static, so it is put back here for tests
    // outside this fixture. The checks above do not return early, so this line is reached even
    // when one fails.
    CustomDailyReward::debugTime = {};
}

}  // namespace
