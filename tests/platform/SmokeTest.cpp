#include <gtest/gtest.h>
#include "platform/testing/TestWorld.h"
TEST(Smoke, Builds) { platform::testing::TestWorld t; t.frames(3); EXPECT_EQ(t.time().frameCount(), 3u); }
