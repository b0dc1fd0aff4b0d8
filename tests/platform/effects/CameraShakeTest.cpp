// The camera-shake stress receiver: stress decays to zero, and the shake repeats run for run.
#include <gtest/gtest.h>

#include "platform/effects/CameraShake.h"
#include "platform/testing/TestWorld.h"

using namespace platform;

namespace {

// Runs a CameraShake in a world of its own and returns its offsets after each frame, position and
// angle by turns. The tests follow stress from its cap down to zero and compare two such runs,
// which must be identical value for value.
std::vector<Vec3> shakeOf(float stress, int frames) {
    platform::testing::TestWorld t;
    CameraShake& shake = t.object("PlayerCamera").addComponent<CameraShake>();
    t.frame();
    shake.induceStress(stress);
    std::vector<Vec3> out;
    for (int i = 0; i < frames; ++i) {
        t.frame();
        out.push_back(shake.positionOffset());
        out.push_back(shake.angleOffset());
    }
    return out;
}

TEST(CameraShake, StressDecaysToZeroAndTheShakeWithIt) {
    platform::testing::TestWorld t;
    CameraShake& shake = t.object("PlayerCamera").addComponent<CameraShake>();
    shake.recoverySpeed = 1.5f;
    t.frame();
    EXPECT_EQ(shake.positionOffset(), Vec3(0.0f));
    shake.induceStress(0.6f);
    shake.induceStress(0.6f);
    EXPECT_FLOAT_EQ(shake.stress(), 1.0f);  // capped
    t.seconds(0.2);
    // 1.0 less 1.5 per second for 0.2 s leaves 0.7.
    EXPECT_NEAR(shake.stress(), 0.7f, 1e-4f);
    Vec3 p = shake.positionOffset();
    EXPECT_GT(glm::length(p) + glm::length(shake.angleOffset()), 0.0f);
    EXPECT_LE(std::abs(p.x), shake.maximumTranslation.x);
    // Another 0.5 s would take off 0.75, more than the 0.7 left, so stress has to stop at zero.
    t.seconds(0.5);
    EXPECT_FLOAT_EQ(shake.stress(), 0.0f);
    EXPECT_EQ(shake.positionOffset(), Vec3(0.0f));
    EXPECT_EQ(shake.angleOffset(), Vec3(0.0f));
    EXPECT_EQ(shake.inducedCount(), 2u);
}

TEST(CameraShake, TheSameStressShakesTheSameWay) {
    auto a = shakeOf(0.6f, 30);
    auto b = shakeOf(0.6f, 30);
    EXPECT_EQ(a, b);
    int moving = 0;
    // There are two entries per frame, so i - 2 is the same kind of offset one frame earlier.
    for (size_t i = 2; i < a.size(); ++i) moving += a[i] != a[i - 2];
    EXPECT_GT(moving, 20);  // it shakes, not a fixed offset
}

}  // namespace
