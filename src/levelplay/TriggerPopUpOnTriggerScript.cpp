// The pop-up trigger.
#include "levelplay/TriggerPopUpOnTriggerScript.h"

#include "levelplay/UIManagerScript.h"

namespace levelplay {

// Shows the message and stops the joystick if there is a screens manager, then switches the listed
// objects either way; one in both lists ends up off.
void TriggerPopUpOnTriggerScript::OnPlayerEnter() {
    if (UIManagerScript* ui = UIManagerScript::Insatnce.get()) {
        ui->TriggerPopUpMessage(message);
        ui->ToSetPlayerJoyStick(false);
    }
    for (auto& o : objToEnable)
        if (platform::GameObject* g = o.get()) g->setActive(true);
    for (auto& o : objToDisable)
        if (platform::GameObject* g = o.get()) g->setActive(false);
}

}  // namespace levelplay
