// The soldier AI's sound set: the soldier's own clips (firing, hurt, shield break, death) played once
// on its audio source.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace platform {

class AudioSource;

class AISoundSet : public Component {
public:
    Ref<AudioSource> source;  // the audio source on the object when unset
    AudioClip fireClip;
    AudioClip hurtClip;
    AudioClip shieldBreakClip;
    AudioClip deathClip;
    float volume = 1.0f;

    // Plays `clip` once at volume × `volumeScale`; an empty clip or a missing source plays nothing.
    void play(const AudioClip& clip, float volumeScale = 1.0f);
    void playFire() { play(fireClip); }
    void playHurt() { play(hurtClip); }
    void playShieldBreak() { play(shieldBreakClip); }
    void playDeath() { play(deathClip); }

private:
    void onAwake() override;
};

}  // namespace platform
