// The tutorial's fire volume.
#include "levelplay/TriggeringFireTutorial.h"

#include "levelplay/TutorialHandlerScript.h"
#include "levelplay/UIManagerScript.h"

namespace levelplay {

// The first collider to enter, whatever it belongs to, sets isOnce and runs the whole sequence;
// later entries return at once. The firing step itself belongs to the tutorial handler, and
// without one the marker, board and joystick are still switched.
void TriggeringFireTutorial::onTriggerEnter(platform::Collider&) {
    if (isOnce) return;
    isOnce = true;
    if (platform::GameObject* marker = effect.get()) marker->setActive(false);
    TutorialHandlerScript* handler = tHandler.get();
    if (handler) handler->TriggerFireTutorial();
    if (platform::Animator* board = fireBoardAnimator.get()) board->setEnabled(true);
    if (UIManagerScript* ui = UIManagerScript::Insatnce.get()) ui->ToSetPlayerJoyStick(false);
    if (handler)
        if (platform::GameObject* pointer = handler->joystickTutorial.get()) pointer->setActive(false);
    invoke(&TriggeringFireTutorial::HideDialogue, kDialogueStay);
}

void TriggeringFireTutorial::HideDialogue() {
    // The handler is fetched again because it may have gone during the delay.
    if (TutorialHandlerScript* handler = tHandler.get())
        if (platform::GameObject* dialogue = handler->tutorialDialogue.get()) dialogue->setActive(false);
}

}  // namespace levelplay
