// The window's sound mixer: voices that play synthesised clips with a volume, pitch and loop flag,
// mixed to stereo for the sound device. Safe to call from the game's thread while the device's
// thread pulls samples.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frontend/Synth.h"

namespace frontend {

using VoiceId = uint32_t;  // 0 is no voice

class AudioMixer {
public:
    static constexpr int kSampleRate = Synth::kSampleRate;
    static constexpr size_t kMaxVoices = 32;  // past this the oldest voice that does not loop stops

    // Gives a clip samples of its own in place of the synthesised ones (a spoken voice line).
    void setWave(std::string_view clip, float lengthSeconds, std::shared_ptr<const std::vector<float>> wave);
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
        std::shared_ptr<const std::vector<float>> wave;
        double position;    // in samples of the clip
        double clipLength;  // samples
        float volume;
        float pitch;
        bool loop;
    };
    std::shared_ptr<const std::vector<float>> waveFor(std::string_view clip, float lengthSeconds);

    mutable std::mutex mutex_;  // the voices, shared with the device's thread
    std::vector<Voice> voices_;
    std::mutex wavesMutex_;  // the rendered clips, kept by name and length
    std::unordered_map<std::string, std::shared_ptr<const std::vector<float>>> waves_;
    VoiceId next_ = 1;
    bool muted_ = false;
};

}  // namespace frontend
