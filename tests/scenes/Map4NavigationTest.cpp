// The research campus's navigation mesh, baked as its level scene bakes it, reaches every spawning
// place and bomb place on foot from each of the player's start points (the bays behind their doors,
// the server hall's aisles and the landing pad's deck included), and every marker stands on
// something solid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/navigation/Navigation.h"
#include "platform/navigation/StaticGeometry.h"
#include "platform/physics/Physics.h"
#include "platform/testing/TestWorld.h"
#include "scenes/Map4Layout.h"

namespace {

using namespace platform;
using platform::testing::TestWorld;

class Map4Navigation : public ::testing::Test {
public:
    TestWorld t;
    scenes::MapLayout layout;

    void SetUp() override {
        t.world.registerScene("Map", [&](World& w) { layout = scenes::buildMap4Layout(w); });
        t.world.service<Navigation>().setGeometryCollector(collectStaticColliders);
        t.world.loadScene("Map");
        ASSERT_TRUE(t.world.service<Navigation>().isBaked());
    }

    static std::vector<Vec3> places(GameObject* holder) {
        std::vector<Vec3> out;
        for (Transform* p : holder->transform().children()) out.push_back(p->position());
        return out;
    }
    static std::string where(Vec3 at) {
        return std::to_string(at.x) + "," + std::to_string(at.y) + "," + std::to_string(at.z);
    }
};

TEST_F(Map4Navigation, EverySpawningAndBombPlaceIsWalkedToFromEachStart) {
    EXPECT_EQ(layout.playerStarts->transform().childCount(), 3);
    EXPECT_GE(layout.spawningPoints->transform().childCount(), 12);
    EXPECT_EQ(layout.bombPlaces->transform().childCount(), 8);
    std::vector<Vec3> goals = places(layout.spawningPoints);
    for (Vec3 bomb : places(layout.bombPlaces)) goals.push_back(bomb);
    Navigation& nav = t.world.service<Navigation>();
    for (Vec3 start : places(layout.playerStarts))
        for (Vec3 goal : goals) {
            NavPath path;
            ASSERT_TRUE(nav.calculatePath(start, goal, path)) << where(goal);
            EXPECT_EQ(path.status, NavPathStatus::Complete) << where(goal);
            // The path ends at the place itself, not at the foot of what it stands on.
            ASSERT_FALSE(path.corners.empty());
            const Vec3 end = path.corners.back();
            EXPECT_LT(glm::length(Vec3(end.x - goal.x, 0, end.z - goal.z)), 0.6f) << where(goal);
            EXPECT_LT(std::abs(end.y - goal.y), 0.8f) << where(goal);
        }
}

TEST_F(Map4Navigation, EveryMarkerAndLadderStandsOnSolidGround) {
    Physics& physics = t.world.service<Physics>();
    std::vector<Vec3> markers = layout.ladderFeet;
    for (GameObject* holder : {layout.playerStarts, layout.spawningPoints, layout.bombPlaces})
        for (Vec3 at : places(holder)) markers.push_back(at);
    for (Vec3 at : markers) {
        RaycastHit hit;
        EXPECT_TRUE(physics.raycast(at + Vec3(0, 0.3f, 0), Vec3(0, -1, 0), 1.5f, Physics::kAllLayers, hit)) << where(at);
    }
}

TEST_F(Map4Navigation, TheLaddersReachThePadDeck) {
    Physics& physics = t.world.service<Physics>();
    for (Vec3 foot : layout.ladderFeet) {
        // Just past the ladder's top, toward the pad, there is deck to step onto.
        RaycastHit hit;
        const Vec3 above = foot + Vec3(0, layout.ladderHeight + 1.0f, -0.8f);
        ASSERT_TRUE(physics.raycast(above, Vec3(0, -1, 0), 2.0f, Physics::kAllLayers, hit)) << where(foot);
        EXPECT_NEAR(hit.point.y, foot.y + layout.ladderHeight, 0.05f) << where(foot);
    }
}

}  // namespace
