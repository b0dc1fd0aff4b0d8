// The camera shaker: one for the whole run, stress falling off with the square of the distance.
#include <gtest/gtest.h>

#include "platform/effects/CameraShake.h"
#include "platform/testing/TestWorld.h"
#include "player/CamersShaker.h"

namespace player {
namespace {

TEST(CamersShakerTest, StressFallsOffWithTheSquareOfTheDistanceAndEndsAtTheRange) {
    platform::testing::TestWorld t;
    // The cameras stand along the x axis and the shaker stays at the origin, so a camera's x is
    // its distance from the shaker.
    auto receiver = [&](float x) -> platform::CameraShake& {
        auto& o = t.object("Camera");
        o.transform().setPosition({x, 0, 0});
        return o.addComponent<platform::CameraShake>();
    };
    auto& atShaker = receiver(0.0f);
    auto& half = receiver(22.5f);
    auto& edge = receiver(45.0f);
    auto& far = receiver(60.0f);
    t.object("Shaker").addComponent<CamersShaker>();
    t.seconds(0.9);
    EXPECT_EQ(atShaker.inducedCount(), 0u) << "a second's delay";
    t.seconds(0.2);
    ASSERT_EQ(atShaker.inducedCount(), 1u);
    EXPECT_FLOAT_EQ(atShaker.induced().back(), 0.6f);
    // At 22.5, half of the range of 45, the factor is 1 - 0.5 * 0.5 = 0.75, which leaves a stress
    // of 0.45.
    EXPECT_FLOAT_EQ(half.induced().back(), 0.6f * 0.75f);
    // The range includes its edge: the camera at 45 is still called once, with a stress of zero,
    // while the one at 60 is not called.
    ASSERT_EQ(edge.inducedCount(), 1u);
    EXPECT_NEAR(edge.induced().back(), 0.0f, 1e-6f);
    EXPECT_EQ(far.inducedCount(), 0u);
}

TEST(CamersShakerTest, ASecondShakerInANewSceneGoesAndTheFirstKeepsServing) {
    platform::testing::TestWorld t;
    t.world.registerScene("Next", [](platform::World& w) {
        w.createObject("Shaker2").addComponent<CamersShaker>();
    });
    auto& first = t.object("Shaker").addComponent<CamersShaker>();
    t.frame();
    t.world.loadScene("Next");
    t.frame();
    // The first shaker has to outlive the scene load, and the shared instance must still point to
    // it after the second one woke.
    EXPECT_EQ(CamersShaker::Insatnce.get(), &first);
    EXPECT_EQ(t.world.findObjectsOfType<CamersShaker>().size(), 1u);
    EXPECT_EQ(t.world.find("Shaker2"), nullptr);
}

}  // namespace
}  // namespace player
