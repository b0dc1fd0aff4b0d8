// The dead player.
#include "player/PlayerDyingHandlerScript.h"

#include "audio/SoundHandlerScript.h"
#include "levelplay/GameManagerScript.h"
#include "levelplay/SoloModeHandlerScript.h"
#include "levelplay/UIManagerScript.h"
#include "platform/core/World.h"

namespace player {

// Ties two animation events to the end of a solo-style level: one hides the other UI, the other
// brings up the result. The UI manager is looked up once on awake and kept in UIM, where both
// handlers read it and do nothing if none was found. The survival branch needs no UIM, since it
// finds its own handler when the event comes.
PlayerDyingHandlerScript::PlayerDyingHandlerScript() {
    answer("TriggerMissionFailedScreen", &PlayerDyingHandlerScript::TriggerMissionFailedScreen);
    answer("HideOtherUI", &PlayerDyingHandlerScript::HideOtherUI);
}

void PlayerDyingHandlerScript::onAwake() {
    UIM = world().findObjectOfType<levelplay::UIManagerScript>();
    if (auto* director = world().findObjectOfType<audio::SoundHandlerScript>())
        if (auto* source = director->otherSource.get()) source->playOneShot(director->playerDeadSound, 1.0f);
}

void PlayerDyingHandlerScript::TriggerMissionFailedScreen() {
    auto* gm = levelplay::GameManagerScript::Instance.get();
    // Survival returns here even if no solo mode handler is found, so the mission failed screen is
    // not opened in that mode.
    if (gm && gm->isLastManStanding) {
        // Survival: the rank decides, run as this object's own routine.
        if (auto* flow = world().findObjectOfType<levelplay::SoloModeHandlerScript>()) startRoutine(flow->showRankScreen());
        return;
    }
    if (auto* ui = UIM.get()) ui->TriggerScreen(levelplay::UIManagerScript::kMissionFailedScreen, 0.0f);
}

void PlayerDyingHandlerScript::HideOtherUI() {
    if (auto* ui = UIM.get()) ui->ToSetOtherUI(false);
}

}  // namespace player
