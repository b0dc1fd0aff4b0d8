// The level clock: its mm:ss text, the red last ten seconds with the beep, and the time-out.
#include <gtest/gtest.h>

#include "LevelFixture.h"

namespace levelplay::testing {
namespace {

using platform::Vec4;

class LevelClock : public LevelFixture {
protected:
    // Starts the clock so that one frame later `left` seconds remain.
    void showWithLeft(float left) {
        clock().StartTimer(left + static_cast<float>(t.frameTime));
        t.frame();
    }
};

TEST_F(LevelClock, ShowsMinutesAndSecondsWithTwoDigits) {
    struct Case {
        float left;
        const char* text;
        bool red;
    };
    const Case cases[] = {{150.0f, "02:30", false}, {60.5f, "01:00", false}, {59.99f, "00:59", false},
                          {70.0f, "01:10", false},  {9.5f, "00:09", true},   {0.5f, "00:00", true}};
    play(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        L.timerText->color = Vec4(1.0f);
        showWithLeft(c.left);
        EXPECT_EQ(L.timerText->text, c.text);
        EXPECT_EQ(L.timerText->color == Vec4(1.0f, 0.0f, 0.0f, 1.0f), c.red);
    }
}

TEST_F(LevelClock, BeepsOnceWhileItsSourceIsBusyInTheLastTenSeconds) {
    play(0, 0);
    showWithLeft(9.5f);
    EXPECT_EQ(played("beep"), 1);
    t.seconds(0.5);
    EXPECT_EQ(played("beep"), 1) << "the one-second beep still sounds";
    t.seconds(0.6);
    EXPECT_EQ(played("beep"), 2);
}

TEST_F(LevelClock, TimeUpFailsTheLevel) {
    play(3, 0);
    gm().gameover = false;  // as though something had withdrawn it
    showWithLeft(0.4f);
    t.seconds(0.5);
    EXPECT_TRUE(clock().stop);
    EXPECT_TRUE(gm().gameover);
    EXPECT_EQ(L.timerText->text, "00:00");
    t.frame();
    EXPECT_TRUE(screenOpen(2));
    EXPECT_FALSE(L.ui->otherUI[0]->activeSelf()) << "the play HUD hides under the screen";
}

TEST_F(LevelClock, AStoppedClockHoldsItsTime) {
    play(0, 0);
    clock().timeLeft = 42.0f;
    clock().stop = true;
    t.seconds(1.0);
    EXPECT_EQ(clock().timeLeft, 42.0f);
}

}  // namespace
}  // namespace levelplay::testing
