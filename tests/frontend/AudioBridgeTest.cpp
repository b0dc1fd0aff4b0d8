// The window's sound: what the audio sources play becomes mixer voices (started, followed, muted
// and stopped with them), heard only with a listener on; and in a real window the sound device
// (SDL's dummy driver here) opens for it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "WindowTesting.h"
#include "frontend/AudioBridge.h"
#include "frontend/WindowRunner.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using frontend::AudioBridge;
using frontend::AudioMixer;

namespace {

// Mixes the given number of frames, two samples to a frame for stereo, and returns the largest
// absolute sample. A result of exactly 0 therefore means complete silence.
float peakOf(AudioMixer& m, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    m.mix(out.data(), frames);
    float peak = 0.0f;
    for (float v : out) peak = std::max(peak, std::abs(v));
    return peak;
}

// The world comes first among the members because the clips and objects are made from it. The
// camera's listener is on from the start, since without one the mixer is muted and each loudness
// check would read 0.
class AudioBridgeTest : public ::testing::Test {
protected:
    platform::testing::TestWorld t;
    AudioClip shot = t.world.service<AudioClips>().add("pistol_shot", 0.5f);
    AudioClip music = t.world.service<AudioClips>().add("menu_music", 4.0f);
    GameObject& ears = t.object("camera");
    AudioListener& listener = ears.addComponent<AudioListener>();
    GameObject& speaker = t.object("speaker");
    AudioSource& source = speaker.addComponent<AudioSource>();
    AudioMixer mixer;
    AudioBridge bridge;

    // The world moves first and the bridge copies the result, so the mixer matches the state at
    // the end of the frame. Tests that advance with t.seconds have to call sync themselves.
    void frame() {
        t.frame();
        bridge.sync(t.world, mixer);
    }
    // The serial names one started sound and is the key the bridge uses to find its mixer voice.
    // at() throws if the source has no such voice.
    uint64_t serialOf(size_t i) const { return source.voices().at(i).serial; }
};

TEST_F(AudioBridgeTest, APlayingSourceGetsOneVoiceThatEndsWhenTheSoundIsStopped) {
    frame();
    EXPECT_EQ(mixer.voiceCount(), 0u);
    EXPECT_FALSE(AudioBridge::wantsToPlay(t.world));
    source.clip = music;
    source.play();
    // True straight after play(), before any frame or sync, because the question is answered from
    // the world and not from the mixer.
    EXPECT_TRUE(AudioBridge::wantsToPlay(t.world));
    frame();
    ASSERT_EQ(mixer.voiceCount(), 1u);
    const frontend::VoiceId voice = bridge.voiceOf(serialOf(0));
    // 0 is the answer for a sound that has no voice.
    ASSERT_NE(voice, 0u);
    EXPECT_GT(peakOf(mixer, 2000), 0.01f);
    frame();
    EXPECT_EQ(bridge.voiceOf(serialOf(0)), voice) << "one sound keeps its voice from frame to frame";
    EXPECT_EQ(mixer.voiceCount(), 1u);

    // Played again from the start: a new sound, a new voice.
    source.play();
    // The restarted sound has a new serial, so the bridge ends the old voice and starts another in
    // the same sync, and the count stays at 1.
    frame();
    EXPECT_EQ(mixer.voiceCount(), 1u);
    EXPECT_NE(bridge.voiceOf(serialOf(0)), voice);
    EXPECT_FALSE(mixer.isPlaying(voice));

    source.stop();
    frame();
    EXPECT_EQ(mixer.voiceCount(), 0u);
    EXPECT_EQ(bridge.voiceCount(), 0u);
}

// One play and two one-shots make three voices. The shots last 0.5 s and are over after 0.6 s,
// while the 4 s music is still playing. A single sync after many frames is enough to drop both
// ended voices.
TEST_F(AudioBridgeTest, OneShotsOverlapAndEachSoundEndsOnItsOwn) {
    source.clip = music;
    source.play();
    source.playOneShot(shot, 0.5f);
    source.playOneShot(shot);
    frame();
    EXPECT_EQ(mixer.voiceCount(), 3u);
    t.seconds(0.6);  // the shots are over, the music goes on
    bridge.sync(t.world, mixer);
    EXPECT_EQ(mixer.voiceCount(), 1u);
    EXPECT_EQ(bridge.voiceCount(), 1u);
}

TEST_F(AudioBridgeTest, MuteAndTheListenerSilenceWithoutStopping) {
    source.clip = music;
    source.play();
    frame();
    ASSERT_GT(peakOf(mixer, 2000), 0.01f);
    source.mute = true;
    frame();
    EXPECT_EQ(peakOf(mixer, 2000), 0.0f);
    // Muting keeps the voice in the mixer, so unmuting makes the same sound audible again without
    // starting it anew.
    EXPECT_EQ(mixer.voiceCount(), 1u);
    source.mute = false;
    frame();
    EXPECT_GT(peakOf(mixer, 2000), 0.01f);

    listener.setEnabled(false);  // no ears: nothing is heard
    frame();
    EXPECT_TRUE(mixer.muted());
    EXPECT_EQ(peakOf(mixer, 2000), 0.0f);
    listener.setEnabled(true);
    frame();
    EXPECT_FALSE(mixer.muted());
    // A listener on an inactive object counts as no listener, even though the component itself is
    // still enabled.
    ears.setActive(false);
    frame();
    EXPECT_TRUE(mixer.muted());
}

TEST_F(AudioBridgeTest, VolumeAndLoopFollowTheSourceAndADelayedPlayWaitsForItsStart) {
    source.clip = shot;
    source.loop = true;
    source.volume = 0.25f;
    source.play();
    frame();
    source.volume = 1.0f;  // turned up before anything was mixed: the voice follows
    bridge.sync(t.world, mixer);
    source.volume = 0.25f;  // the same moment, in a mixer of its own
    // A second bridge and mixer follow the same world with no frame in between, so both begin at
    // the same point of the clip and differ only in volume. From 0.25 to 1 the peak must grow by a
    // factor of 4.
    AudioMixer quietMixer;
    AudioBridge quietBridge;
    quietBridge.sync(t.world, quietMixer);
    const float quiet = peakOf(quietMixer, 4000);
    ASSERT_GT(quiet, 0.0f);
    EXPECT_NEAR(peakOf(mixer, 4000), 4.0f * quiet, 1e-4f);
    source.volume = 1.0f;
    // 1.2 s is more than two rounds of the 0.5 s clip, so a voice that did not loop would have
    // ended by now.
    t.seconds(1.2);  // past the clip's length: a looping sound keeps its voice
    bridge.sync(t.world, mixer);
    EXPECT_EQ(mixer.voiceCount(), 1u);
    source.loop = false;  // the round ends, and the voice with it
    // With the loop off, the third round still plays out to about 1.5 s after the start, which
    // lies within these 0.6 s.
    t.seconds(0.6);
    bridge.sync(t.world, mixer);
    EXPECT_EQ(mixer.voiceCount(), 0u);

    source.playDelayed(0.5f);
    frame();
    EXPECT_EQ(mixer.voiceCount(), 0u);
    // The delay has now run out and the 0.5 s clip has barely begun, so its voice must be there.
    t.seconds(0.5);
    bridge.sync(t.world, mixer);
    EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST_F(AudioBridgeTest, ASourceSwitchedOffOrDestroyedLosesItsVoices) {
    source.clip = music;
    source.play();
    frame();
    ASSERT_EQ(mixer.voiceCount(), 1u);
    speaker.setActive(false);
    frame();
    EXPECT_EQ(mixer.voiceCount(), 0u);
    speaker.setActive(true);
    source.play();
    frame();
    ASSERT_EQ(mixer.voiceCount(), 1u);
    // The source goes with its object, so neither source nor serialOf may be used after this; the
    // check asks the mixer alone.
    t.world.destroy(speaker);
    frame();
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

// The device is opened late: a frame with nothing to play leaves it closed, and the first frame
// with a playing source opens it and starts the voice. The voice then ends in the first frame
// after stop().
TEST(AudioWindowTest, AWindowOpensTheSoundDeviceForAPlayingSourceAndFollowsIt) {
    WINDOW_TEST_START();
    platform::testing::TestWorld tw;
    frontend::WindowConfig config;
    config.window.width = 320;
    config.window.height = 240;
    frontend::WindowRunner runner(tw.world, config);
    std::string error;
    ASSERT_TRUE(runner.open(error)) << error;
    ASSERT_TRUE(runner.frame());
    EXPECT_FALSE(runner.audio().deviceOpen()) << "nothing plays yet";
    tw.object("camera").addComponent<AudioListener>();
    auto& source = tw.object("radio").addComponent<AudioSource>();
    source.clip = tw.world.service<AudioClips>().add("radio_chatter", 3.0f);
    // Looping keeps the clip from running out between frames, so the voice can end only through
    // stop().
    source.loop = true;
    source.play();
    ASSERT_TRUE(runner.frame());
    EXPECT_TRUE(runner.audio().deviceOpen());
    EXPECT_EQ(runner.audio().mixer().voiceCount(), 1u);
    source.stop();
    ASSERT_TRUE(runner.frame());
    EXPECT_EQ(runner.audio().mixer().voiceCount(), 0u);
}

}  // namespace
