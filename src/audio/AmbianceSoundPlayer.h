// Background life of a scene: up to three ambience clips repeating on their own schedules and,
// optionally, random voice lines, all on the audio source of this object.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace audio {

class AmbianceSoundPlayer : public platform::Behaviour {
public:
    std::vector<float> time;                           // first delay of ambience clip 0, 1, 2
    std::vector<float> repeatTime;                     // repeat interval of ambience clip 0, 1, 2 (0 or less: once)
    std::vector<platform::AudioClip> ambianceSound1Solo;  // up to three ambience clips
    float randomVoTime = 0.0f;                         // first delay of the random voice lines
    float randomVorepeatTime = 0.0f;                   // their repeat interval (0 or less: once)
    bool IsRandomVO = false;
    std::vector<platform::AudioClip> randomVO;

private:
    void onStart() override;
    void GenerateAmbianceSound1();
    void GenerateAmbianceSound2();
    void GenerateAmbianceSound03();
    void playRandomVO();
    void PlayAmbiance(size_t index);
    // Calls `call` after `first` seconds, then every `repeat` seconds when `repeat` is above 0.
    void Schedule(void (AmbianceSoundPlayer::*call)(), float first, float repeat);
};

}  // namespace audio
