// The in-level tutorial's steps.
#include "levelplay/TutorialHandlerScript.h"

#include "levelplay/UIManagerScript.h"
#include "platform/animation/Animator.h"

namespace levelplay {

namespace {
// Moves the tutorial on one step per outside call, with invoke supplying the pauses; each step
// switches its pointers and writes one entry of tutorialText. The player's controls start hidden,
// and the joystick step gives the stick back and shows the volume that leads to the firing step.
// No step checks that the one before it has run, so the calls must come in order.
void show(const platform::Ref<platform::GameObject>& o, bool on) {
    if (platform::GameObject* g = o.get()) g->setActive(on);
}
}  // namespace

void TutorialHandlerScript::onStart() {
    if (UIManagerScript* ui = UIManagerScript::Insatnce.get()) ui->ToSetPlayerUI(false);
}

void TutorialHandlerScript::TriggerLookAreaWithDelay() {
    invoke(&TutorialHandlerScript::TriggerLookAreaT, kLookAreaDelay);
}

void TutorialHandlerScript::TriggerLookAreaT() {
    show(tutorialDialogue, true);
    ShowText(0);
    show(lookAreaTutorial, true);
}

void TutorialHandlerScript::TriggerJoyStickTutorialWithDelay() {
    invoke(&TutorialHandlerScript::TriggerJoyStickTutorial, kJoyStickDelay);
}

void TutorialHandlerScript::TriggerJoyStickTutorial() {
    show(lookAreaTutorial, false);
    show(joystickTutorial, true);
    ShowText(1);
    show(fireTriggerer, true);
    if (UIManagerScript* ui = UIManagerScript::Insatnce.get()) ui->ToSetPlayerJoyStick(true);
}

void TutorialHandlerScript::TriggerFireTutorial() {
    ShowText(2);
    for (auto& b : btnFire) show(b, true);
}

void TutorialHandlerScript::TriggerWeaponSwitcherTutorial() {
    // All three delays count from this call, not from one another, so a change to one does not
    // move the others.
    invoke(&TutorialHandlerScript::StopDemoEnemy, 3.0f);
    invoke(&TutorialHandlerScript::HideDemoEnemy, 5.0f);
    invoke(&TutorialHandlerScript::ShowWeaponSwitcherTutorial, 5.0f);
}

void TutorialHandlerScript::StopDemoEnemy() {
    if (auto* enemy = demoEnemy.get())
        if (auto* animator = enemy->getComponent<platform::Animator>()) animator->setBool("isTrue", false);
}

void TutorialHandlerScript::HideDemoEnemy() { show(demoEnemy, false); }

void TutorialHandlerScript::ShowWeaponSwitcherTutorial() {
    show(tutorialDialogue, true);
    ShowText(3);
    show(weaponSwitcherTutorial, true);
}

void TutorialHandlerScript::TriggerMissionTutorialComplete() {
    // The fire buttons are shown again here, so they are present for the fight even if the firing
    // step was skipped.
    for (auto& b : btnFire) show(b, true);
    show(SwitcherT, false);
    show(tutorialDialogue, true);
    ShowText(4);
    show(blocker, false);
    show(enemies, true);
    invoke(&TutorialHandlerScript::EndTutorial, 5.0f);
}

void TutorialHandlerScript::EndTutorial() {
    show(tutorialDialogue, false);
    gameObject().setActive(false);
}

void TutorialHandlerScript::ShowText(int index) {
    // An index with no text leaves the label as it was: with three texts, step 3 keeps showing the
    // text of step 2.
    if (index < 0 || index >= static_cast<int>(tutorialText.size())) return;
    if (auto* label = desTM.get()) label->text = tutorialText[static_cast<size_t>(index)];
}

}  // namespace levelplay
