// The in-game ad break: the play is paused behind a three-picture countdown, then an interstitial
// shows and `panel` opens (in survival, the continue panel, whose button gives play back).
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace ads {

class TimeBasedAds : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> numberImages;  // the countdown pictures, one at a time
    platform::Ref<platform::GameObject> panel;                      // opened after the interstitial

    // Seconds of real time each picture stays up. The game runs at a hundred-thousandth of its speed
    // during the break, so the countdown is paced by the wall clock, not the game clock.
    float stepSeconds = 1.0f;

    // The countdown steps: picture 1, picture 2, then the interstitial and the panel.
    void Next2();
    void Next1();
    void Next();

private:
    void onEnable() override;
    void onFixedUpdate() override;

    platform::Routine After(float seconds, void (TimeBasedAds::*step)());
    void PauseTheGame();
    void DisableCanvases();
    void ShowOnly(int picture);  // -1 hides them all
};

}  // namespace ads
