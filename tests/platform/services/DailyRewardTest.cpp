// The daily-reward component: the claim event with its day number and the rewards of the days.
#include <gtest/gtest.h>

#include <vector>

#include "platform/services/DailyReward.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::TestWorld;

TEST(DailyReward, AClaimTellsEveryListenerTheDay) {
    TestWorld t;
    GameObject& calendar = t.object("calendar");
    DailyReward& d = calendar.addComponent<DailyReward>();
    d.rewards = {{500, "coins"}, {0, "CQ16"}, {1000, "coins"}};
    std::vector<int> days;
    ListenerId id = d.onClaimPrize.addListener([&](int day) { days.push_back(day); });
    d.claim(3);
    d.onClaimPrize.removeListener(id);
    d.claim(4);
    EXPECT_EQ(days, (std::vector<int>{3}));
    EXPECT_EQ(d.rewardFor(3).amount, 1000);
    EXPECT_EQ(d.rewardFor(1).unit, "coins");
    EXPECT_EQ(d.rewardFor(8).amount, 0);  // past the list
    EXPECT_EQ(d.rewardFor(0).amount, 0);
    EXPECT_EQ(t.log().count(Log::Level::Warning), 2);
}

// The component's own timing: one day a claim interval, back to day 1 after a long absence or the
// last day, and no claim before the interval has passed (nor with a clock set back).
TEST(DailyReward, ClaimsFollowOneAnotherADayApart) {
    TestWorld t;
    t.world.clock().setFixedUnixSeconds(1'800'000'000);
    DailyReward& d = t.object("calendar").addComponent<DailyReward>();
    d.rewards = {{100, "coins"}, {200, "coins"}, {300, "coins"}};
    std::vector<int> days;
    d.onClaimPrize.addListener([&](int day) { days.push_back(day); });
    const auto day = std::chrono::seconds(24 * 60 * 60);

    EXPECT_EQ(d.nextDay(), 1);
    EXPECT_TRUE(d.claimNext());
    EXPECT_FALSE(d.claimNext()) << "the same day again";
    EXPECT_EQ(d.untilNextClaim(), day);
    t.world.clock().advance(day - std::chrono::seconds(1));
    EXPECT_FALSE(d.claimNext());
    EXPECT_EQ(d.untilNextClaim(), std::chrono::seconds(1));
    t.world.clock().advance(std::chrono::seconds(1));
    EXPECT_TRUE(d.claimNext());
    t.world.clock().advance(-3 * day);
    EXPECT_FALSE(d.claimNext()) << "a clock set back waits";
    t.world.clock().advance(4 * day);
    EXPECT_TRUE(d.claimNext());
    t.world.clock().advance(day);
    EXPECT_EQ(d.nextDay(), 1) << "after the last day the list starts again";
    EXPECT_TRUE(d.claimNext());
    t.world.clock().advance(3 * day);
    EXPECT_EQ(d.nextDay(), 1) << "a broken run of days starts again";
    EXPECT_EQ(days, (std::vector<int>{1, 2, 3, 1}));
}
