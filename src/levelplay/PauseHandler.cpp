// The pause screen's adjustments.
#include "levelplay/PauseHandler.h"

#include "levelplay/GameManagerScript.h"
#include "platform/services/AdService.h"
#include "platform/core/World.h"

namespace levelplay {

// Writes both the on and the off state at each enable, so whatever an earlier opening left is
// corrected; without a game manager the survival note is switched off, and empty references are
// skipped.
void PauseHandler::onEnable() {
    const bool adsPresent = world().service<platform::AdService>().isAvailable();
    for (auto& offer : adsPanel)
        if (platform::GameObject* o = offer.get()) o->setActive(adsPresent);
    GameManagerScript* gm = GameManagerScript::Instance.get();
    if (platform::GameObject* note = survivalMessage.get()) note->setActive(gm && gm->isLastManStanding);
}

}  // namespace levelplay
