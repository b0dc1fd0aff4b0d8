// Every map's navigation mesh, baked as the level scene bakes it, reaches every spawning place and
// bomb place on foot from each of the player's start points, raised decks and container tops
// included; and every marker stands on something solid.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/navigation/Navigation.h"
#include "platform/navigation/StaticGeometry.h"
#include "platform/physics/Physics.h"
#include "platform/testing/TestWorld.h"
#include "scenes/Map1Layout.h"
#include "scenes/Map3Layout.h"

namespace {

using namespace platform;
using platform::testing::TestWorld;

struct MapCase {
    const char* name;
    std::function<scenes::MapLayout(World&)> build;
    int spawningPoints;
};

void PrintTo(const MapCase& c, std::ostream* os) { *os << c.name; }

class MapReachability : public ::testing::TestWithParam<MapCase> {
public:
    TestWorld t;
    scenes::MapLayout layout;

    void SetUp() override {
        t.world.registerScene("Map", [&](World& w) { layout = GetParam().build(w); });
        t.world.service<Navigation>().setGeometryCollector(collectStaticColliders);
        t.world.loadScene("Map");
        ASSERT_TRUE(t.world.service<Navigation>().isBaked());
    }

    static std::vector<Vec3> places(GameObject* holder) {
        std::vector<Vec3> out;
        for (Transform* p : holder->transform().children()) out.push_back(p->position());
        return out;
    }
};

TEST_P(MapReachability, EverySpawningAndBombPlaceIsWalkedToFromEachStart) {
    EXPECT_EQ(layout.playerStarts->transform().childCount(), 3);
    EXPECT_GE(layout.spawningPoints->transform().childCount(), GetParam().spawningPoints);
    EXPECT_EQ(layout.bombPlaces->transform().childCount(), 8);
    std::vector<Vec3> goals = places(layout.spawningPoints);
    for (Vec3 bomb : places(layout.bombPlaces)) goals.push_back(bomb);
    Navigation& nav = t.world.service<Navigation>();
    for (Vec3 start : places(layout.playerStarts))
        for (Vec3 goal : goals) {
            NavPath path;
            ASSERT_TRUE(nav.calculatePath(start, goal, path));
            const std::string where = std::to_string(goal.x) + "," + std::to_string(goal.y) + "," + std::to_string(goal.z);
            EXPECT_EQ(path.status, NavPathStatus::Complete) << where;
            // The path ends at the place itself, not at the foot of what it stands on.
            ASSERT_FALSE(path.corners.empty());
            const Vec3 end = path.corners.back();
            EXPECT_LT(glm::length(Vec3(end.x - goal.x, 0, end.z - goal.z)), 0.6f) << where;
            EXPECT_LT(std::abs(end.y - goal.y), 0.8f) << where;
        }
}

TEST_P(MapReachability, EveryMarkerStandsOnSolidGround) {
    Physics& physics = t.world.service<Physics>();
    for (GameObject* holder : {layout.playerStarts, layout.spawningPoints, layout.bombPlaces})
        for (Vec3 at : places(holder)) {
            RaycastHit hit;
            EXPECT_TRUE(physics.raycast(at + Vec3(0, 0.3f, 0), Vec3(0, -1, 0), 1.5f, Physics::kAllLayers, hit))
                << at.x << "," << at.y << "," << at.z;
        }
}

INSTANTIATE_TEST_SUITE_P(Maps, MapReachability,
                         ::testing::Values(MapCase{"Map1", scenes::buildMap1Layout, 12},
                                           MapCase{"Map3", scenes::buildMap3Layout, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
