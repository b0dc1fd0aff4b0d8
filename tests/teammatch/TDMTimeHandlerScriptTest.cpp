// The match clock: its length by level, its text, and what happens at zero.
#include <gtest/gtest.h>

#include "platform/testing/TestWorld.h"
#include "progress/MMStatsHolder.h"
#include "teammatch/TDMTimeHandlerScript.h"

namespace {

using platform::GameObject;
using platform::testing::TestWorld;
using teammatch::TDMTimeHandlerScript;

// Checks the match clock by setting or reading its remaining seconds and advancing the world. The
// clock takes its length from the state holder at creation, so the holder has to exist first.
// After that a tick takes off the game time passed since the last one and rewrites the text, and
// reaching zero opens the completion screen.
TEST(TDMTimeHandlerScript, LastsByTheChosenLevel) {
    struct Case {
        int level;  // -1: no state holder
        float seconds;
    };
    // Levels 0 to 3 have their own lengths, level 9 gets the same 270 s as level 4, and without a
    // holder the clock falls back to 600 s.
    for (const Case& c : {Case{0, 100}, Case{1, 120}, Case{2, 140}, Case{3, 180}, Case{4, 270}, Case{9, 270}, Case{-1, 600}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        TestWorld t;
        if (c.level >= 0) t.object("Holder").addComponent<progress::MMStatsHolder>().selectedLevelID = c.level;
        // The holder is read when the clock is created.
        GameObject& o = t.object("MatchClock");
        o.setActive(false);
        auto& clock = o.addComponent<TDMTimeHandlerScript>();
        o.setActive(true);
        EXPECT_EQ(clock.time, c.seconds);
    }
}

TEST(TDMTimeHandlerScript, CountsDownInMinutesAndSecondsAndOpensTheCompletionScreenAtZero) {
    TestWorld t;
    GameObject& o = t.object("MatchClock");
    auto& label = o.addComponent<platform::Text>();
    GameObject& screen = t.object("Completion");
    screen.setActive(false);
    TDMTimeHandlerScript* clock = nullptr;
    t.build([&] {
        clock = &o.addComponent<TDMTimeHandlerScript>();
        clock->timerText = &label;
        clock->TDMCompletaionScreen = &screen;
    });
    EXPECT_EQ(label.text, "");
    // One frame of 1/60 s leaves 99.5 s; the half is dropped and 99 s read as 1 minute 39.
    clock->time = 99.5f + 1.0f / 60.0f;
    t.frame();
    EXPECT_EQ(label.text, "01:39");
    clock->time = 0.5f;
    // 0.55 s overshoots the remaining 0.5 s, and the text must stop at zero.
    t.seconds(0.55);
    EXPECT_TRUE(clock->timesUp);
    EXPECT_TRUE(screen.activeSelf());
    EXPECT_EQ(label.text, "00:00");
}

TEST(TDMTimeHandlerScript, LosesTheGameTimeThatPassedAtAnyFrameRate) {
    for (double fps : {30.0, 60.0, 120.0, 144.0}) {
        SCOPED_TRACE(std::to_string(fps) + " fps");
        TestWorld t(1, 1.0 / fps);
        GameObject& o = t.object("MatchClock");
        auto& label = o.addComponent<platform::Text>();
        TDMTimeHandlerScript* clock = nullptr;
        t.build([&] {
            clock = &o.addComponent<TDMTimeHandlerScript>();
            clock->timerText = &label;
        });
        t.frame();
        const float start = clock->time;
        t.seconds(10.0);
        o.setActive(false);  // the HUD hidden while the player is down: the clock runs on
        t.seconds(10.0);
        o.setActive(true);
        // One frame after the object is shown again, the hidden 10 s must be gone too. At 144 fps
        // a frame is about 0.0069 s, so the 0.002 tolerance catches even a single lost one.
        t.frame();
        EXPECT_NEAR(start - clock->time, 20.0f + 1.0f / fps, 0.002f);
    }
}

TEST(TDMTimeHandlerScript, ShowsWholeMinutesAndSecondsNeverSixtySeconds) {
    TestWorld t;
    GameObject& o = t.object("MatchClock");
    auto& label = o.addComponent<platform::Text>();
    TDMTimeHandlerScript* clock = nullptr;
    t.build([&] {
        clock = &o.addComponent<TDMTimeHandlerScript>();
        clock->timerText = &label;
    });
    struct Case {
        float left;  // after the next frame
        const char* shown;
    };
    // Fractions are cut, not rounded: 119.999 s counts as 119 whole seconds, 01:59, where rounding
    // the seconds part alone would give 01:60.
    for (const Case& c : {Case{60.99f, "01:00"}, Case{60.0f, "01:00"}, Case{59.99f, "00:59"}, Case{119.999f, "01:59"},
                          Case{270.0f, "04:30"}, Case{0.5f, "00:00"}}) {
        t.frame();
        clock->UpdateTimer();  // a tick now, whether the frame had one or not
        clock->time = c.left;
        clock->UpdateTimer();  // no game time since the last tick
        EXPECT_EQ(label.text, c.shown) << c.left;
    }
}

}  // namespace
