// The player's horizontal look: sensitivity, aiming, wrapping and the pause flag.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "levelplay/UIManagerScript.h"
#include "platform/core/MathUtil.h"

namespace player::testing {
namespace {

// Feeds look input to a spawned player and compares two readings: rotationX, the running total in
// degrees that the input adds to, and yaw(), the angle the body has really turned to. Each look()
// is followed by a frame, since the total moves only when the frame runs.
class HorizontalLook : public PlayerFixture {
protected:
    float yaw() { return platform::math::eulerFromQuat(player->transform().rotation()).y; }
};

TEST_F(HorizontalLook, TurnsBySensitivityAndSlowerWhileAiming) {
    spawn();
    t.frame();
    look(1.0f, 0.0f);
    t.frame();
    EXPECT_FLOAT_EQ(turn->rotationX, 6.0f);
    // The second lets the body come round to the total. The look input adds nothing more
    // meanwhile, as the later 6 + 2 = 8 relies on.
    t.seconds(1.0);
    EXPECT_NEAR(yaw(), 6.0f, 0.01f);

    button("Aim", true);
    look(1.0f, 0.0f);
    t.frame();
    EXPECT_FLOAT_EQ(turn->sensitivityX, 2.0f);
    EXPECT_FLOAT_EQ(turn->rotationX, 8.0f);
    button("Aim", false);
    t.frame();
    EXPECT_FLOAT_EQ(turn->sensitivityX, turn->normalSens);
}

TEST_F(HorizontalLook, TheTurnWrapsPastAFullCircle) {
    spawn();
    t.frame();
    // 358 + 6 = 364 comes back as 4, and the mirror case -364 as -4, so the sign is kept.
    turn->rotationX = 358.0f;
    look(1.0f, 0.0f);
    t.frame();
    EXPECT_FLOAT_EQ(turn->rotationX, 4.0f);
    turn->rotationX = -358.0f;
    look(-1.0f, 0.0f);
    t.frame();
    EXPECT_FLOAT_EQ(turn->rotationX, -4.0f);
}

TEST_F(HorizontalLook, ThePauseFlagStopsLookingButNotMoving) {
    auto& ui = t.object("UI").addComponent<levelplay::UIManagerScript>();
    spawn();
    turn->UIM = &ui;
    pitch->UIM = &ui;
    settle();
    ui.isGamePause = true;
    const float pitched = pitch->rotationY;  // the idle drift so far
    for (int i = 0; i < 30; ++i) {
        look(2.0f, 2.0f);
        stick(0, 1);
        t.frame();
    }
    EXPECT_FLOAT_EQ(turn->rotationX, 0.0f);
    EXPECT_FLOAT_EQ(pitch->rotationY, pitched);
    EXPECT_NEAR(yaw(), 0.0f, 1e-3f);
    EXPECT_NEAR(feet().z, 2.0f, 0.15f) << "half a second of walking";

    ui.isGamePause = false;
    look(2.0f, 0.0f);
    t.frame();
    // 2 x 6 = 12 from zero: none of the input given during the pause was stored up.
    EXPECT_FLOAT_EQ(turn->rotationX, 12.0f);
}

}  // namespace
}  // namespace player::testing
