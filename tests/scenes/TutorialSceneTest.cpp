// The tutorial level played from the title menu's button: look, walk to the marker, fire at the
// board, shoot the demonstration enemy, switch weapons, win the last fight and go home to "MM".
#include <gtest/gtest.h>

#include <cmath>

#include "../menus/MenuFixture.h"
#include "levelplay/GameManagerScript.h"
#include "levelplay/TutorialHandlerScript.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/camerarotate.h"
#include "player/playerrotate.h"
#include "progress/SavedKeys.h"
#include "scenes/GamePlayData.h"
#include "scenes/StandInEnemies.h"
#include "scenes/TutorialScene.h"
#include "words/SceneNames.h"

namespace {

using platform::GameObject;
using platform::Vec3;

struct TutorialLevel : menutesting::MenuScenes {
    scenes::GamePlayParts parts;
    platform::Ref<levelplay::TutorialHandlerScript> tutorial;

    GameObject* at(const char* path) {
        platform::Transform* found = parts.root ? parts.root->transform().find(path) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }
    std::string text() { return tutorial->desTM->text; }
    bool showing(const char* path) {
        GameObject* o = at(path);
        return o && o->activeInHierarchy();
    }
    void walkTo(Vec3 to) {
        GameObject& spot = t.object("Spot");
        spot.transform().setPosition(to);
        parts.gm->ResetPlayerFPSPosition(&spot.transform());
        t.frames(3);
        t.world.destroy(spot);
    }
    // Turns the player toward `target`, tilts the view at it, and lets the view settle.
    void face(Vec3 target) {
        const Vec3 from = parts.player->transform().position();
        parts.player->getComponent<player::playerrotate>()->rotationX =
            glm::degrees(std::atan2(target.x - from.x, target.z - from.z));
        if (auto* look = parts.player->getComponentInChildren<player::camerarotate>()) {
            const Vec3 eye = look->transform().position();
            look->rotationY = glm::degrees(std::atan2(target.y - eye.y, glm::length(glm::vec2(target.x - eye.x, target.z - eye.z))));
        }
        t.frames(10);
    }
};

TEST_F(TutorialLevel, IsPlayedFromTheMenusButtonToItsEndAndBackToTheMenu) {
    load(words::kTitleMenuScene);
    ASSERT_TRUE(tap("BtnTutorial"));
    ASSERT_TRUE(t.until([&] { return t.world.activeSceneName() == words::kTutorialScene; }, 60 * 30));
    EXPECT_EQ(prefs().getInt(progress::keys::MMTutorial), 1);
    t.frame();
    parts = scenes::findGamePlayParts(t.world);
    ASSERT_TRUE(parts.gm && parts.ui && parts.player);
    tutorial = t.world.findObjectOfType<levelplay::TutorialHandlerScript>();
    ASSERT_TRUE(tutorial);
    parts.gm->Enemies.assign(scenes::kStandInEnemyTemplates.begin(), scenes::kStandInEnemyTemplates.end());

    // Look: the buttons are away, the look area stays.
    EXPECT_FALSE(showing("TouchControls/Controls/BtnFire"));
    EXPECT_TRUE(showing("TouchControls/Controls/LookArea"));
    t.seconds(3.1);
    EXPECT_EQ(text(), scenes::kTutorialTexts[0]);
    EXPECT_TRUE(showing("TouchControls/Controls/LookArea/LookAreaPointer"));
    ASSERT_TRUE(t.until([&] { return tap("BtnGotIt"); }, 60 * 5));

    // Walk: 4 s after the OK the joystick comes alive with its pointer and the marker.
    t.seconds(4.1);
    EXPECT_EQ(text(), scenes::kTutorialTexts[1]);
    EXPECT_TRUE(showing("TouchControls/Controls/Joystick/JoystickPointer"));
    EXPECT_TRUE(at("TouchControls/Controls/Joystick")->getComponent<platform::Image>()->enabled());
    GameObject* spot = t.world.find("FireSpot");
    ASSERT_TRUE(spot && spot->activeInHierarchy());

    // Fire at the board: the fire button shows and the board comes up.
    walkTo(spot->transform().position());
    EXPECT_EQ(text(), scenes::kTutorialTexts[2]);
    EXPECT_TRUE(showing("TouchControls/Controls/BtnFire"));
    EXPECT_TRUE(t.world.find("TargetBoard")->getComponent<platform::Animator>()->enabled());
    face(t.world.find("TargetBoard")->transform().position());
    t.press("Fire1");
    t.seconds(0.5);
    t.release("Fire1");

    // The demonstration enemy, shot, stops and goes; the weapon switch is shown.
    GameObject* demo = t.world.find("DemoEnemy");
    ASSERT_TRUE(demo);
    face(demo->transform().position());
    t.press("Fire1");
    t.seconds(0.5);
    t.release("Fire1");
    t.seconds(5.1);
    EXPECT_FALSE(demo->activeSelf());
    EXPECT_EQ(text(), scenes::kTutorialTexts[3]);
    EXPECT_TRUE(showing("TouchControls/Controls/BtnWeapons/SwitcherPointer"));

    // Switch weapons through the in-level store: equipping one completes the tutorial.
    ASSERT_TRUE(tap("BtnWeapons"));
    t.frames(2);
    ASSERT_TRUE(tap("Weapon0"));
    t.frames(2);
    EXPECT_EQ(text(), scenes::kTutorialTexts[4]);
    EXPECT_FALSE(t.world.find("Blocker"));
    EXPECT_TRUE(showing("TouchControls/Controls/BtnJump"));
    t.seconds(5.1);
    EXPECT_FALSE(t.world.findObjectOfType<levelplay::TutorialHandlerScript>());

    // The last fight won, the complete screen leads home.
    ASSERT_TRUE(t.until([&] { return parts.gm->totalInLevelEnemy > 0; }, 60 * 10));
    while (parts.gm->totalKilledEnemies < parts.gm->totalInLevelEnemy) {
        parts.gm->totalKilledEnemies += 1;
        parts.gm->SetEnemyCounter();
    }
    ASSERT_TRUE(t.until([&] { return tap("BtnHome"); }, 60 * 30));
    EXPECT_TRUE(t.until([&] { return t.world.activeSceneName() == words::kTitleMenuScene; }, 60 * 30));
}

}  // namespace
