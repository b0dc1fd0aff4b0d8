// A delayed one-off sound.
#include "audio/SoundPlayWithDelay.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace audio {

// Plays the clip late through a newly added source, with playOnAwake cleared so only the delayed
// start counts.
void SoundPlayWithDelay::onStart() {
    auto& source = gameObject().addComponent<platform::AudioSource>();
    source.playOnAwake = false;
    source.clip = clip;
    source.playDelayed(delay);
}

}  // namespace audio
