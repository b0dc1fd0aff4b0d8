// The player's death in the solo-style modes: the dead player left behind, its death sound, the
// HUD going and the failure screen, or in survival the rank sequence deciding the ending.
#include <gtest/gtest.h>

#include "../levelplay/LevelFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/core/MathUtil.h"
#include "player/PlayerDyingHandlerScript.h"
#include "player/playercontroller.h"
#include "scenes/PlayerTemplates.h"

namespace player::testing {
namespace {

using levelplay::UIManagerScript;
using platform::GameObject;
using platform::Vec3;

// Puts the template player on a floor in a loaded level, brings its hit points to zero and follows
// the dead player that replaces it. From then on the tests only let time pass: the dead player's
// animation hides the HUD and leads to the failure screen, or in survival to a rank that picks the
// ending. Screen 1 is victory and screen 2 is failure.
class PlayerDeath : public levelplay::testing::LevelFixture {
protected:
    platform::Ref<GameObject> player;
    playercontroller* pc = nullptr;

    void SetUp() override {
        LevelFixture::SetUp();
        scenes::registerPlayerTemplates(t.world);
        director->playerDeadSound = clips.add("playerDead", 2.0f);
    }
    // The player of the template, in the level now loaded.
    void enter() {
        GameObject& floor = t.object("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<platform::BoxCollider>().setSize({100, 1, 100});
        player = t.world.instantiate(scenes::kPlayerTemplate, {3, 0, 3}, platform::math::quatFromEuler({0, 90, 0}));
        pc = player->getComponent<playercontroller>();
        t.seconds(1.0);
    }
    // Instantiated copies carry the template's name with "(Clone)" added; the result is null while
    // nobody has died.
    GameObject* deadPlayer() { return t.world.find(std::string(scenes::kDeadPlayerTemplate) + "(Clone)"); }
};

TEST_F(PlayerDeath, ASoloDeathLeavesTheDeadPlayerWhichOpensTheFailureScreen) {
    play(0, 0);
    enter();
    pc->Damage(5000.0f);
    EXPECT_TRUE(player) << "the death comes at the next frame's check";
    t.frame();
    EXPECT_TRUE(t.log().contains("Solo Die!"));
    // The Ref turns false once its object is destroyed, so it can be tested after the death where
    // a plain pointer, such as pc, must not be used.
    EXPECT_FALSE(player);
    GameObject* dead = deadPlayer();
    ASSERT_NE(dead, nullptr);
    EXPECT_TRUE(dead->compareTag("DeadPlayer"));
    EXPECT_NEAR(glm::length(dead->transform().position() - Vec3(3, 0, 3)), 0.0f, 0.2f);
    EXPECT_NEAR(dead->transform().eulerAngles().y, 90.0f, 0.5f);
    EXPECT_EQ(dead->getComponent<PlayerDyingHandlerScript>()->UIM.get(), &ui());
    EXPECT_EQ(played("playerDead"), 1);

    GameObject* hud = ui().otherUI[0].get();
    ASSERT_TRUE(hud->activeSelf());
    t.seconds(0.6);
    EXPECT_FALSE(hud->activeSelf()) << "the fall's animation hides the HUD";
    EXPECT_FALSE(screenOpen(2));
    // With the 0.6 s above this is 2.7 s after the death, so the failure screen opens between
    // those two checks.
    t.seconds(2.1);
    EXPECT_TRUE(screenOpen(2));
    EXPECT_FALSE(screenOpen(1));
}

TEST_F(PlayerDeath, InSurvivalAPoorRankEndsInTheFailureScreen) {
    startSurvival(1);
    enter();
    // Writing the field skips Damage; the check on the next frame looks only at the hit points, so
    // the death follows all the same.
    pc->hitpoints = 0.0f;
    t.frame();
    ASSERT_NE(deadPlayer(), nullptr);
    t.seconds(2.6 + 2.0 + 1.6);
    EXPECT_TRUE(L.ui->rankScreen->activeSelf());
    EXPECT_EQ(L.rankLevel->text, "40") << "39 enemies to go";
    EXPECT_FALSE(screenOpen(2));
    t.seconds(1.1);
    EXPECT_TRUE(screenOpen(2));
}

TEST_F(PlayerDeath, InSurvivalAGoodRankEndsInVictory) {
    startSurvival(1);
    enter();
    // Thirty kills lift the rank from the 40 of the test above to 40 - 30 = 10.
    kill(30);
    pc->hitpoints = 0.0f;
    t.frame();
    t.seconds(2.6 + 2.0 + 1.6);
    EXPECT_EQ(L.rankLevel->text, "10");
    t.seconds(1.0 + 1.0 + 4.6);
    EXPECT_TRUE(screenOpen(1));
    EXPECT_FALSE(screenOpen(2));
}

TEST_F(PlayerDeath, WithoutAScreensManagerTheDeadPlayerSkipsItsSteps) {
    play(0, 0);
    enter();
    // The manager must be gone before the dead player is created, or its UIM would be found and
    // the steps would run.
    t.world.destroy(ui().gameObject());
    t.frame();
    GameObject* dead = t.world.instantiate(scenes::kDeadPlayerTemplate, Vec3(0.0f), platform::Quat(1, 0, 0, 0));
    auto* handler = dead->getComponent<PlayerDyingHandlerScript>();
    EXPECT_FALSE(handler->UIM);
    handler->HideOtherUI();
    handler->TriggerMissionFailedScreen();
    t.seconds(3.0);  // and again from its animation, without a crash
    EXPECT_FALSE(t.log().contains("Solo Die!"));
}

}  // namespace
}  // namespace player::testing
