// The tutorial's weapon-switch step, started by the player's shot on the demonstration enemy.
#include "levelplay/TutorialHandlerScript.h"

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/testing/TestWorld.h"

namespace levelplay {
namespace {

using platform::GameObject;

TEST(TutorialHandlerScript, TheDemoEnemyStopsThenGoesAndTheSwitchPointerShows) {
    platform::testing::TestWorld t;
    GameObject& enemy = t.object("DemoEnemy");
    auto& animator = enemy.addComponent<platform::Animator>();
    platform::AnimatorController c;
    c.parameters = {{"isTrue", platform::AnimatorParameterType::Bool, 1.0f}};
    c.states = {{"Walk", 1.0f, true}};
    animator.setController(std::move(c));
    GameObject& dialogue = t.object("Dialogue");
    dialogue.setActive(false);
    GameObject& pointer = t.object("SwitchPointer");
    pointer.setActive(false);
    auto& text = t.object("Text").addComponent<platform::RichText>();
    auto& tutorial = t.object("Tutorial").addComponent<TutorialHandlerScript>();
    tutorial.tutorialText = {"look", "move", "fire", "switch weapons", "done"};
    tutorial.tutorialDialogue = &dialogue;
    tutorial.desTM = &text;
    tutorial.weaponSwitcherTutorial = &pointer;
    tutorial.demoEnemy = &enemy;

    tutorial.TriggerWeaponSwitcherTutorial();
    t.seconds(2.9);
    EXPECT_TRUE(animator.getBool("isTrue"));
    t.seconds(0.2);
    EXPECT_FALSE(animator.getBool("isTrue"));
    EXPECT_TRUE(enemy.activeSelf());
    EXPECT_FALSE(pointer.activeSelf());
    t.seconds(2.0);
    EXPECT_FALSE(enemy.activeSelf());
    EXPECT_TRUE(dialogue.activeSelf());
    EXPECT_TRUE(pointer.activeSelf());
    EXPECT_EQ(text.text, "switch weapons");
}

}  // namespace
}  // namespace levelplay
