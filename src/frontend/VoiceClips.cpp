// Spoken voice lines for the mixer.
#include "frontend/VoiceClips.h"

#include "frontend/Synth.h"
#include "platform/audio/Speech.h"

namespace frontend {

void giveSpokenLine(const platform::World& world, AudioMixer& mixer, const platform::AudioClip& clip) {
    platform::Speech* speech = world.findService<platform::Speech>();
    if (!speech || !speech->lineOf(clip.name)) return;
    mixer.setWave(clip.name, clip.length, speech->spoken(clip.name, clip.length, Synth::kSampleRate));
}

}  // namespace frontend
