// The panel that follows a timed interstitial in survival: its continue button hides it, gives the
// player's canvases back and resumes play.
#pragma once

#include "platform/core/Component.h"

namespace levelplay {

class SurvivalModeContinuePanel : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> Panel;

    // The continue button.
    void ClickContinue();

private:
    bool found1 = false;
    bool found2 = false;
    platform::Ref<platform::GameObject> canvas;    // the player's canvas
    platform::Ref<platform::GameObject> controls;  // the touch controls' canvas object

    void onStart() override;
    void onUpdate() override;
};

}  // namespace levelplay
