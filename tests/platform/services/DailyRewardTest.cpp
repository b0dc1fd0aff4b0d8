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
