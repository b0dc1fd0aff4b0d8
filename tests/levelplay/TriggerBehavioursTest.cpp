// The level's trigger behaviours: walk-in triggers that act once, the dialogue trigger on the first
// map, the timed enabler, the timed drop with its seeded pick-ups and the interaction switch.
#include <gtest/gtest.h>

#include "levelplay/AutoDestroy.h"
#include "levelplay/AutoEnabler.h"
#include "levelplay/LevelFixture.h"
#include "levelplay/ObjectEnableOnTriggerScript.h"
#include "levelplay/OnceOnPlayerEnter.h"
#include "levelplay/ToEnableOrDisableInteractionScript.h"
#include "levelplay/TriggerDialogueScript.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/testing/TestWorld.h"
#include "scenes/Map1Triggers.h"
#include "words/Tags.h"

namespace levelplay {
namespace {

using platform::GameObject;
using platform::Vec3;

// Counts how often the base class lets an entry through. The override holds no conditions of its
// own, so the tag check and the once-only rule seen in the tests below come from
// OnceOnPlayerEnter.
class CountingTrigger : public OnceOnPlayerEnter {
public:
    int entries = 0;

private:
    void OnPlayerEnter() override { ++entries; }
};

// A trigger volume at the origin and a body that can be moved in and out of it.
class WalkIn : public ::testing::Test {
public:
    platform::testing::TestWorld t;
    GameObject* volume = nullptr;
    GameObject* body = nullptr;

    // Each call builds a new volume and overwrites `volume`, so a test that calls it twice must
    // destroy the earlier object itself. The component comes back with its fields unset; fill them
    // before the walker is moved in.
    template <class T>
    T& trigger() {
        volume = &t.object("Volume");
        auto& sphere = volume->addComponent<platform::SphereCollider>();
        sphere.setRadius(1.0f);
        sphere.setTrigger(true);
        return volume->addComponent<T>();
    }
    // A moving body with two colliders, both tagged as `tag`.
    void walker(const char* tag) {
        body = &t.object("Walker");
        body->setTag(tag);
        // Ten units from a sphere of radius 1, so nothing is entered until a test calls moveTo.
        body->transform().setPosition({0, 0, 10});
        // Kinematic, so the body stays where moveTo puts it instead of falling or being pushed.
        body->addComponent<platform::Rigidbody>().setKinematic(true);
        // With centres 0.2 either side of the body and a radius of 0.3, both parts overlap the
        // volume as soon as the body is placed at the origin. That gives two contacts for one
        // arrival.
        for (float x : {-0.2f, 0.2f}) {
            GameObject& part = t.object("Part", body);
            part.setTag(tag);
            part.transform().setLocalPosition({x, 0, 0});
            part.addComponent<platform::SphereCollider>().setRadius(0.3f);
        }
        t.frames(2);
    }
    // Sets the position in one jump, so the space in between is never crossed. The three frames
    // that follow let physics notice the new overlap and the trigger react before the test checks
    // anything.
    void moveTo(Vec3 at) {
        body->transform().setPosition(at);
        t.frames(3);
    }
};

TEST_F(WalkIn, TwoCollidersOfThePlayerEnteringInOneStepActOnceAndReturningActsNoMore) {
    auto& once = trigger<CountingTrigger>();
    walker(words::kPlayerTag);
    moveTo({0, 0, 0});
    // One arrival with two colliders would give 2 if contacts were counted separately.
    EXPECT_EQ(once.entries, 1);
    // Leaving and coming back makes a fresh entry, and the count must still be 1: the trigger acts
    // once in its life, not once per visit.
    moveTo({0, 0, 10});
    moveTo({0, 0, 0});
    EXPECT_EQ(once.entries, 1);
}

TEST_F(WalkIn, OnlyThePlayerSetsItOff) {
    auto& once = trigger<CountingTrigger>();
    // Same body and same path as in the test above; the tag alone differs, so a count of 0 is down
    // to the tag.
    walker(words::kEnemyTag);
    moveTo({0, 0, 0});
    EXPECT_EQ(once.entries, 0);
}

TEST_F(WalkIn, TheSwitchingTriggerSetsItsObjectsToItsValue) {
    for (bool toSet : {true, false}) {
        SCOPED_TRACE(toSet);
        GameObject& thing = t.object("Thing");
        // Starts at the opposite of the wanted value, so a trigger that did nothing would fail in
        // both rounds.
        thing.setActive(!toSet);
        auto& s = trigger<ObjectEnableOnTriggerScript>();
        s.objectToEnable = {&thing};
        s.toSet = toSet;
        walker(words::kPlayerTag);
        moveTo({0, 0, 0});
        EXPECT_EQ(thing.activeSelf(), toSet);
        // The old walker still stands at the origin and would be inside the next round's volume as
        // soon as that is built. Both objects go, and a frame passes, before `volume` and `body`
        // are reused.
        t.world.destroy(*volume);
        t.world.destroy(*body);
        t.frame();
    }
}

TEST(AutoEnabler, SwitchesItsObjectsOnItsTimeAfterEachEnable) {
    platform::testing::TestWorld t;
    GameObject& door = t.object("Door");
    door.setActive(false);
    GameObject& holder = t.object("Enabler");
    // The holder stays off while the component is added and filled in, so the enable below starts
    // the wait with the list and the four seconds already set.
    holder.setActive(false);
    auto& enabler = holder.addComponent<AutoEnabler>();
    enabler.objectList = {&door};
    enabler.timeInSeconds = 4.0f;
    holder.setActive(true);
    // The two waits bracket the four seconds: still shut at 3.9, open by 4.1.
    t.seconds(3.9);
    EXPECT_FALSE(door.activeSelf());
    t.seconds(0.2);
    EXPECT_TRUE(door.activeSelf());

    // Shut again before the holder is switched off and on, so the next opening can only come from
    // the second enable.
    door.setActive(false);
    holder.setActive(false);
    holder.setActive(true);
    // At half speed four scaled seconds take eight real ones. After 7.8 real seconds only 3.9 have
    // counted, and after 8.2 it is 4.1.
    t.time().setTimeScale(0.5f);  // scaled seconds
    t.seconds(7.8);
    EXPECT_FALSE(door.activeSelf());
    t.seconds(0.4);
    EXPECT_TRUE(door.activeSelf());
}

TEST(AutoDestroy, LastsItsSecondsAndShowsTheWeaponThreeTimesInTen) {
    // The fixed seed makes the random choices below the same on each run, so the share measured at
    // the end does not vary.
    platform::testing::TestWorld t(7);
    auto drop = [&] {
        GameObject& o = t.object("Drop");
        GameObject& weapon = t.object("Weapon", &o);
        GameObject& magazine = t.object("Magazine", &o);
        // Both pick-ups start hidden, so whichever shows after a frame was switched on by the
        // component.
        weapon.setActive(false);
        magazine.setActive(false);
        auto& d = o.addComponent<AutoDestroy>();
        d.seconds = 10.0f;
        d.weaponPickupHolder = &weapon;
        d.magazinePickupHolder = &magazine;
        // Ref handles rather than plain references, because the drop is destroyed during the test.
        // A handle turns false once its object is gone, which is how the end of the ten seconds is
        // checked.
        return std::tuple{platform::Ref<GameObject>(&o), platform::Ref<GameObject>(&weapon),
                          platform::Ref<GameObject>(&magazine)};
    };
    auto [first, firstWeapon, firstMagazine] = drop();
    t.frame();
    // Unequal states mean exactly one is on: neither both nor none would pass.
    EXPECT_NE(firstWeapon->activeSelf(), firstMagazine->activeSelf()) << "one of the two shows";
    t.seconds(9.9);
    EXPECT_TRUE(first);
    t.seconds(0.2);
    EXPECT_FALSE(first);

    int weapons = 0;
    constexpr int kDrops = 2000;
    for (int i = 0; i < kDrops; ++i) {
        auto [o, weapon, magazine] = drop();
        t.frame();
        weapons += weapon->activeSelf() ? 1 : 0;
        // The choice is made by the first frame, so each drop is removed by hand instead of
        // waiting out its ten seconds.
        t.world.destroy(*o);
    }
    // Accepts between 520 and 680 weapons out of 2000. The standard deviation of the share is
    // about 0.01, so the margin is roughly four of them: wide enough for chance, narrow enough to
    // tell 0.3 from an even split.
    EXPECT_NEAR(weapons / double(kDrops), 0.3, 0.04);
}

TEST(ToEnableOrDisableInteractionScript, HaltsAndHidesWhileOnAndGivesEverythingBackWhenOff) {
    platform::testing::TestWorld t;
    GameObject& hint = t.object("Hint");
    auto& button = t.object("Button").addComponent<platform::Button>();
    auto& flag = t.object("Flag").addComponent<platform::Image>();
    auto& agent = t.object("Walker").addComponent<platform::NavMeshAgent>();
    GameObject& holder = t.object("Interaction");
    // Switching the holder on and off is what drives this behaviour, so it stays off until the
    // lists and the agent are wired up.
    holder.setActive(false);
    auto& s = holder.addComponent<ToEnableOrDisableInteractionScript>();
    s.objToDisable = {&hint};
    s.btnToDisable = {&button};
    s.flagImages = {&flag};
    s.flagsSprites = {t.world.service<platform::Sprites>().add("flag3")};
    s.agent = &agent;

    holder.setActive(true);
    // No frame is run between the switch and these checks: the changes have to be made during the
    // enable itself, and undone during the disable further down.
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_FALSE(button.interactable);
    EXPECT_EQ(flag.sprite, s.flagsSprites[0]);
    EXPECT_FLOAT_EQ(agent.speed, 0.0f);
    holder.setActive(false);
    EXPECT_TRUE(hint.activeSelf());
    EXPECT_TRUE(button.interactable);
    EXPECT_FLOAT_EQ(agent.speed, 7.0f);
}

// ---- On the first map ------------------------------------------------------------------------

class DialogueOnTheLevel : public testing::LevelFixture {
public:
    // The reset takes a transform, so a temporary object carries the target position. It is
    // destroyed only after three frames, once the player has been placed and the triggers there
    // have had time to react.
    void walkTo(Vec3 at) {
        GameObject& spot = t.object("Spot");
        spot.transform().setPosition(at);
        gm().ResetPlayerFPSPosition(&spot.transform());
        t.frames(3);
        t.world.destroy(spot);
    }
    // Adds a dialogue volume to the running level. The message and the flag are set before any
    // frame runs, so the trigger cannot go off half configured. `complete` chooses between a plain
    // message and the mission's end.
    TriggerDialogueScript& dialogue(Vec3 at, bool complete) {
        GameObject& o = t.object("DialogueVolume");
        o.transform().setPosition(at);
        auto& sphere = o.addComponent<platform::SphereCollider>();
        sphere.setRadius(1.5f);
        sphere.setTrigger(true);
        auto& d = o.addComponent<TriggerDialogueScript>();
        d.message = "Reach the dock";
        d.IsMissionComplete = complete;
        return d;
    }
};

TEST_F(DialogueOnTheLevel, TypesItsMessageOnceAndSwitchesItselfOff) {
    play(0, 0);
    t.seconds(1.0);
    const Vec3 start = L.player->transform().position();
    // Six units from the player with a volume radius of 1.5, so the player is outside at first and
    // the walk counts as an entry.
    const Vec3 at = start + Vec3(6, 0, 0);
    auto& d = dialogue(at, false);
    GameObject& volume = d.gameObject();
    walkTo(at);
    EXPECT_FALSE(volume.activeSelf());
    EXPECT_FALSE(L.controls.front()->activeSelf()) << "the controls are hidden";
    // The volume is already inactive here, yet the message still has to finish, so the typing must
    // not depend on the trigger's object staying on.
    t.seconds(3.0);
    EXPECT_EQ(L.desTM->text, "Reach the dock");
    EXPECT_FALSE(screenOpen(1));
}

TEST_F(DialogueOnTheLevel, TheMissionsEndOpensTheCompleteScreenFiveRealSecondsLaterAtNormalSpeed) {
    play(0, 0);
    t.seconds(1.0);
    const Vec3 at = L.player->transform().position() + Vec3(6, 0, 0);
    dialogue(at, true);
    walkTo(at);
    // The pause flag is up while time runs at normal speed, so code that has to stop during this
    // ending must look at the flag and not at the time scale.
    EXPECT_TRUE(ui().isGamePause);
    EXPECT_FLOAT_EQ(t.time().timeScale(), 1.0f);
    t.seconds(4.8);
    EXPECT_FALSE(screenOpen(1));
    t.seconds(0.3);
    EXPECT_TRUE(screenOpen(1)) << "the request outlives the trigger's switch-off";
}

using Extraction = DialogueOnTheLevel;

TEST_F(Extraction, OpensOnTheDockAfterAWhileWithItsDropAndEndsTheMissionWhenReached) {
    play(0, 0);
    t.seconds(1.0);
    EXPECT_EQ(t.world.find("Map1Extraction(Clone)"), nullptr);
    // One second has passed already, so this stops about half a second short of the delay; the 0.6
    // after it goes just past.
    t.seconds(scenes::kExtractionDelay - 1.5);
    EXPECT_EQ(t.world.find("Map1Extraction(Clone)"), nullptr);
    t.seconds(0.6);
    GameObject* copy = t.world.find("Map1Extraction(Clone)");
    ASSERT_NE(copy, nullptr);
    // Searches below the copy's own root and gives null for a path that is not there, so the
    // assertion further down stops the test before anything is dereferenced.
    auto inCopy = [&](const char* path) {
        platform::Transform* found = copy->transform().find(path);
        return found ? &found->gameObject() : nullptr;
    };
    ASSERT_EQ(copies(scenes::kSupplyDrop).size(), 1u);
    GameObject* arrow = inCopy("Extraction/ExtractionArrow");
    GameObject* lamp = inCopy("Extraction/DockLamp");
    ASSERT_TRUE(arrow && lamp);
    EXPECT_TRUE(arrow->activeSelf());

    // The approach has two stages. This first spot lights the lamp and removes the arrow; the
    // extraction point after it shows the message, hides the grenade button and starts the wait
    // for the complete screen.
    walkTo({4.0f, 3.0f, -27.5f});
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_FALSE(arrow->activeSelf());
    walkTo(scenes::kExtractionPoint);
    EXPECT_TRUE(L.popup->activeSelf());
    EXPECT_EQ(L.popupText->text, "Hold here, the helicopter is landing");
    EXPECT_FALSE(at("TouchControls/Controls/BtnGrenade")->activeSelf());
    t.seconds(5.1);
    EXPECT_TRUE(screenOpen(1));
}

TEST_F(Extraction, OnlySoloMissionsHaveIt) {
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        play(mode, 0);
        t.seconds(0.5);
        EXPECT_EQ(t.world.find("ExtractionTimer"), nullptr);
        // The radar acts as a control: it proves the level was really built, so the absent timer
        // is not just an empty scene.
        EXPECT_NE(t.world.find("Radar"), nullptr);
    }
}

}  // namespace
}  // namespace levelplay
