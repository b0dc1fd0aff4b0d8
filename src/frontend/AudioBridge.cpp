// The window's sound, brought from the audio sources into the mixer.
#include "frontend/AudioBridge.h"

#include <algorithm>
#include <cmath>

#include "frontend/VoiceClips.h"
#include "platform/audio/Audio.h"

namespace frontend {

// Mirrors the game's playing sounds into the mixer by comparing them with a map from sound serial
// to mixer voice. Each sync clears the seen marks, walks the playing sources to start or update
// voices, then stops and forgets whatever stayed unmarked. The check below is coarser: it is true
// while any source plays, whether or not its sounds already have voices.
bool AudioBridge::wantsToPlay(const platform::World& world) {
    const auto* audio = world.findService<platform::Audio>();
    return audio && !audio->playingSources().empty();
}

// Without an audio service nothing gets marked as seen, so the last loop stops every tracked
// voice.
void AudioBridge::sync(const platform::World& world, AudioMixer& mixer) {
    const auto* audio = world.findService<platform::Audio>();
    for (auto& [serial, t] : voices_) t.seen = false;
    if (audio) {
        mixer.setMuted(!audio->listenerOn());
        for (const platform::AudioSource* source : audio->playingSources()) {
            const float volume = std::isfinite(source->volume) ? std::clamp(source->volume, 0.0f, 1.0f) : 0.0f;
            // The mixer plays forwards only; a negative pitch plays as fast as its size.
            const float pitch = std::abs(source->pitch);
            for (const platform::AudioSource::Voice& v : source->voices()) {
                // A delayed sound stays untracked until its delay has run out, so its voice starts
                // then.
                if (v.delay > 0.0 || v.serial == 0) continue;  // not started yet
                const float loudness = source->mute ? 0.0f : volume * v.volumeScale;
                const bool loop = source->loop && !v.oneShot;
                auto it = voices_.find(v.serial);
                if (it == voices_.end()) {
                    // Must come before play: the mixer ignores a wave source offered once the clip
                    // is rendered or queued.
                    giveSpokenLine(world, mixer, v.clip);
                    VoiceId id = mixer.play(v.clip.name, v.clip.length, loudness, pitch, loop, static_cast<float>(v.position));
                    // Stored even when the id is 0, so a sound the mixer refused is not tried
                    // again every frame.
                    voices_[v.serial] = Tracked{id, true};
                    continue;
                }
                it->second.seen = true;
                if (VoiceId id = it->second.voice) {
                    // If the mixer has already dropped this voice, the id matches nothing and
                    // these calls have no effect.
                    mixer.setVolume(id, loudness);
                    mixer.setPitch(id, pitch);
                    mixer.setLoop(id, loop);
                }
            }
        }
    }
    // Sounds that are no longer played: stopped by the game, ended, or their source is gone.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        if (it->second.voice) mixer.stop(it->second.voice);
        // erase returns the next iterator, which is why the loop header does not advance.
        it = voices_.erase(it);
    }
}

void AudioBridge::stopAll(AudioMixer& mixer) {
    for (auto& [serial, t] : voices_)
        if (t.voice) mixer.stop(t.voice);
    voices_.clear();
}

VoiceId AudioBridge::voiceOf(uint64_t serial) const {
    auto it = voices_.find(serial);
    return it == voices_.end() ? 0 : it->second.voice;
}

}  // namespace frontend
