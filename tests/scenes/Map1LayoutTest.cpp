// The first map: walkable from the player's start to every spawning place, the dock reached by its
// ramp, and every marker where the level code looks for it.
#include <gtest/gtest.h>

#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/navigation/StaticGeometry.h"
#include "platform/testing/TestWorld.h"
#include "scenes/Map1Layout.h"

using namespace platform;
using platform::testing::TestWorld;

TEST(Map1Layout, EverySpawningPlaceAndTheDockCanBeReachedOnFoot) {
    TestWorld t;
    scenes::MapLayout layout;
    t.world.registerScene("Map1", [&](World& w) { layout = scenes::buildMap1Layout(w); });
    t.world.service<Navigation>().setGeometryCollector(collectStaticColliders);
    t.world.loadScene("Map1");
    Navigation& nav = t.world.service<Navigation>();
    ASSERT_TRUE(nav.isBaked());
    ASSERT_EQ(layout.playerStarts->transform().childCount(), 3);
    EXPECT_EQ(layout.bombPlaces->transform().childCount(), 8);
    Vec3 start = layout.playerStarts->transform().child(0)->position();
    std::vector<Vec3> goals;
    for (Transform* p : layout.spawningPoints->transform().children()) goals.push_back(p->position());
    goals.push_back(Vec3(0, 3.0f, -32));  // on top of the dock
    for (Vec3 goal : goals) {
        NavPath path;
        ASSERT_TRUE(nav.calculatePath(start, goal, path));
        EXPECT_EQ(path.status, NavPathStatus::Complete) << goal.x << "," << goal.y << "," << goal.z;
    }
    RaycastHit hit;
    EXPECT_TRUE(t.world.service<Physics>().raycast(start + Vec3(0, 1, 0), Vec3(0, -1, 0), 5.0f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Ground");
}
