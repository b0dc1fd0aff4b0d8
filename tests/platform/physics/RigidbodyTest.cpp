// Rigid bodies: gravity, resting, forces in each mode, explosions, kinematic bodies, bodies made of
// several colliders, and runs that repeat exactly.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/testing/TestWorld.h"

using namespace platform;

namespace {

// Checks rigid bodies by building small scenes, letting simulated time pass and comparing poses,
// velocities and ray hits with values worked out by hand. The fixture owns one world whose frame
// equals one 0.02 s physics step, so t.seconds(1.0) stands for 50 steps, and its helpers put down
// a static floor and unit boxes with a body. Tests set a body up, advance the world, and only then
// read results that need a step; where a value is read with no frame in between, that immediacy is
// part of what is checked. The collision counter serves the compound-body test, and the
// repeatability test builds worlds of its own.
class CollisionCount : public Behaviour {
public:
    int count = 0;

private:
    void onCollisionEnter(const Collision& c) override {
        // Only contacts with an object of exactly this name count, so a scene that uses the
        // counter has to get its ground from the fixture's floor() or name it the same.
        if (c.gameObject->name() == "floor") ++count;
    }
};

class RigidbodyTest : public ::testing::Test {
protected:
    // Expected values below use 0.02 s as the step length, so changing it changes the numbers in
    // the force, drag and kinematic tests.
    platform::testing::TestWorld t{1, 0.02};  // one physics step per frame
    Physics& physics = t.world.service<Physics>();

    GameObject& floor() {
        GameObject& o = t.object("floor");
        // The box is 1 thick, so a centre at -0.5 puts its top face at y = 0. A unit crate at rest
        // therefore has its centre at 0.5.
        o.transform().setPosition({0, -0.5f, 0});
        o.addComponent<BoxCollider>().setSize({40, 1, 40});
        return o;
    }
    // The body starts with gravity on and is not kinematic; tests that need it to hang still
    // switch gravity off before the first frame. The name matters only where several bodies share
    // a scene.
    Rigidbody& crate(Vec3 pos, float mass = 1.0f, const std::string& name = "crate") {
        GameObject& o = t.object(name);
        o.transform().setPosition(pos);
        o.addComponent<BoxCollider>();
        auto& rb = o.addComponent<Rigidbody>();
        rb.setMass(mass);
        return rb;
    }
};

TEST_F(RigidbodyTest, FallsUnderGravityAndWritesItsPoseBack) {
    Rigidbody& rb = crate({0, 10, 0});
    t.seconds(1.0);
    // The tolerance leaves room for stepwise integration: the exact fall is 4.905 m, while 50
    // steps that update velocity before position give 9.81 * 0.0004 * 1275 = 5.003 m.
    EXPECT_NEAR(rb.transform().position().y, 10.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(rb.velocity().y, -9.81f, 0.05f);
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast({0, 20, 0}, {0, -1, 0}, 100.0f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.rigidbody, &rb);
    // The ray comes from above and meets the top face, half a unit over the centre. This shows
    // that the pose written to the transform and the one used by queries agree.
    EXPECT_NEAR(hit.point.y, rb.transform().position().y + 0.5f, 1e-3f);
}

TEST_F(RigidbodyTest, ComesToRestOnTheFloorAndSleeps) {
    floor();
    Rigidbody& rb = crate({0, 3, 0});
    t.seconds(3.0);
    EXPECT_NEAR(rb.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(rb.velocity()), 0.0f, 0.05f);
    // A w near 1 or -1 means almost no rotation, so the crate landed flat. The absolute value is
    // taken because q and -q are the same rotation.
    EXPECT_GT(std::abs(rb.transform().rotation().w), 0.999f);
    EXPECT_TRUE(t.until([&] { return rb.isSleeping(); }, 300));
    rb.addForce({0, 600, 0});  // a push wakes it
    // Read before any frame has run, so the waking has to happen in the addForce call itself.
    EXPECT_FALSE(rb.isSleeping());
    t.frame();
    EXPECT_GT(rb.transform().position().y, 0.5f);
}

TEST_F(RigidbodyTest, ABodyAsleepOnAColliderFallsWhenTheColliderGoes) {
    // Both ways of removing the support run the same scene, and each pass destroys its objects at
    // the end so that the second shelf and crate start alone.
    for (bool moveIt : {false, true}) {
        SCOPED_TRACE(moveIt ? "moved away" : "switched off");
        GameObject& shelf = t.object("shelf");
        shelf.transform().setPosition({0, 2, 0});
        shelf.addComponent<BoxCollider>().setSize({4, 0.2f, 4});
        Rigidbody& rb = crate({0, 3, 0});
        // The crate must really be asleep first; a body still awake would fall anyway and prove
        // nothing about being woken by the change.
        ASSERT_TRUE(t.until([&] { return rb.isSleeping(); }, 400));
        if (moveIt)
            shelf.transform().setPosition({10, 2, 0});
        else
            shelf.setActive(false);
        t.seconds(0.5);
        // The shelf's top is at 2.1, so the crate slept at about 2.6. Half a second of free fall
        // is roughly 1.2 m, which brings it to about 1.4; had it stayed asleep it would still be
        // at 2.6.
        EXPECT_LT(rb.transform().position().y, 1.5f);
        t.world.destroy(shelf);
        t.world.destroy(rb.gameObject());
    }
}

TEST_F(RigidbodyTest, ForceModes) {
    struct Case {
        ForceMode mode;
        // Mass divides only Force and Impulse, and step length scales only Force and Acceleration.
        // The four cases give 0.1, 0.2, 5 and 10 m/s, all different, so no mode can pass for
        // another.
        float dv;  // of a 2 kg body pushed by 10 along x
    } cases[] = {{ForceMode::Force, 10.0f / 2 * 0.02f},
                 {ForceMode::Acceleration, 10.0f * 0.02f},
                 {ForceMode::Impulse, 10.0f / 2},
                 {ForceMode::VelocityChange, 10.0f}};
    for (const Case& k : cases) {
        Rigidbody& rb = crate({0, 0, 0}, 2.0f);
        rb.setUseGravity(false);
        rb.addForce({10, 0, 0}, k.mode);
        t.frame();
        EXPECT_NEAR(rb.velocity().x, k.dv, 1e-4f) << static_cast<int>(k.mode);
        t.frame();  // a force lasts one step; the others are done
        EXPECT_NEAR(rb.velocity().x, k.dv, 1e-4f) << static_cast<int>(k.mode);
        // The next case puts its crate at the same spot, so this one has to go first or the two
        // would overlap.
        t.world.destroy(rb.gameObject());
    }
}

TEST_F(RigidbodyTest, RelativeForcesTorquesAndFrozenAxes) {
    Rigidbody& rb = crate({0, 0, 0});
    rb.setUseGravity(false);
    rb.transform().setEulerAngles({0, 90, 0});  // its forward is world +x
    rb.addRelativeForce({0, 0, 1}, ForceMode::VelocityChange);
    // No frame has run yet: a velocity change shows in the getter at once, as does the torque
    // below.
    EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-4f);
    rb.addTorque({0, 2, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb.angularVelocity().y, 2.0f, 1e-3f);
    // The lever arm is +x and the push is +z, so the torque (1,0,0) x (0,0,1) points along -y,
    // against the spin of 2 already there.
    rb.addForceAtPosition({0, 0, 1}, rb.worldCenterOfMass() + Vec3(1, 0, 0), ForceMode::Impulse);
    EXPECT_LT(rb.angularVelocity().y, 2.0f);  // a push off centre turns it

    Rigidbody& pinned = crate({5, 5, 0}, 1.0f, "pinned");
    // Gravity stays on for this body, so the frozen Y axis is what holds it at 5; without it half
    // a second would drop it by more than a metre.
    pinned.setConstraints(FreezePositionY | FreezeRotation);
    pinned.addTorque({5, 5, 5}, ForceMode::Impulse);
    t.seconds(0.5);
    EXPECT_NEAR(pinned.transform().position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(glm::length(pinned.angularVelocity()), 0.0f, 1e-4f);
}

TEST_F(RigidbodyTest, DragSlowsItDown) {
    Rigidbody& rb = crate({0, 0, 0});
    rb.setUseGravity(false);
    rb.setDrag(1.0f);
    rb.setVelocity({10, 0, 0});
    t.seconds(1.0);
    // Each step keeps 1 - drag * dt = 0.98 of the speed, so after 50 steps 10 m/s has become about
    // 3.64.
    EXPECT_NEAR(rb.velocity().x, 10.0f * std::pow(1.0f - 0.02f, 50.0f), 0.05f);
    EXPECT_NEAR(rb.transform().position().y, 0.0f, 1e-5f);
}

TEST_F(RigidbodyTest, AnExplosionPushesAwayAndFallsOffWithDistance) {
    Rigidbody& nearBody = crate({2, 0, 0}, 2.0f, "near");  // nearest face 1.5 from the blast
    // Its nearest face is 8.5 from the blast, beyond the radius of 5, so it must get no push at
    // all.
    Rigidbody& farBody = crate({0, 0, 9}, 1.0f, "far");
    Rigidbody& above = crate({0, 0, -3}, 1.0f, "lifted");
    for (Rigidbody* rb : {&nearBody, &farBody, &above}) rb->setUseGravity(false);
    Vec3 blast(0, 0, 0);
    nearBody.addExplosionForce(10.0f, blast, 5.0f, 0.0f, ForceMode::Impulse);
    farBody.addExplosionForce(10.0f, blast, 5.0f, 0.0f, ForceMode::Impulse);
    above.addExplosionForce(10.0f, blast, 5.0f, 3.0f, ForceMode::Impulse);
    // Strength falls off linearly with the distance to the collider's surface, not to its centre:
    // 10 * (1 - 0.3) = 7, divided by the 2 kg mass gives 3.5 m/s.
    EXPECT_NEAR(nearBody.velocity().x, 10.0f * (1.0f - 1.5f / 5.0f) / 2.0f, 1e-3f);
    EXPECT_NEAR(nearBody.velocity().y, 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(farBody.velocity()), 0.0f, 1e-6f);  // out of reach
    EXPECT_LT(above.velocity().z, 0.0f);
    EXPECT_GT(above.velocity().y, 0.0f);  // the upward modifier lifts
    t.seconds(0.5);
    EXPECT_GT(nearBody.transform().position().x, 2.5f);

    // The usual use: everything in reach of the blast, found with a sphere overlap.
    floor();
    Rigidbody& barrel = crate({1, 0.5f, 1}, 1.0f, "barrel");
    t.seconds(0.5);
    // The overlap returns colliders, so the loop runs once for each collider and not once for each
    // body. The floor is in reach too but has no body, hence the null check.
    for (Collider* c : physics.overlapSphere({0, 0.2f, 0}, 5.0f))
        if (Rigidbody* rb = c->attachedRigidbody()) rb->addExplosionForce(200.0f, {0, 0.2f, 0}, 5.0f, 3.0f);
    // No mode was passed here, and the velocity is read only after a step has applied the push.
    t.frame();
    EXPECT_GT(barrel.velocity().x, 0.05f);
    EXPECT_GT(barrel.velocity().y, 1.0f);
    EXPECT_GT(barrel.velocity().z, 0.05f);
}

TEST_F(RigidbodyTest, AKinematicBodyFollowsItsTransformAndPushesOthers) {
    floor();
    Rigidbody& block = crate({0, 0.5f, 0}, 1.0f, "block");
    block.setKinematic(true);
    Rigidbody& box = crate({2, 0.5f, 0}, 1.0f, "box");
    t.seconds(0.5);
    EXPECT_NEAR(block.transform().position().y, 0.5f, 1e-5f);  // no gravity for it
    block.addForce({0, 1000, 0}, ForceMode::VelocityChange);   // nor forces
    // The box has to be asleep before the block moves, otherwise the final check would not show
    // that a kinematic body wakes what it runs into.
    ASSERT_TRUE(t.until([&] { return box.isSleeping(); }, 300));
    EXPECT_NEAR(glm::length(block.velocity()), 0.0f, 1e-5f);
    for (int i = 0; i < 50; ++i) {
        block.transform().setPosition({i * 0.06f, 0.5f, 0});
        // The first pass sets x to 0, where the block already stands, so there is no move and no
        // velocity to check until i is 1.
        t.frame();
        // Its velocity is its move over the step: 0.06 m in 0.02 s.
        if (i > 0) {
            ASSERT_NEAR(block.velocity().x, 3.0f, 1e-3f) << "frame " << i;
        }
    }
    EXPECT_NEAR(block.transform().position().x, 49 * 0.06f, 1e-5f);
    // The block ends at 2.94 with its front face at 3.44, so a box that was pushed ahead of it
    // lies well past 3; one left asleep would still be at 2.
    EXPECT_GT(box.transform().position().x, 3.0f);  // woken and shoved along
    EXPECT_TRUE(physics.linecast({49 * 0.06f, 5, 0}, {49 * 0.06f, 0, 0}));
    // Standing still again, it is at rest from the next step on.
    t.frame();
    EXPECT_NEAR(glm::length(block.velocity()), 0.0f, 1e-5f);
    t.frames(3);
    EXPECT_NEAR(glm::length(block.velocity()), 0.0f, 1e-5f);
}

TEST_F(RigidbodyTest, ATeleportedBodyGoesOnFromItsNewPlace) {
    Rigidbody& rb = crate({0, 10, 0});
    t.seconds(0.5);
    rb.transform().setPosition({20, 10, 0});
    // Asked before the next frame: queries have to see a moved transform at once and not wait for
    // a step.
    EXPECT_TRUE(physics.linecast({20, 20, 0}, {20, 0, 0}));
    t.frame();
    EXPECT_NEAR(rb.transform().position().x, 20.0f, 1e-4f);
    // Half a second of falling gives about -4.9 m/s. Setting the position changes the place only,
    // so that speed must survive the jump.
    EXPECT_LT(rb.velocity().y, -4.0f);  // still falling
}

TEST_F(RigidbodyTest, ABodyMadeOfChildCollidersMovesThemAllAndRestsOnThem) {
    floor();
    GameObject& table = t.object("table");
    table.transform().setPosition({0, 3, 0});
    // The body is added while no collider exists yet; the legs and the top made afterwards as
    // children must still find it and join it.
    auto& rb = table.addComponent<Rigidbody>();
    auto& tableHits = table.addComponent<CollisionCount>();
    std::vector<CollisionCount*> legHits;
    for (float x : {-1.0f, 1.0f}) {
        GameObject& leg = t.object(x < 0 ? "left" : "right", &table);
        leg.transform().setLocalPosition({x, 0, 0});
        leg.addComponent<BoxCollider>().setSize({0.2f, 1, 0.6f});
        legHits.push_back(&leg.addComponent<CollisionCount>());
    }
    GameObject& top = t.object("top", &table);
    top.transform().setLocalPosition({0, 0.6f, 0});
    auto& topCollider = top.addComponent<BoxCollider>();
    topCollider.setSize({2.4f, 0.2f, 0.6f});
    EXPECT_EQ(topCollider.attachedRigidbody(), &rb);
    // Each leg has volume 0.2 * 1 * 0.6 = 0.12 and sits at height 0, the top has 2.4 * 0.2 * 0.6 =
    // 0.288 at height 0.6. The centre is therefore about 0.327 above the table's origin.
    EXPECT_NEAR(rb.worldCenterOfMass().y, 3.0f + 0.6f * 0.288f / (0.288f + 0.24f), 1e-3f);  // weighed by volume
    t.seconds(3.0);
    EXPECT_NEAR(table.transform().position().y, 0.5f, 0.03f);
    EXPECT_GT(std::abs(table.transform().rotation().w), 0.999f);  // stands on both legs
    EXPECT_EQ(legHits[0]->count, 1);
    EXPECT_EQ(legHits[1]->count, 1);
    // A contact is reported to the object of the touching collider and also to the object that
    // carries the body, so the root sees both landings while each leg sees its own.
    EXPECT_EQ(tableHits.count, 2);  // once for each leg that landed
    EXPECT_EQ(top.addComponent<CollisionCount>().count, 0);
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast({0, 5, 0}, {0, -1, 0}, 10.0f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, &topCollider);
    EXPECT_EQ(hit.rigidbody, &rb);
    // The hit's transform is that of the body, not of the collider that was struck; code that
    // wants the part itself has to go through hit.collider.
    EXPECT_EQ(hit.transform(), &table.transform());
}

TEST_F(RigidbodyTest, BuiltInAnyComponentOrderInsideABuild) {
    // Templates add components in whatever order their builder likes; the hooks run at the end.
    floor();
    Rigidbody* first = nullptr;
    Rigidbody* second = nullptr;
    t.build([&] {
        GameObject& a = t.object("colliderFirst");
        a.transform().setPosition({-2, 2, 0});
        a.addComponent<SphereCollider>().setRadius(0.25f);
        first = &a.addComponent<Rigidbody>();
        // The mass is set while the hooks are still pending, so it must be kept until the body is
        // really made.
        first->setMass(5.0f);
        GameObject& b = t.object("bodyFirst");
        b.transform().setPosition({2, 2, 0});
        second = &b.addComponent<Rigidbody>();
        b.addComponent<SphereCollider>().setRadius(0.25f);
    });
    // The static floor counts as well: one floor and two spheres, present as soon as the build
    // ends and before any frame.
    EXPECT_EQ(physics.bodyCount(), 3);
    t.seconds(2.0);
    EXPECT_NEAR(first->transform().position().y, 0.25f, 0.02f);
    EXPECT_NEAR(second->transform().position().y, 0.25f, 0.02f);
}

TEST_F(RigidbodyTest, ARagdollOfNestedBodiesFallsWhenItStopsBeingKinematic) {
    // A soldier's bones: each carries a body of its own, the child under the parent.
    floor();
    GameObject& hips = t.object("hips");
    hips.transform().setPosition({0, 3, 0});
    hips.addComponent<BoxCollider>();
    auto& hipsBody = hips.addComponent<Rigidbody>();
    hipsBody.setKinematic(true);
    GameObject& chest = t.object("chest", &hips);
    chest.transform().setLocalPosition({3, 1, 0});
    auto& chestCollider = chest.addComponent<BoxCollider>();
    auto& chestBody = chest.addComponent<Rigidbody>();
    chestBody.setKinematic(true);
    // The nearest body up the hierarchy owns a collider, so the chest's box belongs to the chest
    // and not to the hips.
    EXPECT_EQ(chestCollider.attachedRigidbody(), &chestBody);
    // The gun in his hand: a body without a collider, which neither touches nor is hit, and is no
    // object of the physics world until it is let go.
    GameObject& gun = t.object("gun", &chest);
    gun.transform().setLocalPosition({0.5f, 0, 0});
    auto& gunBody = gun.addComponent<Rigidbody>();
    gunBody.setKinematic(true);
    t.seconds(0.5);
    EXPECT_EQ(physics.bodyCount(), 3);  // the floor, the hips and the chest
    EXPECT_NEAR(chest.transform().position().y, 4.0f, 1e-5f);
    hips.transform().setPosition({0, 4, 0});  // the animation carries both
    t.frame();
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast({3, 10, 0}, {0, -1, 0}, 20.0f, Physics::kAllLayers, hit));
    // The chest hangs 1 above the hips, so raising these to 4 puts its centre at 5 and its top
    // face at 5.5.
    EXPECT_NEAR(hit.point.y, 5.5f, 1e-3f);

    hipsBody.setKinematic(false);
    chestBody.setKinematic(false);
    gunBody.setKinematic(false);
    t.frame();
    // Letting go of the gun adds it as the fourth body, although it still has no collider.
    EXPECT_EQ(physics.bodyCount(), 4);
    t.seconds(2.5);
    EXPECT_LT(gun.transform().position().y, -10.0f);  // nothing to land on with
    EXPECT_NEAR(hips.transform().position().y, 0.5f, 0.03f);
    // The chest is still a child of the hips, yet each body falls on its own. If the parent's fall
    // were added to the child's, the chest would not end at the same resting height with its x
    // still at 3.
    EXPECT_NEAR(chest.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(chest.transform().position().x, 3.0f, 0.05f);
    ASSERT_TRUE(physics.raycast({3, 10, 0}, {0, -1, 0}, 20.0f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, &chestCollider);
    EXPECT_NEAR(hit.point.y, 1.0f, 0.03f);
}

TEST_F(RigidbodyTest, WithoutItsBodyAColliderStaysWhereItWas) {
    // A bomb that sticks to a wall loses its rigid body and keeps its collider.
    Rigidbody& rb = crate({0, 5, 0});
    t.seconds(0.5);
    float y = rb.transform().position().y;
    // The object is fetched while the body still exists, because only the component is destroyed
    // and the reference to it is of no use afterwards.
    GameObject& bomb = rb.gameObject();
    t.world.destroy(rb);
    t.frame();
    EXPECT_EQ(bomb.getComponent<Rigidbody>(), nullptr);
    t.seconds(0.5);
    // Exact equality with the height noted before the removal: the collider may not fall even one
    // step further.
    EXPECT_FLOAT_EQ(bomb.transform().position().y, y);
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast({0, 10, 0}, {0, -1, 0}, 20.0f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.point.y, y + 0.5f, 1e-3f);
}

TEST_F(RigidbodyTest, AColliderPutUnderABodyMovesWithItAndLeavesWithIt) {
    // A bomb stuck to a crate: its collider becomes part of the crate, and taken off it stays put.
    floor();
    Rigidbody& crateBody = crate({0, 3, 0});
    GameObject& bomb = t.object("bomb");
    bomb.transform().setPosition({0, 3.6f, 0});
    auto& bombCollider = bomb.addComponent<SphereCollider>();
    bombCollider.setRadius(0.1f);
    t.frame();
    EXPECT_EQ(bombCollider.attachedRigidbody(), nullptr);
    bomb.transform().setParent(&crateBody.transform());
    t.seconds(2.0);
    EXPECT_EQ(bombCollider.attachedRigidbody(), &crateBody);
    // The bomb touches the crate's top face when it is attached. If the two still collided after
    // that, the contact would push the crate away.
    EXPECT_NEAR(crateBody.transform().position().y, 0.5f, 0.02f);  // fell and landed, not shoved
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast({0, 5, 0}, {0, -1, 0}, 10.0f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, &bombCollider);
    EXPECT_EQ(hit.rigidbody, &crateBody);
    // Attaching kept the bomb's place in the world, about 0.6 above the crate's centre, so its top
    // ends at 0.5 + 0.6 + 0.1 = 1.2.
    EXPECT_NEAR(hit.point.y, 1.2f, 0.02f);

    bomb.transform().setParent(nullptr);
    // Moving the crate aside shows the split: the ray at x = 0 can only find the bomb there if it
    // did not travel along.
    crateBody.transform().setPosition({5, 0.5f, 0});
    t.frame();
    EXPECT_EQ(bombCollider.attachedRigidbody(), nullptr);
    ASSERT_TRUE(physics.raycast({0, 5, 0}, {0, -1, 0}, 10.0f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, &bombCollider);
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(RigidbodyTest, IgnoredLayersFallThroughEachOther) {
    floor();
    Rigidbody& ghost = crate({0, 2, 0});
    ghost.gameObject().setLayer(8);
    physics.ignoreLayerCollision(0, 8);
    t.seconds(1.5);
    EXPECT_LT(ghost.transform().position().y, -1.0f);
}

TEST_F(RigidbodyTest, SettingsOutOfRangeAreRefused) {
    Rigidbody& rb = crate({0, 0, 0}, 3.0f);
    rb.setMass(0.0f);
    // A refused value leaves the earlier mass in place instead of clamping it, and the refusal is
    // written to the log.
    EXPECT_FLOAT_EQ(rb.mass(), 3.0f);
    EXPECT_TRUE(t.log().contains("must be above 0"));
}

TEST_F(RigidbodyTest, TheSameSceneRunsTheSameWay) {
    auto run = [](uint64_t seed) {
        platform::testing::TestWorld w(seed, 0.02);
        GameObject& f = w.object("floor");
        f.transform().setPosition({0, -0.5f, 0});
        f.addComponent<BoxCollider>().setSize({40, 1, 40});
        std::vector<Transform*> bodies;
        for (int i = 0; i < 12; ++i) {
            GameObject& o = w.object("b" + std::to_string(i));
            // The columns are closer together than the bodies are wide and each body starts 1.1
            // higher than the one before, so they tumble onto each other. That exercises contact
            // order, where runs would differ first.
            o.transform().setPosition({(i % 3) * 0.4f, 1.0f + i * 1.1f, (i % 2) * 0.3f});
            o.transform().setEulerAngles({i * 7.0f, i * 13.0f, 0});
            if (i % 2) o.addComponent<SphereCollider>(); else o.addComponent<BoxCollider>();
            o.addComponent<Rigidbody>();
            bodies.push_back(&o.transform());
        }
        w.seconds(4.0);
        std::vector<float> out;
        for (Transform* b : bodies) {
            Vec3 p = b->position();
            out.insert(out.end(), {p.x, p.y, p.z});
        }
        return out;
    };
    // The 36 floats are compared exactly, without tolerance, since a tiny difference in one step
    // can grow through later collisions.
    EXPECT_EQ(run(1), run(1));
}

}  // namespace
