// The soldier AI's sound set.
#include "platform/ai/AISoundSet.h"

#include "platform/audio/AudioSource.h"

namespace platform {

void AISoundSet::onAwake() {
    if (!source) source = getComponent<AudioSource>();
}

void AISoundSet::play(const AudioClip& clip, float volumeScale) {
    if (clip.empty()) return;
    // The set's volume scales each clip: 0.5 with a volumeScale of 0.5 plays at 0.25.
    if (AudioSource* s = source.get()) s->playOneShot(clip, volume * volumeScale);
}

}  // namespace platform
