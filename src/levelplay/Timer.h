// The level clock: counts down, shows mm:ss, beeps red through the last ten seconds and, when time
// is up, fails the level.
#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace levelplay {

class Timer : public platform::Behaviour {
public:
    float timeLeft = 300.0f;  // seconds
    bool stop = true;
    platform::Ref<platform::Text> timerText;
    platform::AudioClip beep;
    float minutes = 0.0f;
    float seconds = 0.0f;
    std::string minuteText;
    std::string secondsText;

    // Runs the clock from `from` seconds.
    void StartTimer(float from);

private:
    void onUpdate() override;
    void TimeIsUp();
};

}  // namespace levelplay
