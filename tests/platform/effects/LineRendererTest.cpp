// The line renderer: two points by default, set one by one; a point outside the line is refused.
#include <gtest/gtest.h>

#include "platform/effects/LineRenderer.h"
#include "platform/testing/TestWorld.h"

using namespace platform;

TEST(LineRenderer, HoldsItsPointsAndRefusesOnesOutsideTheLine) {
    platform::testing::TestWorld t;
    LineRenderer& line = t.object("ShotLine").addComponent<LineRenderer>();
    ASSERT_EQ(line.positionCount(), 2);
    line.setPosition(0, {1, 2, 3});
    line.setPosition(1, {4, 5, 6});
    EXPECT_EQ(line.position(1), Vec3(4, 5, 6));

    line.setPosition(2, {7, 8, 9});
    EXPECT_TRUE(t.log().contains("setPositionCount"));
    line.setPositionCount(3);
    line.setPosition(2, {7, 8, 9});
    EXPECT_EQ(line.positions().back(), Vec3(7, 8, 9));
    EXPECT_EQ(line.position(0), Vec3(1, 2, 3));
}
