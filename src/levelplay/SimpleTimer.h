// The 24-hour reward countdown: "Next Reward in 07:05:09". It survives restarts through the saved
// progress; the time the game is closed does not count.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace levelplay {

class SimpleTimer : public platform::Behaviour {
public:
    static constexpr float kDay = 86400.0f;

    float timeLeft = 300.0f;  // seconds
    bool stop = true;
    platform::Ref<platform::Text> timerText;
    bool showSecondsOnly = false;

    void StartTimer(float from);
    void StopTimer(bool val) { stop = val; }
    // The reward was claimed: the 24 hours start again.
    void Claim();

private:
    void onStart() override;
    void onUpdate() override;

    float hours = 0.0f;
    float minutes = 0.0f;
    float seconds = 0.0f;
    std::string hourText;
    std::string minuteText;
    std::string secondsText;
};

}  // namespace levelplay
