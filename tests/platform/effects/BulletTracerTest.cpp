// The bullet-tracer effect: what each shot asked for, and how long a tracer stays.
#include <gtest/gtest.h>

#include "platform/effects/BulletTracer.h"
#include "platform/testing/TestWorld.h"

using namespace platform;

TEST(BulletTracer, RecordsEachTracerAndDropsItAfterItsLifetime) {
    platform::testing::TestWorld t;
    BulletTracer& tracer = t.object("RayFirer").addComponent<BulletTracer>();
    tracer.lifetime = 0.1f;
    t.frame();
    tracer.shoot({0, 1, 0}, {0, 0, 2}, 30.0f, 5.0f, true);  // a direction that is not of unit length
    ASSERT_EQ(tracer.live().size(), 1u);
    const Tracer& r = tracer.live()[0];
    EXPECT_EQ(r.to, Vec3(0, 1, 30));
    EXPECT_EQ(r.direction, Vec3(0, 0, 1));
    EXPECT_TRUE(r.isPlayer);
    EXPECT_FLOAT_EQ(r.underwaterLength, 5.0f);

    t.frames(5);
    EXPECT_EQ(tracer.live().size(), 1u);
    t.frame();
    EXPECT_TRUE(tracer.live().empty());
    EXPECT_EQ(tracer.requestCount(), 1u);

    tracer.shoot({0, 0, 0}, {0, 0, 0}, 30.0f, 5.0f, true);
    EXPECT_EQ(tracer.requestCount(), 1u);
    EXPECT_TRUE(t.log().contains("zero direction"));
}
