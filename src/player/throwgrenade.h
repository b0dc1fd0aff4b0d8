// The grenade-throwing arm the firearms bring out for their grenade move: on "throwstuff" it takes a
// grenade from the weapon carrier, plays its throw, and releases a grenade copy along its forward axis.
#pragma once

#include <string>

#include "platform/animation/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace player {

class weaponselector;

class throwgrenade : public platform::Behaviour {
public:
    float throwforce = 200.0f;
    float ejectdelay = 1.0f;  // seconds from the request to the release
    std::string projectile;   // template of the grenade
    platform::AudioClip throwSound;
    platform::Ref<platform::AudioSource> myAudioSource;
    platform::Ref<platform::GameObject> player;
    platform::Ref<weaponselector> inventory;  // found when first needed
    platform::Ref<platform::Animation> myanimation;

    throwgrenade();
    void throwstuff();

private:
    void onAwake() override;
    platform::Routine Release();
};

}  // namespace player
