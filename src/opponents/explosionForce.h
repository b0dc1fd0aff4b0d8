// The common blast: the moment it starts it plays one of its sounds, flings every rigid body in
// reach, hurts the soldiers in reach through their hit boxes and gives droids a fixed blow; it
// removes itself a few seconds later.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace opponents {

class DroidHealth;

class explosionForce : public platform::Behaviour {
public:
    static constexpr float kDroidBlow = 100.0f;  // what a droid takes, however close

    float radius = 5.0f;
    float power = 200.0f;
    float waitTime = 5.0f;   // seconds until the blast object removes itself
    float damage = 150.0f;   // sent to every enemy collider in reach

private:
    platform::Ref<platform::AudioSource> myaudio;

public:
    std::vector<platform::AudioClip> explodeSounds;  // entry 0 is never chosen
    platform::Vec3 myrotation{0.0f};                 // degrees, taken as the blast starts

private:
    platform::Ref<DroidHealth> targetHealth;

    void onStart() override;
    void PlaySound();
};

}  // namespace opponents
