// The in-level tutorial's five steps and their timings, the fire volume that starts the firing step
// once, and the end that takes the tutorial away.
#include "levelplay/TutorialHandlerScript.h"

#include <gtest/gtest.h>

#include "levelplay/TriggeringFireTutorial.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/testing/TestWorld.h"

namespace levelplay {
namespace {

using platform::GameObject;
using platform::Vec3;

class Tutorial : public ::testing::Test {
public:
    platform::testing::TestWorld t;
    GameObject *dialogue = nullptr, *lookPointer = nullptr, *stickPointer = nullptr, *switchPointer = nullptr;
    GameObject *fireVolume = nullptr, *marker = nullptr, *fireButton = nullptr, *enemy = nullptr;
    GameObject *blocker = nullptr, *enemies = nullptr, *walker = nullptr;
    platform::RichText* text = nullptr;
    platform::Animator *enemyAnimator = nullptr, *board = nullptr;
    TutorialHandlerScript* tutorial = nullptr;

    // For objects that a step is expected to show: starting off makes their appearance a real
    // change.
    GameObject& hidden(const char* name) {
        GameObject& o = t.object(name);
        o.setActive(false);
        return o;
    }
    platform::Animator& animatorOn(GameObject& o) {
        auto& a = o.addComponent<platform::Animator>();
        platform::AnimatorController c;
        // The flag defaults to 1, that is true, so the demo enemy counts as moving without any
        // test setting it, and a later false can only come from the tutorial.
        c.parameters = {{"isTrue", platform::AnimatorParameterType::Bool, 1.0f}};
        c.states = {{"Walk", 1.0f, true}};
        a.setController(std::move(c));
        return a;
    }

    void SetUp() override {
        dialogue = &hidden("Dialogue");
        text = &t.object("Text", dialogue).addComponent<platform::RichText>();
        lookPointer = &hidden("LookPointer");
        stickPointer = &hidden("StickPointer");
        switchPointer = &hidden("SwitchPointer");
        fireButton = &hidden("BtnFire");
        enemy = &t.object("DemoEnemy");
        enemyAnimator = &animatorOn(*enemy);
        blocker = &t.object("Blocker");
        enemies = &hidden("Enemies");
        GameObject& boardObject = t.object("Board");
        board = &animatorOn(boardObject);
        // Off at first, so finding it enabled later shows that the fire volume switched it on.
        board->setEnabled(false);

        // Inactive until the joystick step or a test switches it on, so the walker cannot start
        // the firing step early.
        fireVolume = &hidden("FireVolume");
        fireVolume->transform().setPosition({0, 0, 0});
        auto& sphere = fireVolume->addComponent<platform::SphereCollider>();
        sphere.setRadius(1.0f);
        sphere.setTrigger(true);
        // The marker's own flag is on although its parent is off. When a test finds that flag
        // false, the trigger has switched the marker itself off.
        marker = &t.object("Marker", fireVolume);

        tutorial = &t.object("Tutorial").addComponent<TutorialHandlerScript>();
        tutorial->tutorialText = {"look", "move", "fire", "switch weapons", "done"};
        tutorial->tutorialDialogue = dialogue;
        tutorial->desTM = text;
        tutorial->btnFire = {fireButton};
        tutorial->lookAreaTutorial = lookPointer;
        tutorial->joystickTutorial = stickPointer;
        tutorial->fireTriggerer = fireVolume;
        tutorial->weaponSwitcherTutorial = switchPointer;
        tutorial->demoEnemy = enemy;
        // The same object as weaponSwitcherTutorial: both fields lead to the one switch pointer,
        // so the tests check a single object for either.
        tutorial->SwitcherT = switchPointer;
        tutorial->blocker = blocker;
        tutorial->enemies = enemies;

        // Added after the tutorial because it needs a pointer to it, and while the volume is still
        // inactive, so all three fields are set before it can react.
        auto& fire = fireVolume->addComponent<TriggeringFireTutorial>();
        fire.effect = marker;
        fire.fireBoardAnimator = board;
        fire.tHandler = tutorial;

        // No tag is set on the walker, and entering the volume still starts the firing step.
        walker = &t.object("Walker");
        walker->transform().setPosition({0, 0, 10});
        walker->addComponent<platform::Rigidbody>().setKinematic(true);
        walker->addComponent<platform::SphereCollider>().setRadius(0.3f);
        t.frame();
    }
    void walkIn() {
        walker->transform().setPosition({0, 0, 0});
        t.frames(3);
    }
    void walkOut() {
        walker->transform().setPosition({0, 0, 10});
        t.frames(3);
    }
};

TEST_F(Tutorial, LookAreaAfterThreeSecondsThenJoystickAfterFour) {
    tutorial->TriggerLookAreaWithDelay();
    t.seconds(2.9);
    EXPECT_FALSE(dialogue->activeSelf());
    t.seconds(0.2);
    EXPECT_TRUE(dialogue->activeSelf());
    EXPECT_TRUE(lookPointer->activeSelf());
    EXPECT_EQ(text->text, "look");

    // The four seconds count from this call, not from the look step: nothing at 3.9, shown by 4.1.
    tutorial->TriggerJoyStickTutorialWithDelay();
    t.seconds(3.9);
    EXPECT_FALSE(stickPointer->activeSelf());
    EXPECT_FALSE(fireVolume->activeSelf());
    t.seconds(0.2);
    // The look pointer stays until the joystick step takes over; that step also opens the fire
    // volume, which makes the next step reachable.
    EXPECT_FALSE(lookPointer->activeSelf());
    EXPECT_TRUE(stickPointer->activeSelf());
    EXPECT_TRUE(fireVolume->activeSelf());
    EXPECT_EQ(text->text, "move");
}

TEST_F(Tutorial, TheFireVolumeStartsTheFiringStepOnceAndTheDialogueGoesFourSecondsLater) {
    // Sets by hand the state the joystick step leaves behind, which saves waiting through the two
    // earlier delays.
    dialogue->setActive(true);
    stickPointer->setActive(true);
    fireVolume->setActive(true);
    t.frame();
    walkIn();
    EXPECT_EQ(text->text, "fire");
    EXPECT_TRUE(fireButton->activeSelf());
    EXPECT_TRUE(board->enabled());
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(stickPointer->activeSelf());
    // Walking in has used three frames of the four seconds already, so 3.8 stays just short and
    // another 0.3 goes past.
    t.seconds(3.8);
    EXPECT_TRUE(dialogue->activeSelf());
    t.seconds(0.3);
    EXPECT_FALSE(dialogue->activeSelf());

    // Plants values that a second run would disturb: the text would go back to "fire", or the
    // dialogue would close after four seconds. The 4.5 second wait outlasts that hide.
    text->text = "later";
    dialogue->setActive(true);
    walkOut();
    walkIn();
    t.seconds(4.5);
    EXPECT_EQ(text->text, "later");
    EXPECT_TRUE(dialogue->activeSelf()) << "a second walk-in starts nothing";
}

TEST_F(Tutorial, TheDemoEnemyStopsThenGoesAndTheSwitchPointerShows) {
    tutorial->TriggerWeaponSwitcherTutorial();
    t.seconds(2.9);
    EXPECT_TRUE(enemyAnimator->getBool("isTrue"));
    t.seconds(0.2);
    EXPECT_FALSE(enemyAnimator->getBool("isTrue"));
    EXPECT_TRUE(enemy->activeSelf());
    EXPECT_FALSE(switchPointer->activeSelf());
    // About 5.1 seconds after the call. The enemy stops at three seconds and disappears two
    // seconds later, together with the text and the pointer.
    t.seconds(2.0);
    EXPECT_FALSE(enemy->activeSelf());
    EXPECT_TRUE(dialogue->activeSelf());
    EXPECT_TRUE(switchPointer->activeSelf());
    EXPECT_EQ(text->text, "switch weapons");
}

TEST_F(Tutorial, CompletingOpensTheFightAndTheTutorialGoesFiveSecondsLaterForGood) {
    switchPointer->setActive(true);
    tutorial->TriggerMissionTutorialComplete();
    // Checked straight after the call with no frame between, so these changes are immediate; only
    // the clean-up waits five seconds.
    EXPECT_TRUE(fireButton->activeSelf());
    EXPECT_FALSE(switchPointer->activeSelf());
    EXPECT_TRUE(dialogue->activeSelf());
    EXPECT_EQ(text->text, "done");
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_TRUE(enemies->activeSelf());
    t.seconds(4.9);
    EXPECT_TRUE(tutorial->gameObject().activeSelf());
    t.seconds(0.2);
    EXPECT_FALSE(dialogue->activeSelf());
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
    // The search passes over inactive objects. The tutorial is switched off and not destroyed, as
    // the line above still reads it through its pointer.
    EXPECT_EQ(t.world.findObjectOfType<TutorialHandlerScript>(), nullptr) << "later equips find no tutorial";
}

}  // namespace
}  // namespace levelplay
