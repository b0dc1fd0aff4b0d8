// Audio sources on the world's clock: how long a clip plays, loops, delayed starts, one-shots,
// muting, and the record of what played.
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::TestWorld;

// A listener, and a source on "director" with a one-second clip, at 60 frames a second.
class AudioTest : public ::testing::Test {
protected:
    // Declared first because the members below are initialised from its world, in order of
    // declaration, and it must outlive the references they hold.
    TestWorld t;
    AudioClips& clips = t.world.service<AudioClips>();
    AudioClip second = clips.add("beep", 1.0f);
    AudioClip coin = clips.add("coin", 0.25f);
    GameObject& listenerObj = t.object("camera");
    AudioListener& listener = listenerObj.addComponent<AudioListener>();
    GameObject& sourceObj = t.object("director");
    AudioSource& source = sourceObj.addComponent<AudioSource>();
    Audio& audio = t.world.service<Audio>();

    void SetUp() override {
        source.clip = second;
        // Runs one frame before each test, so the world's clock stands at 1/60 s when the test
        // body starts. The delayed-start test counts on that offset.
        t.frame();
    }
};

TEST_F(AudioTest, AClipPlaysForItsLengthDividedByThePitch) {
    struct Case {
        float pitch;
        int framesPlaying;
    };
    // At 60 frames a second the one-second clip lasts 60 / |pitch| frames: 30 at pitch 2, 120 at
    // 0.5. A negative pitch counts by its size, so -2 also gives 30.
    for (Case c : {Case{1.0f, 60}, Case{2.0f, 30}, Case{-2.0f, 30}, Case{0.5f, 120}}) {
        source.pitch = c.pitch;
        source.play();
        // Stops one frame short of the end, so the two checks pin the exact frame on which the
        // clip finishes. The source is then idle again for the next case.
        t.frames(c.framesPlaying - 1);
        EXPECT_TRUE(source.isPlaying()) << "pitch " << c.pitch;
        t.frame();
        EXPECT_FALSE(source.isPlaying()) << "pitch " << c.pitch;
    }
}

TEST_F(AudioTest, SoundIgnoresTheTimeScale) {
    // Sound keeps its own pace at the pause scale: 59 frames still bring the clip to 59/60 s, and
    // the sixtieth ends it.
    t.time().setTimeScale(Time::kPauseScale);
    source.play();
    t.frames(59);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 59.0f / 60.0f, 1e-4f);
    t.frame();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ALoopPlaysUntilStoppedAndFinishesItsRoundWhenLoopIsCleared) {
    source.loop = true;
    source.play();
    t.frames(150);  // two and a half rounds
    EXPECT_TRUE(source.isPlaying());
    // The position is counted within the current round: 150 frames are 2.5 s, so two full rounds
    // drop out and 0.5 s is left.
    EXPECT_NEAR(source.time(), 0.5f, 1e-4f);
    // Clearing the flag doesn't cut the sound. The third round has 30 frames left, so it plays
    // through 29 more and ends on the next.
    source.loop = false;
    t.frames(29);
    EXPECT_TRUE(source.isPlaying());
    t.frame();
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.play();
    t.frames(10);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ADelayedPlayCountsAsPlayingAndIsRecordedWhenItStarts) {
    // Empties the record so that the counts below belong to this test alone.
    audio.clearPlays();
    source.playDelayed(0.5f);
    EXPECT_TRUE(source.isPlaying());
    // The delay is 30 frames long. After 29 the source already counts as playing, yet nothing is
    // recorded and its position is still zero.
    t.frames(29);
    EXPECT_EQ(audio.playCount("beep"), 0);
    EXPECT_EQ(source.time(), 0.0f);
    t.frame();
    ASSERT_EQ(audio.playCount("beep"), 1);
    // The recorded time is the moment the sound starts, not the moment of the call: 1/60 s from
    // the frame in SetUp plus the half-second delay.
    EXPECT_NEAR(audio.plays().back().time, 1.0 / 60.0 + 0.5, 1e-9);
    // The clip's full 60 frames are counted from the delayed start, so the wait takes nothing off
    // its length.
    t.frames(59);
    EXPECT_TRUE(source.isPlaying());
    t.frame();
    EXPECT_FALSE(source.isPlaying());

    source.playDelayed(1.0f);
    source.stop();  // a delayed start is stopped too
    // Ninety frames run well past the 60-frame delay. A start that survived stop() would have
    // raised the count to 2.
    t.frames(90);
    EXPECT_EQ(audio.playCount("beep"), 1);
}

TEST_F(AudioTest, OneShotsOverlapCountAsPlayingAndAreCutByStop) {
    source.playOneShot(coin, 0.5f);
    source.playOneShot(coin);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.voices().size(), 2u);
    // A 0.25 s clip lasts 15 frames. Both one-shots began together, so both are over by now.
    t.frames(15);
    EXPECT_FALSE(source.isPlaying());

    source.play();
    source.playOneShot(coin);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.voices().empty());
    // stop() removes the voices but not their entries in the record. The last entry is the coin,
    // started after play().
    const Audio::Play& last = audio.plays().back();
    EXPECT_TRUE(last.oneShot);
    EXPECT_EQ(last.source, "director");
}

TEST_F(AudioTest, EverySoundStartedHasANumberOfItsOwnThatItKeepsWhilePlaying) {
    source.play();
    source.playOneShot(coin);
    auto first = source.voices();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NE(first[0].serial, 0u);
    EXPECT_NE(first[0].serial, first[1].serial);
    t.frames(3);
    EXPECT_EQ(source.voices()[0].serial, first[0].serial);
    // The first sound is only three frames in, so this restarts a playing source. The voice at
    // index 0 must then carry a new number.
    source.play();  // started again: another sound
    EXPECT_NE(source.voices()[0].serial, first[0].serial);
    auto& other = t.object("other").addComponent<AudioSource>();
    other.clip = second;
    other.play();
    EXPECT_NE(other.voices()[0].serial, source.voices()[0].serial) << "unique across sources";
}

TEST_F(AudioTest, MutedOrUnheardSoundsStillPlay) {
    source.mute = true;
    source.play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FALSE(audio.plays().back().heard);
    source.mute = false;
    listener.setEnabled(false);
    source.playOneShot(coin, 0.7f);
    EXPECT_FALSE(audio.plays().back().heard);
    // The record keeps the volume asked for even when no listener is enabled to hear it.
    EXPECT_FLOAT_EQ(audio.plays().back().volume, 0.7f);
    listener.setEnabled(true);
    // The source's volume counts as 1 at most, so the one-shot is recorded at 1 * 0.5 = 0.5 and
    // not at 1.5.
    source.volume = 3.0f;  // clamped when heard
    source.playOneShot(coin, 0.5f);
    EXPECT_TRUE(audio.plays().back().heard);
    EXPECT_FLOAT_EQ(audio.plays().back().volume, 0.5f);
    // After 30 frames the 15-frame coins are over. What still plays is the one-second clip started
    // while muted, which shows that muting didn't stop it.
    t.frames(30);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, SwitchingTheSourceOffStopsItAndAnOffSourceRefusesWithALogLine) {
    source.play();
    sourceObj.setActive(false);
    EXPECT_FALSE(source.isPlaying());
    // Taken after the first play(), which was recorded, so an equal count later means that the
    // refused calls added nothing.
    int before = audio.playCount("beep");
    source.play();
    source.playOneShot(coin);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio.playCount("beep"), before);
    EXPECT_TRUE(t.log().contains("enable it first"));
}

TEST_F(AudioTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    GameObject* ambObj = nullptr;
    AudioSource* s = nullptr;
    // Hooks wait until the build function returns, so the clip and loop flag are in place when the
    // source is first enabled. Without that wait it would be enabled with no clip to play.
    t.build([&] {
        ambObj = &t.object("ambience");
        s = &ambObj->addComponent<AudioSource>();
        s->clip = second;
        s->loop = true;
    });
    EXPECT_TRUE(s->isPlaying());
    ambObj->setActive(false);
    ambObj->setActive(true);
    EXPECT_TRUE(s->isPlaying());
    // One play comes from the build and one from switching the object off and on. The fixture's
    // own source adds none.
    EXPECT_EQ(audio.playCount("beep"), 2);
}

TEST_F(AudioTest, UnknownClipNamesGiveAnEmptyClipThatPlaysNothing) {
    AudioClip missing = clips.get("nope");
    // Asks for the same unknown name again, to show that the warning is logged once and not per
    // lookup.
    clips.get("nope");
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(missing.length, 0.0f);
    EXPECT_EQ(t.log().count(Log::Level::Warning), 1);
    source.clip = missing;
    source.play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio.playCount("nope"), 0);
}

TEST_F(AudioTest, ADestroyedSourceLeavesNothingBehind) {
    // A looping sound doesn't end by itself, so only the destruction can empty the list of playing
    // sources.
    source.loop = true;
    source.play();
    t.world.destroy(sourceObj);
    t.frames(3);
    EXPECT_TRUE(audio.playingSources().empty());
}
