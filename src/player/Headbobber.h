// The head bob of the walking player in the menu scene: the object rises and falls with the walk
// and a footstep plays at the bottom of each bob.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace player {

class Headbobber : public platform::Behaviour {
public:
    std::vector<platform::AudioClip> footsteps;
    float timer = 0.0f;
    float bobbingSpeed = 0.18f;  // radians per physics step
    float bobbingAmount = 0.2f;
    float midpoint = 2.0f;       // local height at rest
    float h = 0.0f;              // the walk's input, set by the scene
    float v = 0.0f;

private:
    void onAwake() override;
    void onFixedUpdate() override;

    platform::Ref<platform::AudioSource> source;
};

}  // namespace player
