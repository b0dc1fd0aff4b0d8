// Plays one clip once, `delay` seconds after the scene starts, on an audio source of its own.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace audio {

class SoundPlayWithDelay : public platform::Behaviour {
public:
    platform::AudioClip clip;
    float delay = 0.0f;  // seconds

private:
    void onStart() override;
};

}  // namespace audio
