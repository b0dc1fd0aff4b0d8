// The player's templates: what each copy carries, and that a copy runs without complaints.
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/core/Camera.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/testing/TestWorld.h"
#include "player/Ladder.h"
#include "player/PlayerDyingHandlerScript.h"
#include "player/camerarotate.h"
#include "player/playercontroller.h"
#include "player/playerrotate.h"
#include "player/raycastfire.h"
#include "player/weaponselector.h"
#include "scenes/PlayerTemplates.h"
#include "scenes/SceneCatalog.h"

namespace scenes {
namespace {

using platform::GameObject;
using platform::Quat;
using platform::Vec3;

// Copies the player's templates into a fresh world and checks the tags, layers, components and
// links each copy comes with. SetUp registers the catalogue first, since copy() instantiates by
// name from it. Most tests only inspect a copy, while the walking test builds a floor, feeds input
// frame by frame and then reads the position and the log.
class PlayerTemplates : public ::testing::Test {
protected:
    platform::testing::TestWorld t;
    void SetUp() override { registerAll(t.world); }
    // Dereferences the result at once, so the name must be a registered template. The rotation is
    // the identity, which leaves the copy unturned.
    GameObject& copy(const char* name, Vec3 at = Vec3(0.0f)) { return *t.world.instantiate(name, at, Quat(1, 0, 0, 0)); }
};

TEST_F(PlayerTemplates, TheCatalogueHoldsThePlayersTemplates) {
    for (const char* name : {kPlayerTemplate, kDeadPlayerTemplate, kTDMDeadPlayerTemplate, kLadderTemplate})
        EXPECT_TRUE(t.world.hasTemplate(name)) << name;
}

TEST_F(PlayerTemplates, ThePlayerCarriesItsMoverLookCameraAndReadOuts) {
    GameObject& p = copy(kPlayerTemplate);
    EXPECT_TRUE(p.compareTag("Player"));
    auto& physics = t.world.service<platform::Physics>();
    EXPECT_EQ(physics.layerName(p.layer()), "Player");
    auto* pc = p.getComponent<player::playercontroller>();
    ASSERT_NE(pc, nullptr);
    // Comparing addresses shows that the links lead to this copy's own components and not to those
    // of another object.
    EXPECT_EQ(pc->controller.get(), p.getComponent<platform::CharacterController>());
    EXPECT_EQ(pc->rotatescript.get(), p.getComponent<player::playerrotate>());
    EXPECT_EQ(pc->inventory.get(), p.getComponent<player::weaponselector>());
    ASSERT_TRUE(pc->mycamera);
    EXPECT_EQ(&pc->mycamera->getComponent<platform::Camera>()->gameObject(), pc->mycamera.get());
    EXPECT_EQ(t.world.mainCamera(), pc->mycamera->getComponent<platform::Camera>());
    EXPECT_NE(pc->mycamera->getComponent<player::camerarotate>(), nullptr);
    EXPECT_EQ(pc->recoilCamera.get(), pc->mycamera.get());
    // The mask must lack the bit of the player's own layer: were that bit 256, a mask of 255 would
    // pass and 511 would fail.
    EXPECT_EQ(pc->mask & platform::Physics::layerBit(p.layer()), 0) << "the stance check ignores the player";

    // The weapon and head animators must both know the same three parameters.
    for (auto* a : {pc->weaponanimator.get(), pc->headanimator.get()}) {
        ASSERT_NE(a, nullptr);
        for (const char* param : {"grounded", "speed", "jump"}) EXPECT_TRUE(a->hasParameter(param)) << param;
    }
    ASSERT_TRUE(pc->crossHairAnimator);
    EXPECT_TRUE(pc->crossHairAnimator->hasParameter("isWalk"));
    EXPECT_TRUE(pc->healthtext && pc->healthBar && pc->painflashtexture && pc->healthKitAmountText &&
                pc->syringeAmountText && pc->rFire && pc->myAudioSource && pc->myAudioSource2);
    EXPECT_GE(pc->hurtsounds.size(), 2u);
    // These fields hold template names, so each has to be found in the catalogue for a dead player
    // to be instantiated from it.
    EXPECT_TRUE(t.world.hasTemplate(pc->Deadplayer));
    EXPECT_TRUE(t.world.hasTemplate(pc->TDM_Deadplayer));
}

TEST_F(PlayerTemplates, APlayerCopyWalksJumpsAndLooksWithoutALogLine) {
    GameObject& floor = t.object("Floor");
    // The box is 1 high and centred at -0.5, which puts its top at y = 0, the height at which the
    // player is placed.
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<platform::BoxCollider>().setSize({50, 1, 50});
    GameObject& p = copy(kPlayerTemplate);
    t.axis("Vertical", 1.0f);
    t.press("Run1");
    for (int i = 0; i < 120; ++i) {
        t.input().addAxisDelta(platform::InputGroup::Touch, "Mouse X", 0.05f);
        // Jump stays up for passes 0 to 90 and is held for the last 29, so the run covers plain
        // walking first and jumping after.
        t.input().setButton(platform::InputGroup::CrossPlatform, "Jump", i > 90);
        t.frame();
    }
    // This is the straight distance from the origin, where the copy began. The look input turns
    // the player on the way, so the path walked can be longer than what is measured.
    EXPECT_GT(glm::length(p.transform().position()), 5.0f);
    // Anything logged above or beside Info counts as a complaint. ADD_FAILURE does not stop the
    // loop, so one run reports every such line.
    for (const auto& line : t.log().lines())
        if (line.level != platform::Log::Level::Info) ADD_FAILURE() << line.text;
}

TEST_F(PlayerTemplates, TheDeadPlayersAreTaggedAndTheSoloOneCarriesTheFailureSequence) {
    GameObject& solo = copy(kDeadPlayerTemplate);
    GameObject& match = copy(kTDMDeadPlayerTemplate);
    EXPECT_TRUE(solo.compareTag("DeadPlayer"));
    EXPECT_TRUE(match.compareTag("DeadPlayer"));
    EXPECT_NE(solo.getComponent<player::PlayerDyingHandlerScript>(), nullptr);
    EXPECT_EQ(match.getComponent<player::PlayerDyingHandlerScript>(), nullptr) << "a match goes on";
    // The failure sequence hangs on the events of the controller's first state. Comparing whole
    // vectors fixes their number and order as well as their names: the other UI is hidden before
    // the failure screen is triggered.
    const auto* fall = solo.getComponent<platform::Animator>()->controller();
    ASSERT_NE(fall, nullptr);
    std::vector<std::string> calls;
    for (const auto& e : fall->states[0].events) calls.push_back(e.function);
    EXPECT_EQ(calls, (std::vector<std::string>{"HideOtherUI", "TriggerMissionFailedScreen"}));
}

TEST_F(PlayerTemplates, TheLadderIsAClimbingTriggerOutOfTheWayOfRays) {
    // Placed away from the origin so that the last check can tell a world position from a local
    // one.
    GameObject& l = copy(kLadderTemplate, {3, 1, 0});
    auto* volume = l.getComponent<platform::BoxCollider>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->isTrigger());
    EXPECT_EQ(l.layer(), platform::Physics::kIgnoreRaycastLayer);
    auto* ladder = l.getComponent<player::Ladder>();
    ASSERT_NE(ladder, nullptr);
    // The length of the difference is near zero only if the direction is straight up and of unit
    // length.
    EXPECT_NEAR(glm::length(ladder->direction - Vec3(0, 1, 0)), 0.0f, 1e-5f);
    // The copy stands at y = 1, so a top at 5 lies 4 above it and has moved along with the copy.
    EXPECT_NEAR(ladder->ladderTop->transform().position().y, 5.0f, 1e-5f);
}

}  // namespace
}  // namespace scenes
