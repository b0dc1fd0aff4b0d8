// The dead player left where the player fell in a solo-style level: it plays the death sound and its
// animation hides the play HUD and opens the failure screen (or, in survival, the rank sequence).
#pragma once

#include "platform/core/Component.h"

namespace levelplay {
class UIManagerScript;
}

namespace player {

class PlayerDyingHandlerScript : public platform::Behaviour {
public:
    PlayerDyingHandlerScript();

    platform::Ref<levelplay::UIManagerScript> UIM;

    // Called by the dead player's animation.
    void TriggerMissionFailedScreen();
    void HideOtherUI();

private:
    void onAwake() override;
};

}  // namespace player
