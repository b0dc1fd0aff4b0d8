// The on-screen controls as input: a button holds its named input while pressed and lets go when
// released or hidden mid-press; a joystick holds its tilt; a look area adds its drag for one frame.
#include <gtest/gtest.h>

#include "platform/ui/TouchInputArea.h"
#include "platform/ui/TouchInputButton.h"
#include "platform/testing/TestWorld.h"

namespace {

using platform::InputGroup;
using platform::Vec2;

TEST(TouchInputTest, AButtonHoldsItsInputWhilePressedAndLetsGoWhenHidden) {
    platform::testing::TestWorld t;
    auto& fire = t.object("BtnFire").addComponent<platform::TouchInputButton>();
    fire.button = "Fire1";
    fire.beginPress(Vec2(0.5f));
    t.frame();
    EXPECT_TRUE(t.input().getButtonDown(InputGroup::Touch, "Fire1"));
    fire.endPress();
    t.frame();
    EXPECT_FALSE(t.input().getButton(InputGroup::Touch, "Fire1"));

    fire.beginPress(Vec2(0.5f));
    t.frame();
    fire.gameObject().setActive(false);
    t.frame();
    EXPECT_FALSE(t.input().getButton(InputGroup::Touch, "Fire1"));
}

TEST(TouchInputTest, AJoystickHoldsItsTiltAndALookAreaAddsItsDragOnce) {
    platform::testing::TestWorld t;
    auto& stick = t.object("Joystick").addComponent<platform::TouchInputArea>();
    stick.beginPress(Vec2(1.0f, 0.25f));
    t.frames(3);
    EXPECT_FLOAT_EQ(t.input().getAxis(InputGroup::Touch, "Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(t.input().getAxis(InputGroup::Touch, "Vertical"), -0.5f);
    stick.endPress();
    t.frame();
    EXPECT_FLOAT_EQ(t.input().getAxis(InputGroup::Touch, "Horizontal"), 0.0f);

    auto& look = t.object("LookArea").addComponent<platform::TouchInputArea>();
    look.kind = platform::TouchInputArea::Kind::Look;
    look.horizontalAxis = "Mouse X";
    look.verticalAxis = "Mouse Y";
    look.beginPress(Vec2(0.5f));
    look.dragPress(Vec2(0.6f, 0.5f));
    t.frame();
    EXPECT_NEAR(t.input().getAxis(InputGroup::Touch, "Mouse X"), 0.1f * look.lookScale, 1e-4f);
    t.frame();
    EXPECT_FLOAT_EQ(t.input().getAxis(InputGroup::Touch, "Mouse X"), 0.0f);
}

}  // namespace
