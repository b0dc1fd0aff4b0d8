// The character mover: walking, walls, sliding, steps, the grounded flag, jumps and ceilings.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/TestWorld.h"

using namespace platform;

namespace {

class CharacterControllerTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    static constexpr float kGravity = 20.0f;

    platform::testing::TestWorld t{1, kDt};
    Physics& physics = t.world.service<Physics>();
    GameObject* player = nullptr;
    CharacterController* cc = nullptr;
    float vy = 0.0f;  // the caller's vertical speed, as the player's movement keeps it

    void SetUp() override {
        box("floor", {0, -0.5f, 0}, {40, 1, 40});
        player = &t.object("player");
        cc = &player->addComponent<CharacterController>();
        cc->setCenter({0, 1, 0});  // feet at the object's position
        player->transform().setPosition({0, 0.5f, 0});
    }

    GameObject& box(const std::string& name, Vec3 pos, Vec3 size) {
        GameObject& o = t.object(name);
        o.transform().setPosition(pos);
        o.addComponent<BoxCollider>().setSize(size);
        return o;
    }
    Vec3 feet() const { return player->transform().position(); }

    // One frame of walking at `velocity` (horizontal, units per second) under the caller's gravity.
    void walk(Vec3 velocity, bool jump = false, float jumpSpeed = 6.0f) {
        if (cc->isGrounded()) vy = jump ? jumpSpeed : -1.0f;
        else vy -= kGravity * kDt;
        cc->move(Vec3(velocity.x, vy, velocity.z) * kDt);
        t.frame();
    }
    void walkFor(float seconds, Vec3 velocity) {
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) walk(velocity);
    }
    void settle() { walkFor(0.5f, Vec3(0.0f)); }
};

TEST_F(CharacterControllerTest, WalksOnTheFloorAndIsStoppedByAWall) {
    settle();
    ASSERT_TRUE(cc->isGrounded());
    EXPECT_NEAR(feet().y, cc->skinWidth, 0.01f);  // the capsule keeps its skin off the floor
    walkFor(1.0f, {4, 0, 0});
    EXPECT_NEAR(feet().x, 4.0f, 0.1f);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->velocity().x, 4.0f, 0.05f);

    box("wall", {7, 1.5f, 0}, {1, 3, 10});  // its face at x 6.5
    walkFor(2.0f, {4, 0, 0});
    EXPECT_LT(feet().x, 6.5f - cc->radius() + 1e-3f);
    EXPECT_GT(feet().x, 6.5f - cc->radius() - cc->skinWidth - 0.02f);
    EXPECT_NEAR(feet().z, 0.0f, 1e-3f);
    EXPECT_NEAR(cc->velocity().x, 0.0f, 0.05f);
    EXPECT_TRUE(cc->collisionFlags() & CollidedSides);
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(CharacterControllerTest, SlidesAlongAWallAndIntoACorner) {
    box("wall", {3, 1.5f, 0}, {1, 3, 20});       // face at x 2.5
    box("endWall", {0, 1.5f, 6}, {10, 3, 1});    // face at z 5.5
    settle();
    walkFor(1.0f, {4, 0, 4});  // diagonally into the first wall
    EXPECT_LT(feet().x, 2.0f + 1e-3f);
    EXPECT_GT(feet().z, 2.5f);  // kept going along it
    walkFor(3.0f, {4, 0, 4});
    EXPECT_NEAR(feet().x, 2.5f - 0.5f - cc->skinWidth, 0.03f);  // stuck in the corner
    EXPECT_NEAR(feet().z, 5.5f - 0.5f - cc->skinWidth, 0.03f);
}

TEST_F(CharacterControllerTest, ClimbsAStepNoHigherThanTheStepOffsetButNotAWall) {
    struct Case {
        float height;
        bool climbs;
    } cases[] = {{0.1f, true}, {0.25f, true}, {0.4f, false}, {0.6f, false}, {1.5f, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.height);
        GameObject& step = box("step", {4, k.height / 2, 0}, {4, k.height, 4});  // from x 2 to 6
        player->transform().setPosition({0, 0.1f, 0});
        vy = 0.0f;
        settle();
        walkFor(1.5f, {3, 0, 0});
        if (k.climbs) {
            EXPECT_GT(feet().x, 3.0f);
            EXPECT_NEAR(feet().y, k.height + cc->skinWidth, 0.02f);
            EXPECT_TRUE(cc->isGrounded());
        } else {
            EXPECT_LT(feet().x, 2.0f);
            EXPECT_LT(feet().y, 0.2f);
        }
        t.world.destroy(step);
    }
}

TEST_F(CharacterControllerTest, WalksUpAGentleRampButNotASteepOne) {
    GameObject& gentle = box("gentle", {4, 0, 0}, {6, 0.2f, 4});
    gentle.transform().setEulerAngles({0, 0, 20});   // rises towards +x
    GameObject& steep = box("steep", {-4, 0, 0}, {6, 0.2f, 4});
    steep.transform().setEulerAngles({0, 0, 60});    // rises towards -x
    settle();
    walkFor(2.0f, {3, 0, 0});
    // On the slope the capsule, grown by its skin, rests with its lower cap centre
    // (radius + skin) / cos(20°) above the surface below it.
    float tan20 = std::tan(glm::radians(20.0f));
    float surface = 0.1f / std::cos(glm::radians(20.0f)) + (feet().x - 4.0f) * tan20;
    EXPECT_GT(feet().x, 5.0f);
    EXPECT_NEAR(feet().y, surface + (0.5f + cc->skinWidth) / std::cos(glm::radians(20.0f)) - 0.5f, 0.03f);
    EXPECT_TRUE(cc->isGrounded());
    // A long stride in one move goes up the slope too.
    player->transform().setPosition({2.5f, 0.1f, 0});
    settle();
    cc->move({2.5f, -0.05f, 0});
    EXPECT_GT(feet().x, 4.75f);  // (sliding up the slope takes a little of the stride)
    EXPECT_GT(feet().y, 0.4f);
    player->transform().setPosition({0, 0.1f, 0});
    settle();
    walkFor(1.5f, {-3, 0, 0});
    EXPECT_LT(feet().y, 0.5f);
}

TEST_F(CharacterControllerTest, GroundedOnlyAfterAMoveThatTouchedTheGround) {
    EXPECT_FALSE(cc->isGrounded());
    player->transform().setPosition({0, 3, 0});
    walk({0, 0, 0});
    EXPECT_FALSE(cc->isGrounded());
    walkFor(1.0f, {0, 0, 0});
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_TRUE(cc->collisionFlags() & CollidedBelow);
    // Off a ledge: a platform ends at x 2.
    box("ledge", {0, 1, 0}, {4, 2, 4});
    player->transform().setPosition({0, 2.2f, 0});
    settle();
    ASSERT_TRUE(cc->isGrounded());
    for (int i = 0; i < 120 && cc->isGrounded(); ++i) walk({3, 0, 0});
    EXPECT_FALSE(cc->isGrounded());
    EXPECT_GT(feet().x, 2.0f);
    EXPECT_GT(feet().y, 1.5f);
    EXPECT_EQ(cc->move(Vec3(0.0f)), CollidedNone);  // a move of nothing touches nothing
    EXPECT_FALSE(cc->isGrounded());
}

TEST_F(CharacterControllerTest, JumpsUpAndLandsByTheCallersGravity) {
    settle();
    float ground = feet().y;
    walk({0, 0, 0}, true, 6.0f);
    EXPECT_FALSE(cc->isGrounded());
    float top = ground;
    int frames = 0;
    while (!cc->isGrounded() && frames < 200) {
        walk({2, 0, 0});
        top = std::max(top, feet().y);
        ++frames;
    }
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(top - ground, 6.0f * 6.0f / (2 * kGravity), 0.1f);     // v² / 2g
    EXPECT_NEAR(frames * kDt, 2 * 6.0f / kGravity, 0.05f);             // 2v / g in the air
    EXPECT_NEAR(feet().y, ground, 0.01f);
    EXPECT_GT(feet().x, 1.0f);
}

TEST_F(CharacterControllerTest, DoesNotPassThroughALowCeiling) {
    box("ceiling", {0, 2.6f, 0}, {6, 0.2f, 6});  // underside at 2.5
    settle();
    walk({0, 0, 0}, true, 12.0f);  // a jump that would go 3.6 up
    int above = 0;
    for (int i = 0; i < 120; ++i) {
        walk({0, 0, 0});
        EXPECT_LT(feet().y + cc->height(), 2.5f + 1e-3f);
        if (cc->collisionFlags() & CollidedAbove) ++above;
    }
    EXPECT_GE(above, 1);
    EXPECT_TRUE(cc->isGrounded());
    // One big move upwards stops at the ceiling as well.
    cc->move({0, 10, 0});
    EXPECT_LT(feet().y + cc->height(), 2.5f + 1e-3f);
    EXPECT_TRUE(cc->collisionFlags() & CollidedAbove);
    // A gap lower than the capsule cannot be walked into.
    box("lowGap", {6, 1.6f, 0}, {4, 0.4f, 4});  // underside at 1.4, starts at x 4
    player->transform().setPosition({0, 0.1f, 0});
    settle();
    walkFor(3.0f, {3, 0, 0});
    EXPECT_LT(feet().x, 4.0f - 0.2f);
}

TEST_F(CharacterControllerTest, PushedOutOfWhatMovesIntoIt) {
    settle();
    GameObject& crate = box("crate", {0.9f, 1, 0}, {1, 2, 1});  // overlaps the capsule by 0.1
    walk({0, 0, 0});
    EXPECT_LT(feet().x, -0.09f);
    EXPECT_TRUE(cc->isGrounded());
    t.world.destroy(crate);
}

TEST_F(CharacterControllerTest, IgnoresItsOwnCollidersAndIgnoredLayers) {
    GameObject& weapon = t.object("weapon", player);
    weapon.transform().setLocalPosition({0.6f, 1.2f, 0});
    weapon.addComponent<BoxCollider>().setSize({1, 0.2f, 0.2f});
    GameObject& glass = box("glass", {2, 1, 0}, {0.2f, 2, 4});
    glass.setLayer(5);
    physics.ignoreLayerCollision(0, 5);
    settle();
    walkFor(1.0f, {3, 0, 0});
    EXPECT_GT(feet().x, 2.5f);
}

TEST_F(CharacterControllerTest, CrouchingChangesTheCapsule) {
    settle();
    cc->setHeight(1.0f);
    cc->setCenter({0, 0.5f, 0});
    RaycastHit hit;
    EXPECT_FALSE(physics.raycast({0, 1.5f, -5}, {0, 0, 1}, 10.0f, Physics::kAllLayers, hit));
    ASSERT_TRUE(physics.raycast({0, 0.9f, -5}, {0, 0, 1}, 10.0f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, cc);
    EXPECT_NEAR(cc->bounds().max().y, feet().y + 1.0f, 1e-3f);
}

TEST_F(CharacterControllerTest, AMoverOutOfTheWorldSaysHowToFixIt) {
    player->setActive(false);
    EXPECT_EQ(cc->move({1, 0, 0}), CollidedNone);
    EXPECT_TRUE(t.log().contains("activate its object and enable the controller"));
}

}  // namespace
