// The window's sound: every frame, what each audio source plays (its clip and its one-shots) is
// brought into the mixer. A sound the game starts gets a voice of its clip's synthesised waveform;
// the source's volume, pitch, loop flag and mute follow it while it plays; a sound the game stops
// (or that ended, or whose source went away) loses its voice. Nothing is heard while the scene has
// no active, enabled audio listener.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "frontend/AudioMixer.h"
#include "platform/core/World.h"

namespace frontend {

class AudioBridge {
public:
    // Brings `mixer` in line with the world's sources as of now.
    void sync(const platform::World& world, AudioMixer& mixer);
    // True when a source plays something that has no voice yet (the device should be open by then).
    static bool wantsToPlay(const platform::World& world);
    // Stops every voice this bridge started.
    void stopAll(AudioMixer& mixer);

    // The mixer voice of a sound the game started, or 0.
    VoiceId voiceOf(uint64_t serial) const;
    size_t voiceCount() const { return voices_.size(); }

private:
    struct Tracked {
        VoiceId voice = 0;  // 0 when the mixer would not play it (no length)
        bool seen = false;
    };
    std::unordered_map<uint64_t, Tracked> voices_;  // by the sound's serial
};

}  // namespace frontend
