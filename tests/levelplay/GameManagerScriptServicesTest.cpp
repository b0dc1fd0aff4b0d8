// The level manager's services: headshots and damage numbers, the mission description with its OK
// button, the weapon announcement, placing the player, pick-up drops, interstitials and sensitivity.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "words/Tags.h"
#include "platform/effects/CameraPathAnimator.h"
#include "platform/services/AdService.h"
#include "platform/effects/FloatingCombatText.h"
#include "progress/SavedKeys.h"

namespace levelplay::testing {
namespace {

class LevelServices : public LevelFixture {
public:
    // The pieces of a placed level that the first map does not have yet: the fly-through camera
    // found by its tag, and the enemy container whose first child holds the placed enemies.
    Ref<platform::CameraPathAnimator> cameraPath;
    Ref<GameObject> placedEnemies;
    // Call this after play() or startSurvival(), because it searches the world as it stands at
    // that moment and builds a container only when none carries the tag.
    void addPlacedLevelPieces() {
        GameObject& flyThrough = t.object("FlyThrough");
        flyThrough.setTag(words::kCameraPathTag);
        cameraPath = &flyThrough.addComponent<platform::CameraPathAnimator>();
        // The map's placed levels, or a container of its own where the mode has none.
        GameObject* container = t.world.findWithTag(words::kEnemyContainerTag);
        if (!container) {
            container = &t.object("PlacedEnemies");
            container->setTag(words::kEnemyContainerTag);
            // The child starts inactive, as the tests watch for the moment it is switched on. It
            // also gives the new container the first child that is read below.
            t.object("Enemies", container).setActive(false);
        }
        placedEnemies = &container->transform().child(0)->gameObject();
    }
};

// Three headshots are triggered but two count: the first shows the indicator, the second falls
// within its two seconds, and the third comes after it has gone.
TEST_F(LevelServices, AHeadshotCountsOnlyWhileItsIndicatorIsHidden) {
    play(0, 0);
    gm().TriggerHeadshot();
    gm().TriggerHeadshot();
    EXPECT_EQ(gm().totalHeadshot, 1) << "the second headshot comes while the indicator shows";
    EXPECT_TRUE(L.headshot->activeSelf());
    EXPECT_EQ(played("headshot"), 1);
    t.seconds(2.05);
    EXPECT_FALSE(L.headshot->activeSelf()) << "the indicator hides itself after two seconds";
    gm().TriggerHeadshot();
    EXPECT_EQ(gm().totalHeadshot, 2);
}

// Kinds 0 and 1 each add one text to the overlay, while 2 and -1, on either side of them, add
// none. The style in those last two rows is only a filler, since the loop moves on before
// comparing it.
TEST_F(LevelServices, DamageNumbersShowInTheHitOrCriticalStyleOnly) {
    play(0, 0);
    auto& overlay = t.world.service<platform::FloatingCombatText>();
    GameObject& target = t.object("Target");
    struct Case {
        int kind;
        bool shown;
        platform::CombatTextStyle style;
    };
    const Case cases[] = {{0, true, platform::CombatTextStyle::Hit},
                          {1, true, platform::CombatTextStyle::CriticalHit},
                          {2, false, platform::CombatTextStyle::Hit},
                          {-1, false, platform::CombatTextStyle::Hit}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        // The number is checked against a range, 13 to 20 with both ends included, so each kind is
        // tried twenty times rather than once.
        for (int i = 0; i < 20; ++i) {
            // The count is compared with the one just before the call, because texts from earlier
            // rounds may still be showing.
            const size_t before = overlay.shownCount();
            gm().TriggerFloatingDamage(target, c.kind);
            ASSERT_EQ(overlay.shownCount(), before + (c.shown ? 1u : 0u));
            if (!c.shown) continue;
            const platform::CombatText& e = overlay.shown().back();
            EXPECT_EQ(e.style, c.style);
            const int number = std::stoi(e.text);
            EXPECT_GE(number, 13);
            EXPECT_LE(number, 20);
            EXPECT_EQ(e.target.get(), &target);
        }
    }
}

// The text is typed over time: nothing at once, "G" at 0.05 s and all of "Go!" by 0.2 s, with one
// typing sound for each of its three characters. The OK button stays hidden until the typing is
// done.
TEST_F(LevelServices, TheMissionDescriptionTypesHoldsTheFlyThroughAndOkReleasesTheEnemies) {
    play(0, 0);
    addPlacedLevelPieces();
    gm().TriggerMissionDes("Go!");
    EXPECT_EQ(L.desTM->text, "");
    // The hold is a start delay far longer than a level lasts; pressing OK sets it to zero.
    EXPECT_EQ(cameraPath->startDelay, 1000000.0f) << "the fly-through holds";
    t.seconds(0.05);
    EXPECT_EQ(played("desDialogue"), 1);
    EXPECT_EQ(L.desTM->text, "G");
    EXPECT_FALSE(L.btnDesOK->activeSelf());
    t.seconds(0.15);
    EXPECT_EQ(L.desTM->text, "Go!");
    EXPECT_TRUE(L.btnDesOK->activeSelf());
    EXPECT_EQ(played("typing"), 3);
    EXPECT_EQ(played("btnOkAppear"), 1);

    gm().MissionDesDialogueOkClick();
    EXPECT_EQ(cameraPath->startDelay, 0.0f);
    EXPECT_FALSE(L.btnDesOK->activeSelf());
    // The two waits, 2.45 s and then 0.1 s, put the checks on either side of the 2.5 s mark.
    t.seconds(2.45);
    EXPECT_FALSE(placedEnemies->activeSelf());
    t.seconds(0.1);
    EXPECT_TRUE(placedEnemies->activeSelf()) << "the placed enemies appear 2.5 s after OK";
}

TEST_F(LevelServices, SurvivalKeepsThePlacedEnemiesAway) {
    startSurvival(0);
    addPlacedLevelPieces();
    gm().MissionDesDialogueOkClick();
    // Three seconds is past the 2.5 s at which the enemies would appear in a normal level, so an
    // activation would have shown by now.
    t.seconds(3.0);
    EXPECT_FALSE(placedEnemies->activeSelf());
}

TEST_F(LevelServices, ANewDescriptionStopsTheTypingOfTheOld) {
    play(0, 0);
    gm().TriggerMissionDes("first words");
    // The wait leaves the first text partly typed. Were its typing still running after the second
    // call, its letters would end up mixed into "next".
    t.seconds(0.2);
    gm().TriggerMissionDes("next");
    t.seconds(1.0);
    EXPECT_EQ(L.desTM->text, "next");
}

TEST_F(LevelServices, OnlyTheFirstDescriptionOfALevelPlaysItsInstructionLine) {
    play(0, 1);
    // The line depends on the placed levels, so the test stops here if the map has not brought
    // their manager.
    ASSERT_TRUE(LevelPlacemenetManager::Instance) << "the map's placed levels";
    gm().TriggerMissionDes("a");
    gm().TriggerMissionDes("b");
    EXPECT_EQ(played("instructionVO1"), 1);
}

// Levels are counted from 0 here. Levels 2 and 4 announce the Scar L, and 7 and 11 the HMG, unless
// the weapon's key is already 1; level 3 lies between two announcing levels and stays silent.
TEST_F(LevelServices, TheWeaponAnnouncementComesTenSecondsIntoItsLevels) {
    struct Case {
        int level;
        // Despite its name, this holds the key of whichever weapon the row is about.
        const char* scarPref;  // "ScarRifle"/"HMG" already given: 1
        int given;
        const char* levelText;  // nullptr: no announcement
        const char* weapon;
    };
    const Case cases[] = {{2, "ScarRifle", 0, "level 10", "Scar L"}, {4, "ScarRifle", 0, "level 10", "Scar L"},
                          {7, "HMG", 0, "level 15", "HMG"},          {11, "HMG", 0, "level 15", "HMG"},
                          {3, "ScarRifle", 0, nullptr, nullptr},     {2, "ScarRifle", 1, nullptr, nullptr},
                          {7, "HMG", 1, nullptr, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " given " + std::to_string(c.given));
        // The saved values and the recorded sounds outlive a row, so both are cleared before the
        // level starts. Otherwise a weapon given in one row could silence the next, and the count
        // of one voice line would include earlier ones.
        platform::prefs().deleteAll();
        platform::prefs().setInt(c.scarPref, c.given);
        t.world.service<platform::Audio>().clearPlays();
        play(0, c.level);
        // The checks at 9.9 s and 10.1 s enclose the ten-second mark, so an announcement that
        // comes early fails as well as one that is missing.
        t.seconds(9.9);
        EXPECT_FALSE(L.weaponPanel->activeSelf());
        t.seconds(0.2);
        if (!c.levelText) {
            EXPECT_FALSE(L.weaponPanel->activeSelf());
            continue;
        }
        ASSERT_TRUE(L.weaponPanel->activeSelf());
        EXPECT_EQ(L.levelnumber->text, c.levelText);
        EXPECT_EQ(L.weaponName->text, c.weapon);
        // The comparison goes through std::string because two const char pointers would be
        // compared by address, not by text.
        const bool scar = std::string(c.weapon) == "Scar L";
        EXPECT_EQ(L.scarPicture->activeSelf(), scar);
        EXPECT_EQ(L.hmgPicture->activeSelf(), !scar);
        const char* line = scar ? "scarUnlockedVO" : "hmgUnlockedVO";
        EXPECT_EQ(played(line), 1);
        // Heard, not only played: the level's camera carries the ears.
        for (const auto& p : t.world.service<platform::Audio>().plays())
            if (p.clip == line) {
                EXPECT_TRUE(p.heard) << line << " plays where nobody hears it";
            }
        auto* animator = L.weaponPanel->getComponent<platform::Animator>();
        EXPECT_TRUE(animator->enabled());
        // Five more seconds take the panel past its animation; only the animator is expected to be
        // off then.
        t.seconds(5.0);
        EXPECT_FALSE(animator->enabled()) << "the panel stays as its animation left it";
    }
}

TEST_F(LevelServices, PlacesThePlayerAndSwitchesItsControllers) {
    play(0, 0);
    GameObject& spot = t.object("Spot");
    spot.transform().setPosition(Vec3(5, 1, 2));
    spot.transform().setEulerAngles(Vec3(0, 90, 0));
    gm().ResetPlayerFPSPosition(&spot.transform());
    // The position is compared exactly, while the angle gets a tolerance because it is read back
    // from a rotation.
    EXPECT_EQ(L.player->transform().position(), Vec3(5, 1, 2));
    EXPECT_NEAR(L.player->transform().eulerAngles().y, 90.0f, 1e-3f);

    // This variant moves the model but leaves it hidden; ResetPlayerModelPosition, called next,
    // also switches it on.
    gm().ResetPlayerModelPositionOnlyPos(&spot.transform());
    EXPECT_FALSE(L.playerModel->activeSelf());
    EXPECT_EQ(L.playerModel->transform().position(), Vec3(5, 1, 2));
    gm().ResetPlayerModelPosition(&spot.transform());
    EXPECT_TRUE(L.playerModel->activeSelf());

    gm().ToSetFpsController(false);
    gm().ToSetTpsController(true);
    EXPECT_FALSE(gm().FPSPlayerData[0]->activeSelf());
    EXPECT_TRUE(gm().TPSPlayerData[0]->activeSelf());
    // One call has to undo both switches above, bringing the first-person objects back and turning
    // the third-person ones off.
    gm().SwitchToFPSController();
    EXPECT_TRUE(gm().FPSPlayerData[2]->activeSelf());
    EXPECT_FALSE(gm().TPSPlayerData[0]->activeSelf());
}

// The two spots lie on opposite sides of the origin, so a holder moved by the second drop would
// show at x = -7 instead of 3.
TEST_F(LevelServices, ASecondPickUpDropLeavesTheFirstWhereItIs) {
    play(0, 0);
    GameObject& a = t.object("DeathA");
    a.transform().setPosition(Vec3(3, 0, 0));
    GameObject& b = t.object("DeathB");
    b.transform().setPosition(Vec3(-7, 0, 0));
    gm().EnablingWeaponPickUp(&a.transform());
    gm().EnablingWeaponPickUp(&b.transform());
    EXPECT_TRUE(L.pickUp->activeSelf());
    EXPECT_EQ(L.pickUpHolder->transform().position(), Vec3(3, 0, 0));
}

TEST_F(LevelServices, InterstitialsGoThroughTheAdGatewayWhenTheServiceIsThere) {
    play(0, 0);
    t.frame();  // the gateway starts and loads an ad
    auto& service = t.world.service<platform::AdService>();
    gm().TriggerAds(4);
    ASSERT_EQ(service.shown().size(), 1u);
    EXPECT_EQ(service.shown()[0].placement, "OnSuccess");
    // The ad is closed and a frame run before the service goes away, so the second request is
    // turned down for the missing service and not because an ad is still on screen.
    service.closeShowingAd();
    t.frame();
    service.setAvailable(false);
    gm().TriggerAds(2);
    // The count is still the one from the first request, which shows that nothing was added while
    // the service was unavailable.
    EXPECT_EQ(service.shown().size(), 1u);
}

// One call has to reach three places: the saved value, the turning on the player and the pitch on
// the camera. The value 3.5 is exact in a float, so plain equality holds.
TEST_F(LevelServices, TouchSensitivityIsStoredAndReachesBothLookBehaviours) {
    play(0, 0);
    gm().ToSetTouchSensitivity(3.5f);
    EXPECT_EQ(platform::prefs().getFloat(progress::keys::sensitivity), 3.5f);
    EXPECT_EQ(L.player->getComponent<player::playerrotate>()->normalSens, 3.5f);
    EXPECT_EQ(t.world.findObjectOfType<player::camerarotate>()->normalSens, 3.5f);
}

}  // namespace
}  // namespace levelplay::testing
