// The particle emitter record: bursts counted, plays that last their duration in game time.
#include <gtest/gtest.h>

#include "platform/effects/ParticleEmitter.h"
#include "platform/testing/TestWorld.h"

using namespace platform;

// Drives one emitter in a TestWorld, first adding up burst sizes, where a negative burst leaves
// the total alone, then checking its play state against elapsed frames.
TEST(ParticleEmitter, CountsBurstsAndPlaysForItsDuration) {
    platform::testing::TestWorld t;
    ParticleEmitter& smoke = t.object("Smoke").addComponent<ParticleEmitter>();
    smoke.duration = 0.1f;
    smoke.emit(1);
    smoke.emit(3);
    EXPECT_EQ(smoke.emittedCount(), 4);
    smoke.emit(-1);
    EXPECT_EQ(smoke.emittedCount(), 4);
    EXPECT_TRUE(t.log().contains("negative count"));

    t.frame();
    smoke.play();
    EXPECT_TRUE(smoke.isPlaying());
    // At 60 frames a second, 0.1 s is six frames: five leave it playing and seven end it.
    t.frames(5);
    EXPECT_TRUE(smoke.isPlaying());
    t.frames(2);
    EXPECT_FALSE(smoke.isPlaying());
    EXPECT_EQ(smoke.playCount(), 1);

    smoke.play();
    smoke.gameObject().setActive(false);
    EXPECT_FALSE(smoke.isPlaying());
}
