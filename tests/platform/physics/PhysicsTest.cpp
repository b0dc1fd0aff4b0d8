// The physics world: layers, ray casts, overlaps, and the trigger and collision hooks.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/testing/TestWorld.h"

using namespace platform;

namespace {

// Writes down every contact hook it gets, as "<hook> <other object>".
class ContactLog : public Behaviour {
public:
    // Kept in order of arrival, so a test can check which hook came first and last as well as how
    // often each came.
    std::vector<std::string> lines;
    // Compares whole lines, so the hook and the full object name must both match.
    int count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }

private:
    void onTriggerEnter(Collider& c) override { lines.push_back("enter " + c.name()); }
    void onTriggerStay(Collider& c) override { lines.push_back("stay " + c.name()); }
    void onTriggerExit(Collider& c) override { lines.push_back("exit " + c.name()); }
    // The collision is copied into last because tests read it long after the hook has returned. A
    // later collision overwrites it, while the lines keep a record of both.
    void onCollisionEnter(const Collision& c) override {
        lines.push_back("collide " + c.gameObject->name());
        last = c;
    }

public:
    Collision last;
};

class PhysicsTest : public ::testing::Test {
protected:
    platform::testing::TestWorld t{1, 0.02};  // one physics step per frame
    // Members are initialised in the order they are declared, so the world above has to stay
    // before this reference into it.
    Physics& physics = t.world.service<Physics>();

    // Size is the full extent, so a unit box at z 5 has its front face at z 4.5; the distances
    // expected below follow from that. No Rigidbody is added, which makes the box static. The
    // object is reached through the returned collider.
    BoxCollider& box(const std::string& name, Vec3 pos, Vec3 size = Vec3(1.0f), int layer = 0) {
        GameObject& o = t.object(name);
        o.setLayer(layer);
        o.transform().setPosition(pos);
        auto& c = o.addComponent<BoxCollider>();
        c.setSize(size);
        return c;
    }
    BoxCollider& trigger(const std::string& name, Vec3 pos, Vec3 size = Vec3(1.0f)) {
        BoxCollider& c = box(name, pos, size);
        c.setTrigger(true);
        return c;
    }
    // Passes only if the nearest collider the mask lets through has this name; another collider in
    // front of it fails just as a miss does. The hit is read after the ray cast has reported
    // success, never before.
    bool hits(Vec3 origin, Vec3 dir, const std::string& name, int mask = Physics::kDefaultRaycastLayers) {
        RaycastHit hit;
        return physics.raycast(origin, dir, 100.0f, mask, hit) && hit.gameObject()->name() == name;
    }
};

TEST_F(PhysicsTest, LayersHaveTheBuiltInNamesAndMasksOfNames) {
    EXPECT_EQ(physics.layerName(0), "Default");
    EXPECT_EQ(physics.layerName(2), "Ignore Raycast");
    EXPECT_EQ(physics.nameToLayer("Water"), 4);
    EXPECT_EQ(physics.nameToLayer("UI"), 5);
    EXPECT_EQ(physics.nameToLayer("Enemy"), 14);
    // This layer's number is not pinned down, only that it lies beyond the low built-in ones and
    // does not share Enemy's 14.
    int companion = physics.nameToLayer("CompanionLayer");
    EXPECT_GE(companion, 6);
    EXPECT_NE(companion, 14);
    EXPECT_EQ(physics.nameToLayer("nothing"), -1);
    // Lookups that fail return a value instead of stopping: an empty name for a number out of
    // range, and -1 for an unknown name.
    EXPECT_EQ(physics.layerName(40), "");

    physics.setLayerName(26, "SpawnPoints");
    EXPECT_EQ(physics.layerMask({"Enemy", "SpawnPoints"}), (1 << 14) | (1 << 26));
    // An unknown name adds no bit, so the mask still holds the layers that were found, and the log
    // names the one that was not.
    EXPECT_EQ(physics.layerMask({"Enemy", "Nope"}), 1 << 14);
    EXPECT_TRUE(t.log().contains("no layer is named 'Nope'"));
    physics.setLayerName(32, "x");
    EXPECT_TRUE(t.log().contains("outside 0-31"));
}

TEST_F(PhysicsTest, ClosestHitReportsWhatWasHit) {
    BoxCollider& near = box("near", {0, 0, 5}, Vec3(2.0f), 14);
    near.gameObject().setTag("HitBox");
    box("far", {0, 0, 10}, Vec3(2.0f));
    RaycastHit hit;
    // The direction has length 2 on purpose. The box is 2 deep around z 5, so its face is at z 4,
    // and a distance of 4 rather than 2 shows that distances are in world units whatever the
    // direction's length.
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 2}, 100.0f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, &near);
    EXPECT_EQ(hit.gameObject(), &near.gameObject());
    // With no Rigidbody above the collider, the hit's transform is the collider's own. For a
    // collider that belongs to a body it is the body's, as
    // AChildColliderOfABodyTellsTheBodysObjectToo checks.
    EXPECT_EQ(hit.transform(), &near.transform());
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.tag(), "HitBox");
    EXPECT_EQ(hit.layer(), 14);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    // Too short, or pointing away.
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, 3.9f, Physics::kAllLayers, hit));
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, -1}, 100.0f, Physics::kAllLayers, hit));
    // A zero direction cannot be normalised, so it has to count as a miss.
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 0}, 100.0f, Physics::kAllLayers, hit));
}

TEST_F(PhysicsTest, RaysMeetEachShapeOnItsSurface) {
    box("box", {0, 0, 10}, {2, 2, 2}).transform().setEulerAngles({0, 45, 0});
    GameObject& s = t.object("sphere");
    s.transform().setPosition({10, 0, 0});
    s.addComponent<SphereCollider>().setRadius(1.5f);
    GameObject& c = t.object("capsule");
    c.transform().setPosition({-10, 0, 0});
    auto& cap = c.addComponent<CapsuleCollider>();
    cap.setRadius(0.5f);
    cap.setHeight(3.0f);
    // The height includes the caps: 3 high with radius 0.5 puts the cap centres at z 1 and z -1.
    // The ray at z 1.4 passes 0.4 from a centre and meets the cap at sqrt(0.25 - 0.16) = 0.3 above
    // the axis, which is 4.7 down from y 5. End on, the tip at z -1.5 is 3.5 from z -5.
    cap.setDirection(CapsuleCollider::Z);

    struct Case {
        Vec3 origin, dir;
        std::string name;
        float distance;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 1}, "box", 10.0f - std::sqrt(2.0f)},  // a corner turned towards us
        {{0, 0, 0}, {1, 0, 0}, "sphere", 8.5f},
        {{0, 5, 0}, {0, -1, 0}, "", 0.0f},                       // nothing below
        {{-10, 5, 1.4f}, {0, -1, 0}, "capsule", 4.7f},           // over a cap, 0.4 from its centre
        {{-10, 5, 0}, {0, -1, 0}, "capsule", 4.5f},              // the side
        {{-10, 0, -5}, {0, 0, 1}, "capsule", 3.5f},              // end on
    };
    for (const Case& k : cases) {
        RaycastHit hit;
        bool got = physics.raycast(k.origin, k.dir, 100.0f, Physics::kAllLayers, hit);
        // An empty name marks a ray that should miss; there is no hit to examine, so the rest of
        // the loop is skipped.
        if (k.name.empty()) {
            EXPECT_FALSE(got);
            continue;
        }
        ASSERT_TRUE(got) << k.name;
        EXPECT_EQ(hit.gameObject()->name(), k.name);
        EXPECT_NEAR(hit.distance, k.distance, 2e-3f) << k.name;
        EXPECT_NEAR(glm::length(hit.normal), 1.0f, 1e-4f);
        // The normal has to face back towards the ray's origin, so its product with the direction
        // is negative for each shape.
        EXPECT_LT(glm::dot(hit.normal, k.dir), 0.0f);
    }
}

TEST_F(PhysicsTest, AMaskedLayerIsNeverHit) {
    box("enemy", {0, 0, 5}, Vec3(1.0f), 14);
    box("wall", {0, 0, 10}, Vec3(1.0f), 0);
    box("ignored", {0, 0, 2}, Vec3(1.0f), Physics::kIgnoreRaycastLayer);
    int enemyOnly = Physics::layerBit(14);
    int notEnemy = ~enemyOnly;

    EXPECT_TRUE(hits({0, 0, 0}, {0, 0, 1}, "enemy", enemyOnly));
    // Inverting the enemy bit also switches on the Ignore Raycast layer. Without the and, the box
    // at z 2 would be the nearest hit instead of the wall.
    EXPECT_TRUE(hits({0, 0, 0}, {0, 0, 1}, "wall", notEnemy & Physics::kDefaultRaycastLayers));
    EXPECT_TRUE(hits({0, 0, 0}, {0, 0, 1}, "enemy"));  // the default skips "Ignore Raycast"
    EXPECT_TRUE(hits({0, 0, 0}, {0, 0, 1}, "ignored", Physics::kAllLayers));
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100.0f, 0));

    // Here the inverted mask is used as it is, so the box on the Ignore Raycast layer is returned
    // too, ahead of the wall; just the enemy between them is left out.
    auto all = physics.raycastAll({0, 0, 0}, {0, 0, 1}, 100.0f, notEnemy);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject()->name(), "ignored");
    EXPECT_EQ(all[1].gameObject()->name(), "wall");
    EXPECT_FALSE(physics.linecast({0, 0, 0}, {0, 0, 20}, Physics::layerBit(9)));
    EXPECT_TRUE(physics.linecast({0, 0, 0}, {0, 0, 20}, enemyOnly));
    EXPECT_EQ(physics.overlapSphere({0, 0, 5}, 3.0f, notEnemy).size(), 1u);  // "ignored" only
    // A radius of 0.2 stays inside the enemy box, which the mask excludes, so nothing is left to
    // find.
    EXPECT_TRUE(physics.overlapSphere({0, 0, 5}, 0.2f, notEnemy).empty());
}

TEST_F(PhysicsTest, RaycastAllReturnsEveryHitNearestFirst) {
    // Created in a different order from their distances, so a result in creation order would fail
    // the checks below.
    box("c", {0, 0, 9});
    box("a", {0, 0, 3});
    box("b", {0, 0, 6});
    auto all = physics.raycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject()->name(), "a");
    EXPECT_EQ(all[1].gameObject()->name(), "b");
    EXPECT_EQ(all[2].gameObject()->name(), "c");
    EXPECT_NEAR(all[2].distance, 8.5f, 1e-4f);
    // The front faces are at z 2.5, 5.5 and 8.5, so a range of 5 reaches the first box alone.
    EXPECT_EQ(physics.raycastAll({0, 0, 0}, {0, 0, 1}, 5.0f).size(), 1u);
}

TEST_F(PhysicsTest, InactiveAndDisabledCollidersAreNotHit) {
    BoxCollider& b = box("b", {0, 0, 5});
    EXPECT_TRUE(hits({0, 0, 0}, {0, 0, 1}, "b"));
    // No frame runs anywhere in this test, so each switch of the collider or its object has to
    // show in the very next query, without waiting for a physics step.
    b.setEnabled(false);
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(physics.overlapSphere({0, 0, 5}, 1.0f).empty());
    b.setEnabled(true);
    EXPECT_TRUE(hits({0, 0, 0}, {0, 0, 1}, "b"));
    b.gameObject().setActive(false);
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}));
    b.gameObject().setActive(true);
    EXPECT_TRUE(hits({0, 0, 0}, {0, 0, 1}, "b"));
    t.world.destroy(b.gameObject());
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}));
    // Destroying the object must also release what the physics world held for it, or the counts
    // would grow with each object that comes and goes.
    EXPECT_EQ(physics.colliderCount(), 0);
    EXPECT_EQ(physics.bodyCount(), 0);
}

TEST_F(PhysicsTest, AMovedStaticColliderIsHitAtItsNewPlace) {
    GameObject& door = t.object("door");
    BoxCollider& b = box("panel", {0, 0, 5});
    // The door is still at the origin with no rotation or scale, so the panel stays at z 5 under
    // its new parent.
    b.transform().setParent(&door.transform());
    EXPECT_TRUE(hits({0, 0, 0}, {0, 0, 1}, "panel"));
    b.transform().setPosition({3, 0, 5});  // moved, no step in between
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(hits({3, 0, 0}, {0, 0, 1}, "panel"));
    // The panel itself is not touched here. Its world position goes from (3, 0, 5) to (3, 10, 5)
    // purely through the parent, and the query has to notice that.
    door.transform().setPosition({0, 10, 0});  // the parent carries it
    EXPECT_FALSE(physics.raycast({3, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(hits({3, 10, 0}, {0, 0, 1}, "panel"));
    // The scale stretches the panel's offset as well as its depth: the centre goes from z 5 to z
    // 20 and the box is 4 deep, so its face is at 18. With a size of 0.5 below, the depth is 0.5 *
    // 4 = 2 and the face moves to 19.
    door.transform().setLocalScale({1, 1, 4});  // and scales it: the box is 4 deep now
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast({3, 10, 0}, {0, 0, 1}, 100.0f, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 18.0f, 1e-3f);
    b.setSize({1, 1, 0.5f});
    ASSERT_TRUE(physics.raycast({3, 10, 0}, {0, 0, 1}, 100.0f, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 19.0f, 1e-3f);
}

TEST_F(PhysicsTest, ARayStartingInsideAColliderDoesNotHitIt) {
    // The crouch check: a ray straight up from the feet, through the player's own capsule.
    GameObject& player = t.object("player");
    auto& cc = player.addComponent<CharacterController>();
    cc.setCenter({0, 1, 0});
    box("ceiling", {0, 2.1f, 0}, {4, 0.2f, 4});  // 2 m above the feet
    RaycastHit hit;
    // The ray starts inside the capsule and reaches y 2.21, just past the ceiling's underside at
    // 2.0. If the capsule it starts in counted, the player would be reported and each crouch check
    // would find itself.
    ASSERT_TRUE(physics.raycast({0, 0.01f, 0}, {0, 1, 0}, 2.2f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.gameObject()->name(), "ceiling");
    // The next ray starts inside two colliders at once, with nothing else along z, so it has to
    // miss. The same line cast from z -5 starts outside them and does hit.
    box("crate", {0, 0.5f, 0}, Vec3(1.0f));  // inside the player too
    EXPECT_FALSE(physics.raycast({0, 0.5f, 0}, {0, 0, 1}, 100.0f, Physics::kAllLayers, hit));
    EXPECT_TRUE(physics.raycast({0, 0.5f, -5}, {0, 0, 1}, 100.0f, Physics::kAllLayers, hit));
}

TEST_F(PhysicsTest, TriggersAreHitUnlessTheQuerySaysOtherwise) {
    trigger("zone", {0, 0, 3});
    box("wall", {0, 0, 6});
    EXPECT_TRUE(hits({0, 0, 0}, {0, 0, 1}, "zone"));
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100.0f, Physics::kAllLayers, hit, QueryTriggers::Ignore));
    EXPECT_EQ(hit.gameObject()->name(), "wall");
    EXPECT_EQ(physics.overlapSphere({0, 0, 3}, 0.1f, Physics::kAllLayers, QueryTriggers::Ignore).size(), 0u);
    // The setting decides for queries that don't say what to do with triggers. An explicit Collide
    // or Ignore takes precedence over it, which is why the last ray finds the zone again.
    physics.setQueriesHitTriggers(false);
    EXPECT_TRUE(hits({0, 0, 0}, {0, 0, 1}, "wall"));
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100.0f, Physics::kAllLayers, hit, QueryTriggers::Collide));
    EXPECT_EQ(hit.gameObject()->name(), "zone");
}

TEST_F(PhysicsTest, OverlapSphereFindsTouchingCollidersInCreationOrder) {
    GameObject& capsule = t.object("capsule");
    capsule.transform().setPosition({0, 0, -2.4f});
    capsule.addComponent<CapsuleCollider>().setDirection(CapsuleCollider::Z);  // ends at z -1.4
    box("box", {2, 0, 0});        // face at x 1.5
    GameObject& ball = t.object("ball");
    ball.transform().setPosition({0, 2.02f, 0});
    ball.addComponent<SphereCollider>();  // reaches down to 1.52
    box("far", {0, 0, 10});

    // Collects names in the order the query returns them. The nearest points of the three shapes
    // lie 1.4, 1.5 and 1.52 from the origin, so radius 1.3 touches none, 1.45 the capsule alone,
    // and 1.55 all three.
    auto names = [&](float r) {
        std::vector<std::string> out;
        for (Collider* c : physics.overlapSphere({0, 0, 0}, r)) out.push_back(c->name());
        return out;
    };
    EXPECT_TRUE(names(1.3f).empty());
    EXPECT_EQ(names(1.45f), (std::vector<std::string>{"capsule"}));
    EXPECT_EQ(names(1.55f), (std::vector<std::string>{"capsule", "box", "ball"}));
    EXPECT_TRUE(physics.checkSphere({0, 0, 10}, 0.1f));
}

TEST_F(PhysicsTest, LayerCollisionMatrix) {
    EXPECT_FALSE(physics.getIgnoreLayerCollision(0, 14));
    // A pair of layers has no order: it is set as 3 and 14 and read back as 14 and 3. The
    // collision mask of layer 3 has to lose bit 14 to match.
    physics.ignoreLayerCollision(3, 14);
    EXPECT_TRUE(physics.getIgnoreLayerCollision(14, 3));
    EXPECT_EQ(physics.collisionMask(3) & (1 << 14), 0);
    physics.ignoreLayerCollision(3, 14, false);
    EXPECT_FALSE(physics.getIgnoreLayerCollision(3, 14));
    physics.ignoreLayerCollision(3, 99);
    EXPECT_TRUE(t.log().contains("must both be in 0-31"));
}

// ---- contacts ------------------------------------------------------------------------------------

class ContactTest : public PhysicsTest {
protected:
    // A kinematic body moved along x by the test, through whatever stands in its way.
    GameObject& mover(Vec3 pos) {
        GameObject& o = t.object("mover");
        o.transform().setPosition(pos);
        o.addComponent<BoxCollider>().setSize(Vec3(0.5f));
        // The body is what lets the box take part in contacts, since two static colliders make
        // none. Being kinematic, it stays where the test puts it instead of falling or being
        // pushed.
        o.addComponent<Rigidbody>().setKinematic(true);
        return o;
    }
};

TEST_F(ContactTest, PassingThroughATriggerEntersOnceStaysAndExitsOnce) {
    BoxCollider& zone = trigger("zone", {0, 0, 0}, {2, 2, 2});
    auto& zoneLog = zone.gameObject().addComponent<ContactLog>();
    GameObject& m = mover({-3, 0, 0});
    auto& moverLog = m.addComponent<ContactLog>();
    int steps = 0;
    // Steps of 0.1 are small beside the 2 wide zone, so the box cannot jump over it between two
    // physics steps. Starting and ending 3 away lets both the enter and the exit happen within the
    // loop.
    for (float x = -3.0f; x <= 3.0f; x += 0.1f, ++steps) {
        m.transform().setPosition({x, 0, 0});
        t.frame();
    }
    EXPECT_EQ(zoneLog.count("enter mover"), 1);
    EXPECT_EQ(zoneLog.count("exit mover"), 1);
    // Inside while |x| < 1.25: about 25 steps, the first of them the enter.
    EXPECT_NEAR(zoneLog.count("stay mover"), 24, 2);
    EXPECT_EQ(moverLog.count("enter zone"), 1);
    EXPECT_EQ(moverLog.count("exit zone"), 1);
    ASSERT_FALSE(zoneLog.lines.empty());
    // The counts alone would accept the hooks in a wrong order, so the first and last lines are
    // checked too.
    EXPECT_EQ(zoneLog.lines.front(), "enter mover");
    EXPECT_EQ(zoneLog.lines.back(), "exit mover");
}

TEST_F(ContactTest, StaticCollidersNeverTriggerEachOther) {
    BoxCollider& zone = trigger("zone", {0, 0, 0}, {2, 2, 2});
    auto& log = zone.gameObject().addComponent<ContactLog>();
    // Both this wall and the second trigger overlap the zone from the start, but none of the three
    // has a Rigidbody, so no pair is formed.
    box("wall", {0.5f, 0, 0});
    trigger("otherZone", {-0.5f, 0, 0});
    t.frames(3);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ContactTest, LeavingTheWorldInsideATriggerExitsAtOnce) {
    BoxCollider& zone = trigger("zone", {0, 0, 0}, {4, 4, 4});
    auto& log = zone.gameObject().addComponent<ContactLog>();
    GameObject& m = mover({0, 0, 0});
    auto& moverLog = m.addComponent<ContactLog>();
    t.frames(2);
    ASSERT_EQ(log.count("enter mover"), 1);

    m.getComponent<BoxCollider>()->setEnabled(false);  // the object stays active: both are told
    // Read before another frame runs: the exit is delivered during setEnabled itself. The two
    // frames that follow check that the next steps do not report it a second time.
    EXPECT_EQ(log.count("exit mover"), 1);
    EXPECT_EQ(moverLog.count("exit zone"), 1);
    t.frames(2);
    EXPECT_EQ(log.count("exit mover"), 1);

    // The mover has not moved, so switching its collider back on inside the zone has to count as a
    // fresh enter at the next step, not as a contact that went on.
    m.getComponent<BoxCollider>()->setEnabled(true);
    t.frame();
    EXPECT_EQ(log.count("enter mover"), 2);
    m.setActive(false);  // an inactive object hears nothing, the zone hears the exit
    EXPECT_EQ(log.count("exit mover"), 2);
    EXPECT_EQ(moverLog.count("exit zone"), 1);

    m.setActive(true);
    t.frame();
    EXPECT_EQ(log.count("enter mover"), 3);
    // Destroying the mover while it is inside also ends the contact on the spot, and later steps
    // must neither repeat the exit nor find the mover again.
    t.world.destroy(m);
    EXPECT_EQ(log.count("exit mover"), 3);
    t.frames(2);
    EXPECT_EQ(log.count("exit mover"), 3);
    EXPECT_EQ(log.count("enter mover"), 3);
}

TEST_F(ContactTest, ATriggerThatGoesAwayTellsWhatWasInside) {
    BoxCollider& zone = trigger("zone", {0, 0, 0}, {4, 4, 4});
    GameObject& m = mover({0, 0, 0});
    auto& moverLog = m.addComponent<ContactLog>();
    t.frame();
    ASSERT_EQ(moverLog.count("enter zone"), 1);
    t.world.destroy(zone.gameObject());
    EXPECT_EQ(moverLog.count("exit zone"), 1);
    t.frames(2);
    // One enter and one exit. Just one frame ran before the zone was destroyed; a second one would
    // have added a stay line and changed this count.
    EXPECT_EQ(moverLog.lines.size(), 2u);
}

TEST_F(ContactTest, ATriggerOnAMovingBodyFindsStaticColliders) {
    box("wall", {0, 0, 0}, {1, 4, 4});
    GameObject& grenade = t.object("grenade");
    grenade.transform().setPosition({-3, 0, 0});
    grenade.addComponent<SphereCollider>().setTrigger(true);
    // The wall is static, so it is the grenade's body that makes this pair count, even though the
    // trigger is on the moving side.
    grenade.addComponent<Rigidbody>().setKinematic(true);
    auto& log = grenade.addComponent<ContactLog>();
    // At x -3 the sphere is well clear of the wall, whose near face is at x -0.5. The empty log
    // shows that the later enter comes from the overlap.
    t.frame();
    EXPECT_TRUE(log.lines.empty());
    grenade.transform().setPosition({0, 0, 0});
    t.frame();
    EXPECT_EQ(log.count("enter wall"), 1);
}

TEST_F(ContactTest, ASceneLoadEndsTheContactsOfWhatItRemoves) {
    t.world.registerScene("next", [](World&) {});
    trigger("zone", {0, 0, 0}, {4, 4, 4});
    GameObject& m = mover({0, 0, 0});
    auto& log = m.addComponent<ContactLog>();
    // The mover has to outlive the scene so that its log can still be read. The zone goes with the
    // old scene, and the exit must arrive while loadScene runs.
    t.world.dontDestroyOnLoad(m);
    t.frame();
    ASSERT_EQ(log.count("enter zone"), 1);
    t.world.loadScene("next");
    EXPECT_EQ(log.count("exit zone"), 1);
    t.frames(2);
    EXPECT_EQ(log.lines.size(), 2u);
    // The mover's box is what remains; the zone's collider left with its scene.
    EXPECT_EQ(physics.colliderCount(), 1);
}

// A service first used from a contact hook, while the world runs the services' fixed step.
struct LateService : Service {
    explicit LateService(World& w) : Service(w) {}
    int steps = 0;
    // Counts its steps to show that a service added in the middle of a step is run by the world
    // from then on.
    void onFixedStep(float) override { ++steps; }
};
struct EarlyService : Service {
    explicit EarlyService(World& w) : Service(w) {}
};
class StartsAService : public Behaviour {
    // The call is made for its side effect: the first request for a service creates it, here while
    // the world is going through its services.
    void onTriggerEnter(Collider&) override { world().service<LateService>(); }
};

TEST_F(ContactTest, AContactHookMayStartAService) {
    t.world.service<EarlyService>();  // after the physics world: the list is full when the hook runs
    BoxCollider& zone = trigger("zone", {0, 0, 0}, {4, 4, 4});
    zone.gameObject().addComponent<StartsAService>();
    mover({0, 0, 0});
    // The first step fires the hook and creates the service, which leaves at least two full steps
    // for it to count.
    t.frames(3);
    // Looked up with findService, because asking through service would create it here and hide a
    // hook that never ran.
    ASSERT_NE(t.world.findService<LateService>(), nullptr);
    EXPECT_GE(t.world.findService<LateService>()->steps, 2);
}

TEST_F(ContactTest, TheMatrixAndDisabledBehavioursForTriggers) {
    BoxCollider& zone = trigger("zone", {0, 0, 0}, {4, 4, 4});
    auto& log = zone.gameObject().addComponent<ContactLog>();
    log.setEnabled(false);  // a disabled behaviour still hears contacts, so it can switch itself on
    GameObject& m = mover({0, 0, 0});
    m.setLayer(3);
    physics.ignoreLayerCollision(0, 3);
    t.frames(2);
    EXPECT_TRUE(log.lines.empty());
    // The mover has been inside the zone all along. Allowing the pair again must produce the enter
    // at the next step, although nothing has moved.
    physics.ignoreLayerCollision(0, 3, false);
    t.frame();
    EXPECT_EQ(log.count("enter mover"), 1);
}

TEST_F(ContactTest, AChildColliderOfABodyTellsTheBodysObjectToo) {
    trigger("zone", {0, 0, 0}, {4, 4, 4});
    GameObject& body = t.object("body");
    // Ten units up, the body and both limbs are clear of the zone, which ends at y 2, so the first
    // frame must log nothing.
    body.transform().setPosition({0, 10, 0});
    auto& rb = body.addComponent<Rigidbody>();
    rb.setKinematic(true);
    auto& bodyLog = body.addComponent<ContactLog>();
    GameObject& leg = t.object("leg", &body);  // stays out of the zone
    leg.transform().setLocalPosition({-3, 0, 0});
    leg.addComponent<BoxCollider>();
    auto& legLog = leg.addComponent<ContactLog>();
    GameObject& arm = t.object("arm", &body);
    arm.transform().setLocalPosition({1, 0, 0});
    auto& armCollider = arm.addComponent<BoxCollider>();
    auto& armLog = arm.addComponent<ContactLog>();
    EXPECT_EQ(armCollider.attachedRigidbody(), &rb);
    t.frame();
    EXPECT_TRUE(bodyLog.lines.empty());
    // This puts the arm at x 0 and the leg at x -4, outside the zone's edge at x -2. The arm's
    // object and the body's object each hear the enter once; the leg, a sibling under the same
    // body, hears nothing.
    body.transform().setPosition({-1, 0, 0});  // the arm is now in the middle of the zone
    t.frame();
    EXPECT_EQ(armLog.count("enter zone"), 1);
    EXPECT_EQ(bodyLog.count("enter zone"), 1);
    EXPECT_TRUE(legLog.lines.empty());
    RaycastHit hit;
    // Triggers are ignored because the zone's face at z -2 would otherwise be hit before the arm's
    // at z -0.5.
    ASSERT_TRUE(physics.raycast({0, 0, -10}, {0, 0, 1}, 100.0f, Physics::kAllLayers, hit, QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider, &armCollider);
    EXPECT_EQ(hit.rigidbody, &rb);
    EXPECT_EQ(hit.transform(), &body.transform());
}

TEST_F(ContactTest, AFallingBodyReportsItsCollisionOnce) {
    BoxCollider& floor = box("floor", {0, -0.5f, 0}, {20, 1, 20});
    auto& floorLog = floor.gameObject().addComponent<ContactLog>();
    GameObject& crate = t.object("crate");
    crate.transform().setPosition({0, 3, 0});
    crate.addComponent<BoxCollider>();
    crate.addComponent<Rigidbody>();
    auto& crateLog = crate.addComponent<ContactLog>();
    t.seconds(3);
    // The crate goes on resting on the floor after it lands, and that lasting contact must not be
    // reported again as a new collision.
    EXPECT_EQ(crateLog.count("collide floor"), 1);
    EXPECT_EQ(floorLog.count("collide crate"), 1);
    const Collision& c = crateLog.last;
    EXPECT_EQ(c.collider, &floor);
    EXPECT_EQ(c.rigidbody, nullptr);
    ASSERT_FALSE(c.contacts.empty());
    EXPECT_GT(c.normal.y, 0.9f);                  // out of the floor, up into the crate
    EXPECT_GT(c.relativeVelocity.y, 4.0f);        // the floor comes up at the falling crate
    // Each side gets the collision from its own point of view, so the normal and the relative
    // velocity have the opposite sign for the floor.
    EXPECT_LT(floorLog.last.normal.y, -0.9f);
    EXPECT_LT(floorLog.last.relativeVelocity.y, -4.0f);
    EXPECT_NEAR(c.point.y, 0.0f, 0.15f);
}

TEST_F(ContactTest, AFloorPutOnAnIgnoredLayerLetsARestingBodyFallThrough) {
    physics.ignoreLayerCollision(0, 3);
    BoxCollider& floor = box("floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& crate = t.object("crate");
    crate.transform().setPosition({0, 1, 0});
    crate.addComponent<BoxCollider>();
    crate.addComponent<Rigidbody>();
    // Long enough for the crate to fall and come to rest with its centre half its height above the
    // floor's top, at 0.5. The layer change then has to reach a contact that is already settled.
    t.seconds(2);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
    // Nothing moves; only the floor's layer changes.
    floor.gameObject().setLayer(3);
    t.seconds(1);
    EXPECT_LT(crate.transform().position().y, -1.0f);
}

// A soldier-like tree: roots with kinematic hit boxes and static parts under moving limbs. Random
// moves of roots, limbs and parts, then every collider must be found where its transform now puts it.
class MovedTreeTest : public ::testing::TestWithParam<uint64_t> {
protected:
    // The parameter seeds the world's random numbers, so a seed replays the same moves each time.
    platform::testing::TestWorld t{GetParam(), 0.02};
    Physics& physics = t.world.service<Physics>();
    // Plain pointers into the world's objects. They stay good because this test destroys nothing
    // after build.
    std::vector<Transform*> moving;
    std::vector<Collider*> colliders;

    // Makes 4 roots with 3 limbs each, and on each limb a box and a sphere: 24 colliders and 40
    // transforms to move. The box has a kinematic body of its own while the sphere has none, so
    // both kinds are carried along by parents that move.
    void build() {
        for (int r = 0; r < 4; ++r) {
            GameObject& root = t.object("root" + std::to_string(r));
            root.transform().setPosition({10.0f * static_cast<float>(r), 0, 0});
            moving.push_back(&root.transform());
            for (int l = 0; l < 3; ++l) {
                GameObject& limb = t.object("limb", &root);
                limb.transform().setLocalPosition({0, 1.0f + static_cast<float>(l), 0});
                moving.push_back(&limb.transform());
                GameObject& box = t.object("hit", &limb);
                box.transform().setLocalPosition({0.5f, 0, 0});
                auto& c = box.addComponent<BoxCollider>();
                c.setSize(Vec3(0.3f));
                box.addComponent<Rigidbody>().setKinematic(true);
                colliders.push_back(&c);
                moving.push_back(&box.transform());
                GameObject& part = t.object("part", &limb);
                part.transform().setLocalPosition({-0.5f, 0, 0});
                colliders.push_back(&part.addComponent<SphereCollider>());
                part.getComponent<SphereCollider>()->setRadius(0.15f);
                moving.push_back(&part.transform());
            }
        }
    }
};

TEST_P(MovedTreeTest, EveryMovedColliderIsFoundAtItsNewPlace) {
    build();
    Random& rnd = t.world.random();
    for (int round = 0; round < 60; ++round) {
        for (int k = rnd.range(1, 6); k > 0; --k) {
            // The size is passed as the upper bound and the result used as an index, so an integer
            // range must leave its upper bound out. The loop above therefore makes one to five
            // moves, and may pick the same transform twice.
            Transform& m = *moving[static_cast<size_t>(rnd.range(0, static_cast<int>(moving.size())))];
            m.setLocalPosition(m.localPosition() + Vec3(rnd.range(-0.5f, 0.5f), 0, rnd.range(-0.5f, 0.5f)));
            // Turning about y alone, and shifting in x and z alone, keeps the boxes upright, so a
            // ray along z through a centre meets a side face. The distance check below relies on
            // that.
            m.setLocalRotation(m.localRotation() * glm::angleAxis(rnd.range(-0.5f, 0.5f), Vec3(0, 1, 0)));
        }
        // Both cases matter: after a frame the step has seen the moves, and without one the
        // queries have to catch up by themselves.
        if (rnd.range(0, 2) == 0) t.frame();  // a physics step between some of the rounds
        for (Collider* c : colliders) {
            // Where the parent chain puts it, worked out from the local values alone.
            Vec3 at(0.0f);
            // Climbs from the collider to its root, applying scale, then rotation, then
            // translation at each level. It never asks for a world position, so a stale one cannot
            // agree with itself here.
            for (const Transform* a = &c->transform(); a; a = a->parent())
                at = a->localRotation() * (at * a->localScale()) + a->localPosition();
            // Other colliders may have drifted into the line, so each hit is collected and the
            // wanted one is picked by pointer instead of trusting the nearest.
            std::vector<RaycastHit> hits = physics.raycastAll(at + Vec3(0, 0, -5), {0, 0, 1}, 10.0f, Physics::kAllLayers);
            auto hit = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit& h) { return h.collider == c; });
            ASSERT_NE(hit, hits.end()) << "round " << round;
            // The sphere is met 0.15 before its centre and the box between 0.15 and 0.15 * sqrt(2)
            // = 0.21, depending on its turn. That gives distances from 4.79 to 4.85, inside the
            // tolerance.
            EXPECT_NEAR(hit->distance, 4.82f, 0.07f) << "round " << round;  // 5 m less 0.15 to 0.21 m
            std::vector<Collider*> found = physics.overlapSphere(at, 0.01f);
            EXPECT_NE(std::find(found.begin(), found.end(), c), found.end()) << "round " << round;
        }
        // Stops at the first bad round, since later rounds build on the same positions and would
        // only repeat the failure.
        if (::testing::Test::HasFailure()) FAIL() << "after round " << round;
    }
}

// Each seed becomes a test of its own, so one failing sequence can be run again by itself.
INSTANTIATE_TEST_SUITE_P(Seeds, MovedTreeTest, ::testing::Values(1u, 5u, 17u, 256u, 4242u));

TEST_F(ContactTest, ACharacterMoverSetsOffTriggersAndIsHitByBodies) {
    BoxCollider& kit = trigger("kit", {3, 1, 0});
    auto& kitLog = kit.gameObject().addComponent<ContactLog>();
    box("floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& player = t.object("player");
    auto& cc = player.addComponent<CharacterController>();
    cc.setCenter({0, 1, 0});
    auto& playerLog = player.addComponent<ContactLog>();
    for (int i = 0; i < 60; ++i) {
        // Sixty moves of 0.1 carry the player to about x 6, right through the kit, which spans x
        // 2.5 to 3.5. The small downward part keeps it on the floor, and the frame after each move
        // lets the contacts be noticed.
        cc.move(Vec3(0.1f, -0.1f, 0.0f));
        t.frame();
    }
    EXPECT_EQ(kitLog.count("enter player"), 1);
    EXPECT_EQ(kitLog.count("exit player"), 1);
    EXPECT_EQ(playerLog.count("enter kit"), 1);

    GameObject& rocket = t.object("rocket");
    rocket.transform().setPosition(player.transform().position() + Vec3(0, 5, 0));
    rocket.addComponent<SphereCollider>().setRadius(0.2f);
    // Left non-kinematic, so gravity drops it from 5 above onto the player, who stands still by
    // now. The player has no Rigidbody; the controller alone has to be enough for both sides to
    // hear of the collision.
    rocket.addComponent<Rigidbody>();
    auto& rocketLog = rocket.addComponent<ContactLog>();
    t.seconds(2);
    EXPECT_EQ(rocketLog.count("collide player"), 1);
    EXPECT_EQ(playerLog.count("collide rocket"), 1);
}

}  // namespace
