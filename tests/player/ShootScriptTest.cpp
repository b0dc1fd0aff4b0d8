// The free tracer launcher: a pointer press sends a copy of the tracer along the launcher's right axis.
#include "player/ShootScript.h"

#include <gtest/gtest.h>

#include "platform/core/MathUtil.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/testing/TestWorld.h"

namespace player {
namespace {

using platform::GameObject;
using platform::Vec3;

// Runs one launcher through three frames in a bare world: idle, pointer going down, pointer still
// held. The template is registered under the name that the launcher's tracer field holds, so a
// shot turns up as "Tracer(Clone)". Its body has gravity off, so the velocity read back is the
// launch speed alone.
TEST(ShootScript, APointerPressLaunchesATracerAlongTheRightAxis) {
    platform::testing::TestWorld t;
    t.world.registerTemplate("Tracer", [](platform::World& w) -> GameObject& {
        GameObject& o = w.createObject("Tracer");
        o.addComponent<platform::SphereCollider>();
        o.addComponent<platform::Rigidbody>().setUseGravity(false);
        return o;
    });
    GameObject& launcher = t.object("Launcher");
    launcher.transform().setRotation(platform::math::quatFromEuler(Vec3(0, 90, 0)));  // right is -z
    GameObject& spawn = t.object("Spawn");
    spawn.transform().setPosition(Vec3(1, 2, 3));
    auto& shooter = launcher.addComponent<ShootScript>();
    shooter.tracer = "Tracer";
    shooter.tracerSpawnPoint = &spawn;
    shooter.tracerSpeed = 40.0f;

    t.frame();
    EXPECT_EQ(t.world.find("Tracer(Clone)"), nullptr);
    t.input().setPointer({10, 10}, true);
    t.frame();
    GameObject* copy = t.world.find("Tracer(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), Vec3(1, 2, 3));
    const Vec3 v = copy->getComponent<platform::Rigidbody>()->velocity();
    // A turn of 90 degrees about y carries the right axis from +x to -z, so the speed of 40
    // appears as z = -40 with nothing left on x.
    EXPECT_NEAR(v.z, -40.0f, 1e-3f);
    EXPECT_NEAR(v.x, 0.0f, 1e-3f);
    t.frame();  // held, not pressed again
    EXPECT_EQ(t.world.findObjectsOfType<platform::Rigidbody>().size(), 1u);
}

}  // namespace
}  // namespace player
