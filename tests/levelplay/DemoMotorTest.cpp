// The demonstration pieces: the motor that walks a body at its speed, the player steering it in its
// own frame, and the walk-in volume that fires once or every time.
#include "levelplay/DemoMotor.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/physics/SphereCollider.h"
#include "platform/testing/TestWorld.h"
#include "words/Tags.h"

namespace levelplay {
namespace {

using platform::GameObject;
using platform::Vec3;

// The facing is turned away from the world's z axis on purpose: a motor that moved along world
// axes would put the 5 units per second into z instead of x.
TEST(DemoMotor, ThePlayerWalksTheBodyAtWalkingSpeedAlongItsOwnFacingOnTheGround) {
    platform::testing::TestWorld t;
    GameObject& o = t.object("Demo");
    // The height gives the body room to fall, so that the check on y further down reads a falling
    // speed.
    o.transform().setPosition({0, 5, 0});
    // A quarter turn about y carries the local forward (0, 0, 1) to (1, 0, 0).
    o.transform().setRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0)));  // facing +x
    auto& body = o.addComponent<platform::Rigidbody>();
    o.addComponent<platform::SphereCollider>().setRadius(0.4f);
    o.addComponent<DemoMotor>();
    o.addComponent<DemoPlayer>();
    t.axis("Vertical", 1.0f);
    t.seconds(1.0);
    EXPECT_NEAR(body.velocity().x, 5.0f, 0.05f);
    EXPECT_NEAR(body.velocity().z, 0.0f, 0.05f);
    EXPECT_LT(body.velocity().y, -1.0f) << "gravity is left to fall";
    // With the axis released the sideways speed has to be gone within half a second, not merely
    // fade slowly.
    t.axis("Vertical", 0.0f);
    t.seconds(0.5);
    EXPECT_NEAR(body.velocity().x, 0.0f, 0.05f);
}

TEST(DemoTrigger, RunsItsActionsOnceOrEveryTimeItIsEntered) {
    // Each setting gets a fresh world and fresh counters, so a trigger already used up cannot
    // affect the second run.
    for (bool once : {true, false}) {
        SCOPED_TRACE(once);
        platform::testing::TestWorld t;
        GameObject& volume = t.object("Volume");
        auto& sphere = volume.addComponent<platform::SphereCollider>();
        sphere.setRadius(1.0f);
        sphere.setTrigger(true);
        auto& trigger = volume.addComponent<DemoTrigger>();
        int entered = 0, left = 0;
        trigger.onEnter = {[&] { ++entered; }};
        trigger.onExit = {[&] { ++left; }};
        trigger.triggeredOnce = once;
        GameObject& player = t.object("Player");
        player.setTag(words::kPlayerTag);
        // The spheres have radii 1.0 and 0.3 and so overlap below a centre distance of 1.3; at 10
        // the player starts clearly outside.
        player.transform().setPosition({0, 0, 10});
        // A kinematic body is not pulled by gravity, so the player stays where the test puts it.
        player.addComponent<platform::Rigidbody>().setKinematic(true);
        player.addComponent<platform::SphereCollider>().setRadius(0.3f);
        t.frame();
        for (int pass = 0; pass < 2; ++pass) {
            player.transform().setPosition({0, 0, 0});
            // The frames between the moves let the overlap be noticed before the player jumps away
            // again.
            t.frames(3);
            player.transform().setPosition({0, 0, 10});
            t.frames(3);
        }
        // triggeredOnce limits entering only: two passes give one or two entries, but two exits
        // either way.
        EXPECT_EQ(entered, once ? 1 : 2);
        EXPECT_EQ(left, 2);
    }
}

}  // namespace
}  // namespace levelplay
