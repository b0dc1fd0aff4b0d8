// Spoken voice lines for the mixer.
#include "frontend/VoiceClips.h"

#include "frontend/Synth.h"
#include "platform/audio/Speech.h"

namespace frontend {

void giveSpokenLine(const platform::World& world, AudioMixer& mixer, const platform::AudioClip& clip) {
    platform::Speech* speech = world.findService<platform::Speech>();
    const std::string* line = speech ? speech->lineOf(clip.name) : nullptr;
    if (!line || !(clip.length > 0.0f) || mixer.hasWaveSource(clip.name, clip.length)) return;
    // Spoken when first played, on the mixer's render thread in the window.
    const float length = clip.length;
    mixer.setWaveSource(clip.name, length, [text = *line, length](std::string& problem) {
        return platform::Speech::fitted(platform::Speech::render(text, Synth::kSampleRate, problem), length,
                                        Synth::kSampleRate);
    });
}

}  // namespace frontend
