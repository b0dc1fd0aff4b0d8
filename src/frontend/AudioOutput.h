// The sound device: opened through SDL the first time something plays (SDL_AUDIODRIVER chooses the
// driver), fed by the mixer. Without a device the game plays silently: that is said once in the
// log, and nothing else changes.
#pragma once

#include <cstdint>
#include <string_view>

#include "frontend/AudioMixer.h"
#include "platform/core/Log.h"

namespace frontend {

class AudioOutput {
public:
    explicit AudioOutput(platform::Log& log) : log_(log) {}
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    VoiceId play(std::string_view clipName, float lengthSeconds, float volume = 1.0f, float pitch = 1.0f,
                 bool loop = false, float startSeconds = 0.0f);
    // Opens the device now if nothing has tried yet (before voices are started on the mixer itself).
    void prepare() {
        if (!tried_) open();
    }
    void stop(VoiceId voice) { mixer_.stop(voice); }
    void setMuted(bool muted) { mixer_.setMuted(muted); }
    AudioMixer& mixer() { return mixer_; }

    // True once a device is open; false before the first sound and when none could be opened.
    bool deviceOpen() const { return device_ != 0; }

private:
    void open();

    platform::Log& log_;
    AudioMixer mixer_;
    uint32_t device_ = 0;
    bool tried_ = false;
};

}  // namespace frontend
