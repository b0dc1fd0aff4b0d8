// The mixer: voices start, end after their length (sooner when pitched up), loop, stop, are muted
// and mixed at their volume, and a full mixer gives way to new sounds; rendered in the background,
// a voice waits for its waveform, and a failed spoken line falls back to the synthesised sound.
#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "frontend/AudioMixer.h"

using namespace frontend;

namespace {

// Drives AudioMixer by hand, with no sound device: a test starts voices, pulls blocks of frames
// through mix(), and checks the voices between pulls. Time passes only by the frames asked for, so
// lengths can be tested exactly. The peak of a pulled block tells sound from silence and measures
// loudness. In the background tests HeldSource holds a render back until release(), and
// finishRendering() has to run before the next pull that expects the waveform.
struct Mixed {
    std::vector<float> samples;
    float peak() const {
        float p = 0.0f;
        for (float v : samples) p = std::max(p, std::abs(v));
        return p;
    }
};

// The buffer holds two floats per frame and is prefilled with 99, far outside the clipped range,
// so a mixer that left samples unwritten or added to old contents would show up in peak().
Mixed mix(AudioMixer& m, int frames) {
    Mixed out;
    out.samples.assign(static_cast<size_t>(frames) * 2, 99.0f);
    m.mix(out.samples.data(), frames);
    return out;
}

constexpr int kTenth = AudioMixer::kSampleRate / 10;

TEST(AudioMixerTest, AVoicePlaysForItsLengthThenEnds) {
    AudioMixer m;
    VoiceId v = m.play("beep", 0.2f);
    ASSERT_NE(v, 0u);
    EXPECT_TRUE(m.isPlaying(v));
    EXPECT_GT(mix(m, kTenth).peak(), 0.05f);
    EXPECT_TRUE(m.isPlaying(v));
    // The second block ends at exactly 0.2 s, so the voice must be gone as its last frame is
    // mixed, not one call later.
    mix(m, kTenth);
    EXPECT_FALSE(m.isPlaying(v));
    EXPECT_EQ(mix(m, kTenth).peak(), 0.0f) << "silence once nothing plays";
}

TEST(AudioMixerTest, PitchShortensTheVoiceAndLoopingKeepsItGoingUntilStopped) {
    AudioMixer m;
    VoiceId fast = m.play("beep", 0.2f, 1.0f, 2.0f);
    VoiceId loop = m.play("MenuMusic", 0.1f, 1.0f, 1.0f, true);
    // At pitch 2 the 0.2 s clip is used up in 0.1 s. The ten extra frames leave room for rounding
    // of its length.
    mix(m, kTenth + 10);
    EXPECT_FALSE(m.isPlaying(fast));
    EXPECT_TRUE(m.isPlaying(loop));
    mix(m, 5 * kTenth);
    EXPECT_TRUE(m.isPlaying(loop));
    m.stop(loop);
    EXPECT_FALSE(m.isPlaying(loop));
    EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(AudioMixerTest, VolumeScalesAndMutingSilencesWithoutStopping) {
    AudioMixer loud, quiet;
    loud.play("coin", 0.3f, 1.0f);
    quiet.play("coin", 0.3f, 0.25f);
    float a = mix(loud, kTenth).peak(), b = mix(quiet, kTenth).peak();
    EXPECT_NEAR(b, a * 0.25f, a * 0.01f);

    loud.setMuted(true);
    // Muting must keep the voice alive. The three blocks add up to 0.25 s of a 0.3 s clip, so the
    // last one still falls inside it even if muted time counts.
    EXPECT_EQ(mix(loud, kTenth).peak(), 0.0f);
    EXPECT_EQ(loud.voiceCount(), 1u);
    loud.setMuted(false);
    EXPECT_GT(mix(loud, kTenth / 2).peak(), 0.0f);
}

TEST(AudioMixerTest, ClipsWithoutLengthPlayNothingAndAFullMixerDropsItsOldestOneShot) {
    AudioMixer m;
    EXPECT_EQ(m.play("shot", 0.0f), 0u);
    EXPECT_EQ(m.play("shot", -2.0f), 0u);
    EXPECT_EQ(m.play("shot", 1e-7f), 0u);  // shorter than one sample
    VoiceId music = m.play("music", 1.0f, 1.0f, 1.0f, true);
    VoiceId first = m.play("shot", 1.0f);
    // Counting starts at 2 because music and first already hold two places; the loop fills the
    // mixer exactly, without pushing anything out.
    for (size_t i = 2; i < AudioMixer::kMaxVoices; ++i) m.play("shot", 1.0f);
    EXPECT_EQ(m.voiceCount(), AudioMixer::kMaxVoices);
    // One voice too many. Music is older than first, so losing first shows that looping voices are
    // passed over when the oldest is chosen.
    VoiceId newest = m.play("shot", 1.0f);
    EXPECT_EQ(m.voiceCount(), AudioMixer::kMaxVoices);
    EXPECT_TRUE(m.isPlaying(newest));
    EXPECT_TRUE(m.isPlaying(music)) << "the looping voice stays";
    EXPECT_FALSE(m.isPlaying(first));
    EXPECT_LE(mix(m, kTenth).peak(), 1.0f) << "the sum is clipped";
}

TEST(AudioMixerTest, AVoiceCanStartPartWayAndStopOrStartLoopingWhilePlaying) {
    AudioMixer m;
    VoiceId late = m.play("beep", 0.3f, 1.0f, 1.0f, false, 0.2f);  // a tenth of a second left
    mix(m, kTenth + 10);
    EXPECT_FALSE(m.isPlaying(late));
    VoiceId past = m.play("beep", 0.3f, 1.0f, 1.0f, false, 5.0f);  // past its end: silent, and gone at once
    EXPECT_EQ(mix(m, 10).peak(), 0.0f);
    EXPECT_FALSE(m.isPlaying(past));

    // A start of 0.25 s in a 0.1 s loop wraps to 0.05 s, where a one-shot would already be over.
    VoiceId v = m.play("music_loop", 0.1f, 1.0f, 1.0f, true, 0.25f);  // a loop wraps its start
    mix(m, 3 * kTenth);
    EXPECT_TRUE(m.isPlaying(v));
    // Looping off lets the current pass run out. At most 0.1 s is left wherever the loop stands,
    // so a tenth plus ten frames ends it.
    m.setLoop(v, false);
    mix(m, kTenth + 10);
    EXPECT_FALSE(m.isPlaying(v));
    VoiceId once = m.play("beep", 0.1f);
    m.setLoop(once, true);
    mix(m, 3 * kTenth);
    EXPECT_TRUE(m.isPlaying(once));
}

}  // namespace

namespace {

// A wave source that waits for the test to let it finish, as a slow spoken line does.
struct HeldSource {
    std::mutex m;
    std::condition_variable cv;
    bool released = false;
    // The returned function copies the wave and the problem but keeps a pointer to this object,
    // which must outlive any render that uses it.
    AudioMixer::Render render(std::vector<float> wave, std::string problem = "") {
        return [this, wave, problem](std::string& said) {
            std::unique_lock lock(m);
            // The predicate lets a release made before the render starts pass straight through,
            // and sends a spurious wake-up back to waiting.
            cv.wait(lock, [&] { return released; });
            said = problem;
            return wave;
        };
    }
    void release() {
        {
            // Setting the flag under the lock keeps a render from missing the release between its
            // check and its sleep.
            std::lock_guard lock(m);
            released = true;
        }
        cv.notify_all();
    }
};

}  // namespace

TEST(AudioMixerTest, InTheBackgroundAVoiceWaitsSilentForItsWaveformThenPlaysFromItsStart) {
    AudioMixer m;
    m.renderInBackground();
    HeldSource held;
    // A flat 0.5 for the full 0.2 s (a fifth of the sample rate) makes the source's samples
    // recognisable by their peak alone.
    m.setWaveSource("line", 0.2f, held.render(std::vector<float>(AudioMixer::kSampleRate / 5, 0.5f)));
    const VoiceId v = m.play("line", 0.2f);
    ASSERT_NE(v, 0u) << "play does not wait for the render";
    EXPECT_EQ(mix(m, kTenth).peak(), 0.0f) << "silent while the line is spoken";
    EXPECT_TRUE(m.isPlaying(v));
    held.release();
    // release() only lets the render go on; without this wait the next mix could still come before
    // the waveform.
    m.finishRendering();
    EXPECT_NEAR(mix(m, kTenth).peak(), 0.5f, 1e-4f) << "the spoken samples, not the synthesised ones";
    // The tenth mixed in silence did not count: 0.1 s of 0.2 s has been played, so 0.1 s remains.
    EXPECT_TRUE(m.isPlaying(v)) << "the voice starts when its waveform arrives, with its whole length";
    mix(m, kTenth);
    EXPECT_FALSE(m.isPlaying(v));
    // Synthesised clips render in the background too.
    const VoiceId beep = m.play("beep", 0.2f);
    m.finishRendering();
    EXPECT_GT(mix(m, kTenth).peak(), 0.05f);
    EXPECT_TRUE(m.isPlaying(beep));
}

TEST(AudioMixerTest, AFailedWaveSourceFallsBackToTheSynthesisedSoundSaysWhyOnceAndStopsTrying) {
    AudioMixer m;
    m.renderInBackground();
    HeldSource failing, later;
    failing.release();
    later.release();
    m.setWaveSource("first", 0.2f, failing.render({}, "no voice installed"));
    m.play("first", 0.2f);
    m.finishRendering();
    EXPECT_GT(mix(m, kTenth).peak(), 0.05f) << "the synthesised sound plays instead";
    EXPECT_EQ(m.takeProblem(), "no voice installed");
    EXPECT_EQ(m.takeProblem(), "") << "said once";
    bool asked = false;
    // This is a different clip with a source that would work, so a false flag shows that one
    // failure turns off wave sources for the whole mixer.
    m.setWaveSource("second", 0.2f, [&](std::string&) {
        asked = true;
        return std::vector<float>(10, 0.5f);
    });
    m.play("second", 0.2f);
    m.finishRendering();
    EXPECT_FALSE(asked) << "a voice that failed is not asked again";
}
