// Ambience schedules: each clip on its own first delay and interval, an interval of 0 or less heard
// once, the random voice lines, pause holding them all; and the delayed one-off sound.
#include <gtest/gtest.h>

#include "audio/AmbianceSoundPlayer.h"
#include "audio/SoundPlayWithDelay.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/testing/TestWorld.h"

namespace {

using platform::testing::TestWorld;

// The world is declared first because the clips, the audio service and the object are all taken
// from it as the fixture is built. Tests fill in the player's fields after it is added and before
// time runs, then count what the audio service recorded.
struct Ambience : ::testing::Test {
    TestWorld t{1, 0.1};
    platform::AudioClips& clips = t.world.service<platform::AudioClips>();
    platform::Audio& audio = t.world.service<platform::Audio>();
    platform::GameObject& o = t.object("Ambience");
    audio::AmbianceSoundPlayer* player = nullptr;

    Ambience() {
        auto& source = o.addComponent<platform::AudioSource>();
        // With playOnAwake off the source makes no sound by itself, so the counts hold just what
        // the player started.
        source.playOnAwake = false;
        player = &o.addComponent<audio::AmbianceSoundPlayer>();
    }
    int played(const char* clip) { return audio.playCount(clip); }
};

TEST_F(Ambience, EachClipKeepsItsOwnScheduleAndAnIntervalOfZeroOrLessPlaysOnce) {
    // The three lists go together by index: wind starts at 1 s and repeats every 2 s, siren and
    // dog start at 0.5 s with intervals of 0 and -1.
    player->ambianceSound1Solo = {clips.add("wind", 0.05f), clips.add("siren", 0.05f), clips.add("dog", 0.05f)};
    player->time = {1.0f, 0.5f, 0.5f};
    player->repeatTime = {2.0f, 0.0f, -1.0f};
    // Stopping at 0.95 s, between two steps of 0.1 s, keeps the check clear of wind's start at 1
    // s.
    t.seconds(0.95);
    EXPECT_EQ(played("wind"), 0);
    EXPECT_EQ(played("siren"), 1);
    EXPECT_EQ(played("dog"), 1);
    t.seconds(4.1);  // 5.05 s in: wind at 1, 3 and 5
    EXPECT_EQ(played("wind"), 3);
    EXPECT_EQ(played("siren"), 1);
    EXPECT_EQ(played("dog"), 1);
}

TEST_F(Ambience, OnlyTheClipsGivenAreScheduled) {
    player->ambianceSound1Solo = {clips.add("wind", 0.05f), clips.add("siren", 0.05f)};
    player->time = {0.2f, 0.2f};
    player->repeatTime = {1.0f, 1.0f};
    // Both clips play at 0.2 s and would be due again at 1.2 s, so one second holds exactly one
    // play of each.
    t.seconds(1.0);
    EXPECT_EQ(played("wind"), 1);
    EXPECT_EQ(played("siren"), 1);
    EXPECT_FALSE(t.log().contains("no entry in time/repeatTime"));
    // A clip with no timing of its own is reported, not played.
    auto& second = t.object("Second").addComponent<audio::AmbianceSoundPlayer>();
    // Three clips but two timings: dog, at index 2, has no entry in either list. The wait of 2 s
    // is long enough for it to have played had it borrowed a timing of 1 s.
    second.ambianceSound1Solo = {clips.add("wind", 0.05f), clips.add("siren", 0.05f), clips.add("dog", 0.05f)};
    second.time = {1.0f, 1.0f};
    second.repeatTime = {1.0f, 1.0f};
    t.seconds(2.0);
    EXPECT_EQ(played("dog"), 0);
    EXPECT_TRUE(t.log().contains("no entry in time/repeatTime"));
}

TEST_F(Ambience, RandomVoiceLinesPlayOnTheirScheduleAtAQuieterVolume) {
    player->IsRandomVO = true;
    player->randomVO = {clips.add("vo1", 0.05f), clips.add("vo2", 0.05f)};
    player->randomVoTime = 0.5f;
    player->randomVorepeatTime = 1.0f;
    t.seconds(3.05);  // at 0.5, 1.5 and 2.5
    int lines = 0;
    // The whole play history is walked, so a sound other than the two voice lines would fail the
    // test too. Which line is picked is left open; just the number and the volume range are fixed.
    for (const auto& p : audio.plays()) {
        ASSERT_TRUE(p.clip == "vo1" || p.clip == "vo2") << p.clip;
        EXPECT_GE(p.volume, 0.5f);
        EXPECT_LE(p.volume, 0.8f);
        ++lines;
    }
    EXPECT_EQ(lines, 3);
    EXPECT_TRUE(t.log().contains("randomVO"));
}

TEST_F(Ambience, PauseHoldsEverySchedule) {
    player->ambianceSound1Solo = {clips.add("wind", 0.05f)};
    player->time = {1.0f};
    player->repeatTime = {1.0f};
    player->IsRandomVO = true;
    player->randomVO = {clips.add("vo1", 0.05f)};
    player->randomVoTime = 1.0f;
    player->randomVorepeatTime = 1.0f;
    t.seconds(0.55);
    // A time scale of 0 is the pause. The 10 s that follow still run frames, but none of that time
    // may count towards a schedule.
    t.world.time().setTimeScale(0.0f);
    t.seconds(10.0);
    EXPECT_EQ(played("wind"), 0);
    EXPECT_EQ(played("vo1"), 0);
    t.world.time().setTimeScale(1.0f);
    // Game time is now 0.55 + 0.5 = 1.05 s, just past the first start at 1 s and well before the
    // repeat at 2 s, so each clip has played once.
    t.seconds(0.5);
    EXPECT_EQ(played("wind"), 1);
    EXPECT_EQ(played("vo1"), 1);
}

TEST(DelayedSound, PlaysItsClipOnceAfterItsDelayOnASourceOfItsOwn) {
    TestWorld t{1, 0.1};
    platform::Audio& audio = t.world.service<platform::Audio>();
    // The object is given no audio source here, yet the play is recorded under the name "Radio":
    // the component provides the source itself.
    auto& sound = t.object("Radio").addComponent<audio::SoundPlayWithDelay>();
    sound.clip = t.world.service<platform::AudioClips>().add("radioCall", 0.3f);
    sound.delay = 1.5f;
    t.seconds(1.4);
    EXPECT_EQ(audio.playCount("radioCall"), 0);
    t.seconds(3.0);
    ASSERT_EQ(audio.playCount("radioCall"), 1);
    EXPECT_EQ(audio.plays()[0].source, "Radio");
    // The sound can only start on a frame, and a frame lasts 0.1 s, so the start may come up to
    // one step away from 1.5 s.
    EXPECT_NEAR(audio.plays()[0].time, 1.5, 0.11);
}

}  // namespace
