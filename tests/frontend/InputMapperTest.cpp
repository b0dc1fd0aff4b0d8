// Keyboard, mouse, controller and touches as the game reads them: the names, both groups, the
// captured and free mouse, touch phases frame by frame, and letting go of everything.
#include <gtest/gtest.h>

#include "frontend/InputMapper.h"
#include "platform/testing/TestWorld.h"

using namespace frontend;
using platform::InputGroup;
using platform::TouchPhase;
using platform::testing::TestWorld;

namespace {

// Checks what the game reads after window events have passed through the mapper. Events only
// gather in the mapper until frame() ends its frame and steps the world; the tests read buttons,
// axes, touches and the pointer after that. The held() and axis() helpers read the device group
// and also check that the cross-platform group agrees. State carries over from frame to frame
// within a test, so a key, trigger or finger stays down until the test lets go of it.
class InputMapperTest : public ::testing::Test {
protected:
    // The height turns the window's y, which grows downwards, into the game's, which grows
    // upwards: 20 from the top becomes 720 - 20 = 700.
    InputMapperTest() : mapper(tw.input()) { mapper.setScreenHeight(720.0f); }
    // One frame of the window: the mapper's end of frame, then the world's step.
    void frame() {
        // The mapper goes first, so the events fed since the last frame are in place when the
        // world steps.
        mapper.endFrame(static_cast<float>(tw.frameTime));
        tw.frame();
    }
    // A mismatch between the groups is recorded but does not stop the test; the device group's
    // state is what is returned.
    bool held(const char* name) {
        bool device = tw.input().getButton(InputGroup::Device, name);
        EXPECT_EQ(device, tw.input().getButton(InputGroup::CrossPlatform, name)) << name << " is mirrored";
        return device;
    }
    float axis(const char* name) {
        float device = tw.input().getAxis(InputGroup::Device, name);
        EXPECT_EQ(device, tw.input().getAxis(InputGroup::CrossPlatform, name)) << name << " is mirrored";
        return device;
    }

    // Declared before the mapper, because members are built in this order and the mapper is given
    // this world's input.
    TestWorld tw;
    InputMapper mapper;
};

TEST_F(InputMapperTest, KeysPressTheGamesButtonsInEveryGroup) {
    const std::pair<Key, const char*> keys[] = {
        {Key::Space, "Jump"},  {Key::C, "Crouch"},       {Key::R, "Reload"},   {Key::G, "ThrowGrenade"},
        {Key::V, "Melee"},     {Key::LeftShift, "Run1"}, {Key::Tab, "Inventory"}, {Key::Escape, "Pause"},
    };
    for (auto [key, name] : keys) {
        // Each key is pressed and let go of within its own turn, so a button seen held can only
        // come from the key being tried.
        mapper.key(key, true);
        frame();
        EXPECT_TRUE(held(name)) << name;
        EXPECT_TRUE(tw.input().getButtonDown(InputGroup::Device, name));
        EXPECT_TRUE(tw.input().getButton(InputGroup::Touch, name)) << name << ": the game reads some from the touch group";
        mapper.key(key, false);
        frame();
        EXPECT_FALSE(held(name)) << name;
    }
}

TEST_F(InputMapperTest, MovementKeysAndTheLeftStickMakeTheMoveAxes) {
    mapper.key(Key::W, true);
    mapper.key(Key::D, true);
    frame();
    EXPECT_EQ(axis("Vertical"), 1.0f);
    EXPECT_EQ(axis("Horizontal"), 1.0f);
    mapper.key(Key::A, true);  // both ways at once cancel out
    // W has to come up as well, or it would cancel the Down key just as A cancels D.
    mapper.key(Key::W, false);
    mapper.key(Key::Down, true);
    frame();
    EXPECT_EQ(axis("Horizontal"), 0.0f);
    EXPECT_EQ(axis("Vertical"), -1.0f);
    // All the keys are let go of, so from here on the axes come from the stick alone.
    mapper.key(Key::A, false);
    mapper.key(Key::D, false);
    mapper.key(Key::Down, false);

    mapper.padAxis(PadAxis::LeftX, 0.1f);  // inside the dead zone
    mapper.padAxis(PadAxis::LeftY, -1.0f); // pushed away: forward
    frame();
    EXPECT_EQ(axis("Horizontal"), 0.0f);
    EXPECT_EQ(axis("Vertical"), 1.0f);
    // Past the dead zone the reading is stretched rather than passed on as it is, so that it grows
    // from 0. With a linear stretch, a dead zone of 0.2 gives (0.6 - 0.2) / (1 - 0.2) = 0.5.
    mapper.padAxis(PadAxis::LeftX, 0.6f);
    frame();
    EXPECT_NEAR(axis("Horizontal"), 0.5f, 1e-5f);
}

TEST_F(InputMapperTest, AButtonHeldByTwoInputsIsLetGoOfWhenBothAre) {
    mapper.key(Key::Space, true);
    mapper.padButton(PadButton::A, true);
    frame();
    mapper.key(Key::Space, false);
    frame();
    EXPECT_TRUE(held("Jump"));
    mapper.padButton(PadButton::A, false);
    frame();
    EXPECT_FALSE(held("Jump"));
    // The release is reported once the last input lets go, not when the space key came up two
    // frames earlier.
    EXPECT_TRUE(tw.input().getButtonUp(InputGroup::Device, "Jump"));
}

TEST_F(InputMapperTest, TriggersPressPastHalfwayAndLetGoBelowAThird) {
    // The value 0.4 is tried twice: coming from rest it does not press, and coming down from 0.6
    // it does not let go. The result therefore depends on the state before, not on the value
    // alone.
    mapper.padAxis(PadAxis::RightTrigger, 0.4f);
    frame();
    EXPECT_FALSE(held("Fire1"));
    mapper.padAxis(PadAxis::RightTrigger, 0.6f);
    mapper.padAxis(PadAxis::LeftTrigger, 1.0f);
    frame();
    EXPECT_TRUE(held("Fire1"));
    EXPECT_TRUE(held("Aim"));
    mapper.padAxis(PadAxis::RightTrigger, 0.4f);  // still held: no flicker around the threshold
    frame();
    EXPECT_TRUE(held("Fire1"));
    mapper.padAxis(PadAxis::RightTrigger, 0.2f);
    // The left trigger was left at 1.0, so only the controller's removal can let go of Aim.
    mapper.padRemoved();
    frame();
    EXPECT_FALSE(held("Fire1"));
    EXPECT_FALSE(held("Aim"));
}

TEST_F(InputMapperTest, TheCapturedMouseLooksAndFiresAndTheFreeMouseIsThePointer) {
    // Free: the pointer, from the bottom-left; no look, no fire.
    mapper.mouseMove({100, 20}, {5, 5});
    mapper.mouseButton(MouseButton::Left, true, {100, 20});
    frame();
    // The y is 720 - 20 = 700.
    EXPECT_EQ(tw.input().pointerPosition(), platform::Vec2(100, 700));
    EXPECT_TRUE(tw.input().pointerDown());
    EXPECT_EQ(axis("Mouse X"), 0.0f);
    EXPECT_FALSE(held("Fire1"));

    // Captured: the pointer is let go of; motion is look (up is positive) and buttons fire and aim.
    mapper.setMouseCaptured(true);
    mapper.mouseMove({0, 0}, {10, -4});
    mapper.mouseMove({0, 0}, {10, 0});
    mapper.mouseButton(MouseButton::Left, true, {0, 0});
    mapper.mouseButton(MouseButton::Right, true, {0, 0});
    frame();
    // No button-up was ever sent for the press made while the mouse was free; capturing alone has
    // to end the pointer's hold, and the new press must not start another.
    EXPECT_FALSE(tw.input().pointerHeld());
    // The movements within a frame add up: 10 + 10 = 20 across reads as 2.0, a tenth for each
    // unit. Upwards, -4 + 0 = -4 turns into +0.4, as the window's y grows downwards.
    EXPECT_FLOAT_EQ(axis("Mouse X"), 2.0f);
    EXPECT_FLOAT_EQ(axis("Mouse Y"), 0.4f);
    EXPECT_TRUE(held("Fire1"));
    EXPECT_TRUE(held("Aim"));
    frame();
    EXPECT_EQ(axis("Mouse X"), 0.0f) << "a movement lasts one frame";

    mapper.setMouseCaptured(false);  // Esc: what the mouse held lets go
    frame();
    EXPECT_FALSE(held("Fire1"));
    EXPECT_FALSE(held("Aim"));
}

TEST_F(InputMapperTest, TheRightStickLooksInProportionToTheFrameTime) {
    mapper.padAxis(PadAxis::RightX, 1.0f);
    mapper.padAxis(PadAxis::RightY, -1.0f);
    frame();
    // A held stick gives a speed, so its share of each frame is the speed times the frame's
    // length, and the turn in a second stays the same at any frame rate. The speed is read from
    // the default tuning, so this check follows a change to it.
    float perFrame = InputTuning{}.stickLookPerSecond * static_cast<float>(tw.frameTime);
    EXPECT_NEAR(axis("Mouse X"), perFrame, 1e-5f);
    EXPECT_NEAR(axis("Mouse Y"), perFrame, 1e-5f);
}

TEST_F(InputMapperTest, TouchesGoThroughTheirPhasesFrameByFrameAndTheFirstIsThePointer) {
    // The window's finger ids can be any number; the game sees small ones counted from 0, so 501
    // becomes 0 and 777 becomes 1.
    mapper.finger(501, FingerPhase::Down, {100, 700});
    frame();
    ASSERT_EQ(tw.input().touchCount(), 1);
    EXPECT_EQ(tw.input().touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(tw.input().touch(0).fingerId, 0);
    EXPECT_EQ(tw.input().touch(0).position, platform::Vec2(100, 20));
    EXPECT_TRUE(tw.input().pointerDown());

    mapper.finger(777, FingerPhase::Down, {900, 300});
    mapper.finger(501, FingerPhase::Move, {110, 690});
    frame();
    ASSERT_EQ(tw.input().touchCount(), 2);
    EXPECT_EQ(tw.input().touch(0).phase, TouchPhase::Moved);
    // Across, 110 - 100 = 10. The window's y went from 700 to 690, which is 20 to 30 from the
    // bottom, so the finger moved up by 10.
    EXPECT_EQ(tw.input().touch(0).deltaPosition, platform::Vec2(10, 10));
    EXPECT_EQ(tw.input().touch(1).phase, TouchPhase::Began);
    EXPECT_EQ(tw.input().touch(1).fingerId, 1);
    EXPECT_EQ(tw.input().pointerPosition(), platform::Vec2(110, 30)) << "the first finger leads the pointer";

    // No event comes in this frame, so the finger turns stationary and its last movement must not
    // be reported again.
    frame();
    ASSERT_EQ(tw.input().touchCount(), 2);
    EXPECT_EQ(tw.input().touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(tw.input().touch(0).deltaPosition, platform::Vec2(0, 0));

    mapper.finger(501, FingerPhase::Up, {110, 690});
    frame();
    // A lifted finger stays in the list for the one frame that reports its end, and is gone in the
    // next.
    ASSERT_EQ(tw.input().touchCount(), 2);
    EXPECT_EQ(tw.input().touch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(tw.input().pointerUp());
    frame();
    ASSERT_EQ(tw.input().touchCount(), 1);
    // The remaining finger moves to index 0 but keeps its id 1, so a finger has to be followed by
    // its id and not by its index.
    EXPECT_EQ(tw.input().touch(0).fingerId, 1);
    EXPECT_FALSE(tw.input().pointerHeld()) << "the second finger does not take over the pointer";

    mapper.finger(888, FingerPhase::Down, {5, 5});
    frame();
    EXPECT_EQ(tw.input().touch(1).fingerId, 0) << "the lowest free id is reused";
}

TEST_F(InputMapperTest, ATapBetweenTwoFramesBeginsInOneAndEndsInTheNext) {
    // Both events arrive before a frame ends. The lift has to wait one frame, or the game would
    // never see the touch begin.
    mapper.finger(1, FingerPhase::Down, {50, 50});
    mapper.finger(1, FingerPhase::Up, {50, 50});
    frame();
    ASSERT_EQ(tw.input().touchCount(), 1);
    EXPECT_EQ(tw.input().touch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(tw.input().pointerDown());
    frame();
    ASSERT_EQ(tw.input().touchCount(), 1);
    EXPECT_EQ(tw.input().touch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(tw.input().pointerUp());
    frame();
    EXPECT_EQ(tw.input().touchCount(), 0);
}

TEST_F(InputMapperTest, LettingGoOfEverythingReleasesButtonsAxesFingersAndKeysReleasedLater) {
    mapper.key(Key::W, true);
    mapper.key(Key::Space, true);
    mapper.padAxis(PadAxis::RightTrigger, 1.0f);
    mapper.finger(3, FingerPhase::Down, {10, 10});
    frame();
    mapper.releaseAll();
    frame();
    EXPECT_FALSE(held("Jump"));
    EXPECT_FALSE(held("Fire1"));
    EXPECT_EQ(axis("Vertical"), 0.0f);
    // Unlike a finger lifted in the usual way, these touches are gone at once, with no frame that
    // reports their end.
    EXPECT_EQ(tw.input().touchCount(), 0);
    EXPECT_FALSE(tw.input().pointerHeld());

    // The key came up while the window was away: nothing happens; pressing again works.
    mapper.key(Key::Space, false);
    // W no longer counts as held, so its late release must leave the axis at 0 and not push it
    // below.
    mapper.key(Key::W, false);
    frame();
    EXPECT_EQ(axis("Vertical"), 0.0f);
    mapper.key(Key::Space, true);
    frame();
    EXPECT_TRUE(tw.input().getButtonDown(InputGroup::Device, "Jump"));
}

}  // namespace
