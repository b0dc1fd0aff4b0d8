// What the window runner decides without a window: the pause while it is not in front, and the
// frame-time counter's figures.
#include <gtest/gtest.h>

#include "frontend/WindowRunner.h"
#include "platform/testing/TestWorld.h"

using namespace frontend;
using platform::Time;

namespace {

TEST(FocusPauseTest, LosingFocusPausesAndRegainingItRestoresTheScale) {
    platform::testing::TestWorld tw;
    FocusPause pause;
    tw.time().setTimeScale(0.5f);
    pause.lost(tw.time());
    EXPECT_EQ(tw.time().timeScale(), Time::kPauseScale);
    pause.lost(tw.time());  // lost twice: the scale saved first is kept
    pause.gained(tw.time());
    EXPECT_EQ(tw.time().timeScale(), 0.5f);
    pause.gained(tw.time());
    EXPECT_EQ(tw.time().timeScale(), 0.5f);
}

TEST(FocusPauseTest, AScaleTheGameSetWhileAwayIsLeftAlone) {
    platform::testing::TestWorld tw;
    FocusPause pause;
    pause.lost(tw.time());
    tw.time().setTimeScale(0.15f);  // the game changed it in the meantime
    pause.gained(tw.time());
    EXPECT_EQ(tw.time().timeScale(), 0.15f);

    // Paused by the game itself before the window went away: it stays paused.
    tw.time().setTimeScale(Time::kPauseScale);
    pause.lost(tw.time());
    pause.gained(tw.time());
    EXPECT_EQ(tw.time().timeScale(), Time::kPauseScale);
}

TEST(FrameStatsTest, FiguresAverageTheLastFramesAndTheWholeRun) {
    FrameStats s;
    for (int i = 0; i < FrameStats::kWindow; ++i) s.add({10.0, 1.0, 4.0});
    for (int i = 0; i < FrameStats::kWindow; ++i) s.add({20.0, 3.0, 8.0});
    FrameStats::Times last = s.average(), run = s.runAverage();
    EXPECT_DOUBLE_EQ(last.frameMs, 20.0);
    EXPECT_DOUBLE_EQ(run.frameMs, 15.0);
    EXPECT_DOUBLE_EQ(run.gameMs, 2.0);
    EXPECT_EQ(FrameStats::format({16.64, 0.42, 3.08}), "frame 16.6 ms | game 0.4 ms | draw 3.1 ms");
    EXPECT_EQ(FrameStats::format(FrameStats().average()), "frame 0.0 ms | game 0.0 ms | draw 0.0 ms");
}

}  // namespace
