// The window's sound mixer: voices that play synthesised clips with a volume, pitch and loop flag,
// mixed to stereo for the sound device. Safe to call from the game's thread while the device's
// thread pulls samples. In the window a clip's waveform is rendered on a thread of its own at its
// first play (a spoken line takes tens of milliseconds), so no frame waits for it: the voice starts
// as soon as its waveform is ready.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "frontend/Synth.h"

namespace frontend {

using VoiceId = uint32_t;  // 0 is no voice

class AudioMixer {
public:
    static constexpr int kSampleRate = Synth::kSampleRate;
    static constexpr size_t kMaxVoices = 32;  // past this the oldest voice that does not loop stops

    using Render = std::function<std::vector<float>(std::string& problem)>;

    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;
    ~AudioMixer();

    // Gives a clip samples of its own in place of the synthesised ones (a spoken voice line).
    void setWave(std::string_view clip, float lengthSeconds, std::shared_ptr<const std::vector<float>> wave);
    // Gives a clip samples of its own, made by `render` when the clip is first played (on the render
    // thread when there is one). Empty samples keep the synthesised sound, and the problem `render`
    // names is kept for takeProblem(); after that no other such clip is rendered.
    void setWaveSource(std::string_view clip, float lengthSeconds, Render render);
    bool hasWaveSource(std::string_view clip, float lengthSeconds);
    // Waveforms rendered from now on are made on a thread of the mixer's own.
    void renderInBackground();
    // Waits until every waveform asked for so far is rendered.
    void finishRendering();
    // The problem of a failed wave source, once; empty when there is none (new).
    std::string takeProblem();
    // Starts a clip; a clip with no length plays nothing and gives 0. A voice that does not loop ends
    // after `lengthSeconds / pitch` of output.
    // `startSeconds` starts that far into the clip (a sound the game started a moment ago).
    VoiceId play(std::string_view clipName, float lengthSeconds, float volume = 1.0f, float pitch = 1.0f,
                 bool loop = false, float startSeconds = 0.0f);
    void stop(VoiceId voice);
    void stopAll();
    bool isPlaying(VoiceId voice) const;
    void setVolume(VoiceId voice, float volume);
    void setPitch(VoiceId voice, float pitch);
    // A voice that stops looping ends at the end of its clip.
    void setLoop(VoiceId voice, bool loop);
    // Muted voices go on playing, silently.
    void setMuted(bool muted);
    bool muted() const;
    size_t voiceCount() const;

    // Fills `frames` interleaved stereo frames (left, right); called from the sound device's thread.
    void mix(float* out, int frames);

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const std::vector<float>> wave;  // null while it is being rendered
        std::string key;
        double position;    // in samples of the clip
        double clipLength;  // samples
        float volume;
        float pitch;
        bool loop;
    };
    struct Job {
        std::string key, clip;
        float lengthSeconds;
        Render render;  // empty: the synthesised sound
    };
    // The rendered waveform of a clip, or null while the render thread makes it.
    std::shared_ptr<const std::vector<float>> waveFor(std::string_view clip, float lengthSeconds, std::string& key);
    std::shared_ptr<const std::vector<float>> renderJob(Job& job);
    void renderLoop();
    // The waveform of a voice still waiting for it, once ready (under mutex_, takes wavesMutex_).
    std::shared_ptr<const std::vector<float>> readyWave(const std::string& key);

    mutable std::mutex mutex_;  // the voices, shared with the device's thread
    std::vector<Voice> voices_;
    std::mutex wavesMutex_;  // the rendered clips, kept by name and length, and the render queue
    std::unordered_map<std::string, std::shared_ptr<const std::vector<float>>> waves_;
    std::unordered_map<std::string, Render> sources_;
    std::deque<Job> jobs_;
    std::unordered_set<std::string> queued_;
    std::condition_variable jobsChanged_;
    bool rendering_ = false;  // the thread is on a job
    bool stopping_ = false;
    bool sourcesFailed_ = false;
    std::string problem_;
    std::thread renderer_;
    VoiceId next_ = 1;
    bool muted_ = false;
};

}  // namespace frontend
