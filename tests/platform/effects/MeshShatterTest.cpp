// The mesh-shattering effect: the request is recorded where the object stood and the object goes.
#include <gtest/gtest.h>

#include "platform/effects/MeshShatter.h"
#include "platform/testing/TestWorld.h"

using namespace platform;

// Shatters two objects, one with a given force and one without, and checks that the service
// records name, position, force and time in call order and that the barrel is deactivated.
TEST(MeshShatter, RecordsTheObjectWhereItStoodAndSwitchesItOff) {
    platform::testing::TestWorld t;
    auto& shatter = t.world.service<MeshShatter>();
    GameObject& barrel = t.object("Barrel");
    barrel.transform().setPosition({3, 0, -2});
    t.frames(2);
    shatter.shatter(barrel, 500.0f);
    shatter.shatter(t.object("Target"));
    ASSERT_EQ(shatter.requestCount(), 2u);
    const ShatterRequest& r = shatter.requests()[0];
    EXPECT_EQ(r.name, "Barrel");
    EXPECT_EQ(r.position, Vec3(3, 0, -2));
    EXPECT_FLOAT_EQ(r.force, 500.0f);
    // Two frames of 1/60 s passed before the call.
    EXPECT_NEAR(r.time, 2.0f / 60.0f, 1e-5f);
    EXPECT_FLOAT_EQ(shatter.requests()[1].force, shatter.defaultForce);
    EXPECT_FALSE(barrel.activeSelf());
}
