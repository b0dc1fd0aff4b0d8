// The in-level tutorial's steps.
#include "levelplay/TutorialHandlerScript.h"

#include "platform/animation/Animator.h"

namespace levelplay {

void TutorialHandlerScript::TriggerWeaponSwitcherTutorial() {
    invoke(&TutorialHandlerScript::StopDemoEnemy, 3.0f);
    invoke(&TutorialHandlerScript::HideDemoEnemy, 5.0f);
    invoke(&TutorialHandlerScript::ShowWeaponSwitcherTutorial, 5.0f);
}

void TutorialHandlerScript::StopDemoEnemy() {
    if (auto* enemy = demoEnemy.get())
        if (auto* animator = enemy->getComponent<platform::Animator>()) animator->setBool("isTrue", false);
}

void TutorialHandlerScript::HideDemoEnemy() {
    if (auto* enemy = demoEnemy.get()) enemy->setActive(false);
}

void TutorialHandlerScript::ShowWeaponSwitcherTutorial() {
    if (auto* dialogue = tutorialDialogue.get()) dialogue->setActive(true);
    ShowText(3);
    if (auto* pointer = weaponSwitcherTutorial.get()) pointer->setActive(true);
}

void TutorialHandlerScript::TriggerMissionTutorialComplete() {
    for (auto& b : btnFire)
        if (auto* o = b.get()) o->setActive(true);
    if (auto* pointer = SwitcherT.get()) pointer->setActive(false);
    if (auto* dialogue = tutorialDialogue.get()) dialogue->setActive(true);
    ShowText(4);
    if (auto* barrier = blocker.get()) barrier->setActive(false);
    if (auto* fight = enemies.get()) fight->setActive(true);
    invoke(&TutorialHandlerScript::EndTutorial, 5.0f);
}

void TutorialHandlerScript::EndTutorial() {
    if (auto* dialogue = tutorialDialogue.get()) dialogue->setActive(false);
    gameObject().setActive(false);
}

void TutorialHandlerScript::ShowText(int index) {
    if (index < 0 || index >= static_cast<int>(tutorialText.size())) return;
    if (auto* label = desTM.get()) label->text = tutorialText[static_cast<size_t>(index)];
}

}  // namespace levelplay
