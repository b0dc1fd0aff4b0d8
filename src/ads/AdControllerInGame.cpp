// The in-game ad break trigger.
#include "ads/AdControllerInGame.h"

#include "levelplay/GameManagerScript.h"
#include "platform/core/World.h"

namespace ads {

void AdControllerInGame::onStart() { shownAd = true; }

void AdControllerInGame::onUpdate() {
    levelplay::GameManagerScript* gm = levelplay::GameManagerScript::Instance.get();
    if (!gm) return;
    const int K = gm->totalKilledEnemies;
    // The first kill is no break: only 11, 21, 31 ... are.
    if (K % 10 != 1 || K < 2) {
        shownAd = true;
    } else if (shownAd) {
        shownAd = false;
        if (platform::GameObject* ad = InGameAd.get()) ad->setActive(true);
    }
}

}  // namespace ads
