// The melee weapon the firearms bring out for their melee move and the empty-weapon bash: on "melee"
// it plays a random attack clip with that clip's sound and, after its fire delay, the shot
// resolution's melee strike.
#pragma once

#include <string>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace player {

class raycastfire;

class MeleeHandlerScript : public platform::Behaviour {
public:
    std::vector<std::string> attackAnims;          // attack clips of its clip player
    std::vector<platform::AudioClip> attackSounds;  // the sound of each attack clip
    platform::Ref<platform::AudioSource> myAudioSource;
    float fireDelay = 0.2f;  // seconds from the start of the attack to the strike
    platform::Ref<platform::GameObject> rayfirer;  // carries the player's raycastfire
    platform::Ref<raycastfire> weaponfirer;
    platform::Ref<platform::Animation> myanimation;

    MeleeHandlerScript();
    void melee();

private:
    void onAwake() override;
    platform::Routine Strike(float delay);
};

}  // namespace player
