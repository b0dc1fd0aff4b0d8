// Baking the navigation mesh from a scene's static colliders.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Rigidbody.h"
#include "platform/navigation/StaticGeometry.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::TestWorld;

// Loads a small yard whose mesh is baked from its colliders, then questions the mesh. The
// collector must be installed before the scene loads, because the bake is expected to be finished
// as soon as loadScene returns. A path from one side of the wall to the other shows that the wall
// was cut out, and two position samples show that the floor under the crate and the walker was
// not.
TEST(StaticGeometry, AgentsWalkAroundStaticWallsAndThroughMovingBoxesAndCharacters) {
    TestWorld t;
    t.world.registerScene("yard", [](World& w) {
        GameObject& floor = w.createObject("Floor");
        floor.addComponent<BoxCollider>().setSize(Vec3(30, 1, 30));
        floor.transform().setPosition(Vec3(0, -0.5f, 0));
        GameObject& wall = w.createObject("Wall");
        wall.addComponent<BoxCollider>().setSize(Vec3(1, 3, 16));
        wall.transform().setPosition(Vec3(0, 1.5f, 0));
        GameObject& crate = w.createObject("Crate");  // moved by physics: not part of the mesh
        crate.addComponent<BoxCollider>().setSize(Vec3(2, 2, 2));
        crate.addComponent<Rigidbody>().setKinematic(true);
        crate.transform().setPosition(Vec3(-6, 1, 10));
        GameObject& walker = w.createObject("Walker");  // moves itself: not part of the mesh either
        walker.addComponent<CharacterController>();
        walker.transform().setPosition(Vec3(6, 1, 10));
    });
    t.world.service<Navigation>().setGeometryCollector(collectStaticColliders);
    t.world.loadScene("yard");
    ASSERT_TRUE(t.world.service<Navigation>().isBaked());
    NavPath path;
    ASSERT_TRUE(t.world.service<Navigation>().calculatePath(Vec3(-5, 0, 0), Vec3(5, 0, 0), path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    const std::vector<Vec3>& corners = path.corners;
    // A straight path has two corners, its start and its end, so a third one proves a turn.
    ASSERT_GE(corners.size(), 3u) << "the path bends round the wall";
    float furthest = 0;
    for (Vec3 c : corners) furthest = std::max(furthest, std::abs(c.z));
    // The wall is 16 long and centred on z 0, so it ends at z 8 and z -8. The absolute value
    // accepts a detour round either end, and 7.5 leaves some slack for the mesh's edge.
    EXPECT_GT(furthest, 7.5f);
    NavHit onMesh;
    // The crate covers x -7 to -5, so a hole in the mesh there would reach 1 unit from this point,
    // too far for a 0.3 search to bridge.
    EXPECT_TRUE(t.world.service<Navigation>().samplePosition(Vec3(-6, 0, 10), 0.3f, onMesh))
        << "the kinematic crate leaves the floor under it walkable";
    EXPECT_TRUE(t.world.service<Navigation>().samplePosition(Vec3(6, 0, 10), 0.3f, onMesh))
        << "so does a character mover, so the mesh is the same wherever the player starts";
}
