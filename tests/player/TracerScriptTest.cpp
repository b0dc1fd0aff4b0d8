// The tracer's lifetime: it removes itself after its despawn time.
#include "player/TracerScript.h"

#include <gtest/gtest.h>

#include "platform/testing/TestWorld.h"

namespace player {
namespace {

TEST(TracerScript, RemovesItsObjectAfterItsDespawnTime) {
    platform::testing::TestWorld t;
    platform::GameObject& tracer = t.object("Tracer");
    tracer.addComponent<TracerScript>().despawnTime = 0.5f;
    platform::Ref<platform::GameObject> handle(&tracer);
    t.seconds(0.45);
    EXPECT_TRUE(handle);
    t.seconds(0.1);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace player
