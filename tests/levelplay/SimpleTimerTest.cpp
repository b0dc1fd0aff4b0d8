// The 24-hour reward countdown: its text, the claim, and how it survives a restart.
#include <gtest/gtest.h>

#include "levelplay/SimpleTimer.h"
#include "platform/services/PreferenceStore.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Text.h"
#include "progress/SavedKeys.h"

namespace {

using levelplay::SimpleTimer;
namespace keys = progress::keys;

struct Countdown : ::testing::Test {
    // A frame lasts a quarter of a second, which a float holds exactly, so the expected times can
    // be worked out frame by frame.
    platform::testing::TestWorld t{1, 0.25};
    platform::PreferenceStore& prefs() { return t.world.service<platform::PreferenceStore>(); }
    platform::Text* label = nullptr;
    SimpleTimer* timer = nullptr;

    // Called by the tests after they have written any saved values, so the timer finds them when
    // it is created.
    void start() {
        t.build([&] {
            platform::GameObject& o = t.object("Countdown");
            label = &o.addComponent<platform::Text>();
            timer = &o.addComponent<SimpleTimer>();
            timer->timerText = *label;
            timer->stop = false;
        });
    }
};

TEST_F(Countdown, AFirstStartCountsFromADayAndAClaimStartsTheDayAgain) {
    start();
    t.frame();
    EXPECT_EQ(prefs().getInt(keys::Phelidafa), 1);
    // One frame leaves 86399.75 seconds, and the text drops the fraction: 23:59:59, not 24:00:00.
    EXPECT_EQ(label->text, "Next Reward in 23:59:59");
    t.seconds(60.0);
    EXPECT_EQ(label->text, "Next Reward in 23:58:59");
    timer->Claim();
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::Timer), 86400.0f);
    t.frame();
    EXPECT_EQ(label->text, "Next Reward in 23:59:59");
}

TEST_F(Countdown, ARestartGoesOnFromTheSavedTimeLeft) {
    prefs().setInt(keys::Phelidafa, 1);
    prefs().setFloat(keys::Timer, 3725.5f);
    start();
    t.frame();
    // 3725.25 seconds are 3600 + 2 * 60 + 5.25. Two more frames leave 3724.75, hence the "04"
    // below.
    EXPECT_EQ(label->text, "Next Reward in 01:02:05");
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::Timer), 3725.25f);
    timer->showSecondsOnly = true;
    t.frames(2);
    EXPECT_EQ(label->text, "04");
}

TEST_F(Countdown, TheLastSecondsTurnGreenAndTheEndHidesTheLabel) {
    prefs().setInt(keys::Phelidafa, 1);
    prefs().setFloat(keys::Timer, 11.0f);
    start();
    // Four frames take 11 seconds to exactly 10, which is not yet green; the fifth gives 9.75 and
    // is. The ten seconds that follow are 40 frames, one more than is needed to reach zero.
    t.frames(4);
    EXPECT_EQ(label->text, "Next Reward in 00:00:10");
    EXPECT_NE(label->color, platform::Vec4(0.0f, 1.0f, 0.0f, 1.0f));
    t.frame();
    EXPECT_EQ(label->color, platform::Vec4(0.0f, 1.0f, 0.0f, 1.0f));
    t.seconds(10.0);
    EXPECT_TRUE(timer->stop);
    EXPECT_FALSE(label->gameObject().activeSelf());
    timer->StartTimer(5.0f);
    EXPECT_FALSE(timer->stop);
    EXPECT_FLOAT_EQ(timer->timeLeft, 5.0f);
}

}  // namespace
