// The match clock: counts down the match's length on the HUD; at zero it opens the team-match
// completion screen or, in a last-man-standing level, hands over to the solo flow's rank screen.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace teammatch {

class TDMTimeHandlerScript : public platform::Behaviour {
public:
    platform::Ref<platform::Text> timerText;  // without it the clock does not run
    float time = 600.0f;                      // seconds left; replaced at creation by the level's length

private:
    bool isfive = false, isFour = false, isThree = false, isTwo = false, isOne = false;

public:
    bool timesUp = false;
    platform::Ref<platform::GameObject> TDMCompletaionScreen;
    bool SurvivalMode = false;

    void StartCoundownTimer();
    void UpdateTimer();

private:
    void onAwake() override;
    void onStart() override;

    double left_ = 0.0;      // `time`, kept in double
    double lastTick_ = 0.0;  // the game time of the last tick
};

}  // namespace teammatch
