// The camera's vertical look: its limits, the idle sway, aiming and the recoil request.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerFixture.h"
#include "platform/core/MathUtil.h"

namespace player::testing {
namespace {

// Feeds look input frame by frame and compares the script's own angle, rotationY, with the
// direction the camera really faces. Positive angles look up. SetUp spawns the player and runs one
// frame before a test takes its first reading, and tests that measure a change read the angle just
// before and just after a single frame.
class VerticalLook : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        spawn();
        t.frame();
    }
    // The y of a unit forward vector is the sine of its angle above the horizon: 0.5 means 30
    // degrees up.
    float pitchUp() { return std::asin(camera->transform().forward().y) * platform::math::kRad2Deg; }
};

TEST_F(VerticalLook, PositiveLookInputPitchesUpAndNeverPastSeventyDegrees) {
    struct Case {
        float input;
        float limit;
    };
    for (Case c : {Case{5.0f, 70.0f}, Case{-5.0f, -70.0f}}) {
        SCOPED_TRACE(c.input);
        pitch->rotationY = 0.0f;
        for (int i = 0; i < 120; ++i) {
            look(0.0f, c.input);
            t.frame();
            ASSERT_LE(std::fabs(pitch->rotationY), 70.0f + 0.01f) << "the limit plus this frame's drift";
        }
        // The idle sway adds at most 0.01 degrees in a frame on top of the limit, hence a
        // tolerance of 0.011.
        EXPECT_NEAR(pitch->rotationY, c.limit, 0.011f);
        EXPECT_NEAR(pitchUp(), c.limit, 0.1f);
    }
}

TEST_F(VerticalLook, IdlesWithADriftThatAimingStops) {
    const float before = pitch->rotationY;
    t.frame();
    const float drift = std::sin(t.time().timeSinceLevelLoad()) * 0.01f;
    EXPECT_NEAR(pitch->rotationY - before, drift, 1e-5f);
    EXPECT_FLOAT_EQ(pitch->idleSway, 0.01f);

    button("Aim", true);
    t.frame();
    // Read after a frame of aiming, so the next frame's change comes from the look input alone:
    // input 1 times sensitivity 2 gives 2 degrees, with no sway added.
    const float aimed = pitch->rotationY;
    look(1.0f, 1.0f);
    t.frame();
    EXPECT_FLOAT_EQ(pitch->idleSway, 0.0f);
    EXPECT_FLOAT_EQ(pitch->sensitivityY, 2.0f);
    EXPECT_FLOAT_EQ(pitch->rotationY, aimed + 2.0f);
}

TEST_F(VerticalLook, SidewaysInputIsCountedButTurnsOnlyThePlayer) {
    for (int i = 0; i < 30; ++i) {
        look(1.0f, 0.0f);
        t.frame();
    }
    // 30 frames of input 1 add up to 180, which is 6 degrees a frame without aiming.
    EXPECT_FLOAT_EQ(pitch->rotationX, 180.0f);
    const platform::Vec3 local = camera->transform().localEulerAngles();
    EXPECT_NEAR(std::fmod(local.y + 360.0f, 360.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(std::fmod(local.z + 360.0f, 360.0f), 0.0f, 1e-3f);
}

TEST_F(VerticalLook, TheRecoilRequestIsAcceptedAndChangesNothing) {
    const platform::Quat before = camera->transform().localRotation();
    EXPECT_TRUE(platform::sendMessage(*camera, "dorecoil", 12.0f));
    pitch->dorecoil(3.0f);
    EXPECT_EQ(camera->transform().localRotation(), before);
}

}  // namespace
}  // namespace player::testing
