// A self-hiding indicator (the headshot mark): hides its object a fixed time after it is shown,
// at once or through its closing animation, and can play a voice line.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace levelplay {

class AutoDisabler : public platform::Behaviour {
public:
    float time = 2.0f;            // seconds the indicator stays
    bool isHeadshotAnim = false;  // close through the animator's "isOn" instead of at once
    platform::AudioClip VO;

    // Plays VO once at full volume on this object's audio source (called by the animation).
    void PlayVO();
    void DisablingHeadshotIcon();

private:
    void onEnable() override;
    platform::Routine HideAfterTime();
};

}  // namespace levelplay
