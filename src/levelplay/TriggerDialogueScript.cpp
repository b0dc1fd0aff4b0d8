// The dialogue trigger.
#include "levelplay/TriggerDialogueScript.h"

#include "levelplay/GameManagerScript.h"
#include "levelplay/UIManagerScript.h"

namespace levelplay {

void TriggerDialogueScript::OnPlayerEnter() {
    UIManagerScript* ui = UIManagerScript::Insatnce.get();
    if (ui) ui->ToSetPlayerUI(false);
    if (GameManagerScript* gm = GameManagerScript::Instance.get()) gm->TriggerMissionDes(message);
    if (IsMissionComplete && ui) {
        // The screens manager waits, not this trigger: it goes off in this very frame.
        ui->TriggerScreen(UIManagerScript::kMissionCompleteScreen, kCompleteDelay);
        ui->isGamePause = true;
    }
    gameObject().setActive(false);
}

}  // namespace levelplay
