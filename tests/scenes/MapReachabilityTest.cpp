// Every map's navigation mesh, baked as its level scene bakes it when the direct start loads it,
// reaches on foot from each of the player's start points every enemy spawning place, bomb place,
// team-match spawn point and placed level's marker, and the raised floors up their ramps and
// ladders; it keeps out of buildings with nowhere to stand; and every marker stands on the ground
// under it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "levelplay/SoloModeHandlerScript.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/testing/TestWorld.h"
#include "scenes/GamePlayData.h"
#include "scenes/LevelBoot.h"
#include "scenes/Map4Layout.h"
#include "scenes/SceneCatalog.h"
#include "words/Tags.h"

namespace {

using namespace platform;

struct MapCase {
    const char* name;
    int map;
    std::vector<Vec3> raisedFloors;     // reached up ramps or ladders
    std::vector<Vec3> insideBuildings;  // solid inside: the mesh keeps out
    std::vector<const char*> ladders;   // ladder objects, standing at their feet
    float ladderHeight = 0.0f;          // the floor a ladder's top steps onto, above its foot
};

void PrintTo(const MapCase& c, std::ostream* os) { *os << c.name; }

std::string where(Vec3 at) { return std::to_string(at.x) + "," + std::to_string(at.y) + "," + std::to_string(at.z); }

class MapReachability : public ::testing::TestWithParam<MapCase> {
public:
    platform::testing::TestWorld t;
    scenes::GamePlayParts parts;

    void SetUp() override {
        scenes::registerAll(t.world);
        std::string error;
        const std::string scene = scenes::prepareDirectStart(t.world, 0, GetParam().map, 0, error);
        ASSERT_FALSE(scene.empty()) << error;
        t.world.loadScene(scene);
        t.frame();
        scenes::skipLevelIntro(t.world);
        ASSERT_TRUE(t.until([&] { return t.world.find("GamePlayData(Clone)") != nullptr; }, 600));
        parts = scenes::findGamePlayParts(t.world);
        ASSERT_TRUE(parts.flow);
        ASSERT_TRUE(t.world.service<Navigation>().isBaked());
    }

    static std::vector<Vec3> childrenOf(GameObject* holder) {
        std::vector<Vec3> out;
        if (holder)
            for (Transform* p : holder->transform().children()) out.push_back(p->position());
        return out;
    }
    std::vector<Vec3> starts() { return childrenOf(parts.flow->PSpawnHolder.get()); }
    std::vector<Vec3> spawns() { return childrenOf(parts.flow->SSpawnHolder.get()); }
    std::vector<Vec3> bombs() { return childrenOf(parts.flow->BombSpawnHolder.get()); }
    std::vector<Vec3> teamSpawns() {
        std::vector<Vec3> out = childrenOf(t.world.find("TeamASpawns"));
        for (Vec3 p : childrenOf(t.world.find("TeamBSpawns"))) out.push_back(p);
        return out;
    }
    // The placed levels' objectives, their ways out and the places of the chief's talk.
    std::vector<Vec3> placedLevelMarkers() {
        std::vector<Vec3> out;
        GameObject* container = t.world.findWithTag(words::kEnemyContainerTag);
        Transform* placed = container ? container->transform().find("PlacedLevels") : nullptr;
        if (!placed) return out;
        for (Transform* level : placed->children())
            for (Transform* marker : level->children())
                if (const std::string& name = marker->gameObject().name();
                    name == "Objective" || name == "Exit" || name == "TalkPlace")
                    out.push_back(marker->position());
        return out;
    }
};

TEST_P(MapReachability, EveryPlaceIsReachedOnFootFromEveryStart) {
    Navigation& nav = t.world.service<Navigation>();
    ASSERT_EQ(starts().size(), 3u);
    EXPECT_GE(spawns().size(), 12u);
    EXPECT_EQ(bombs().size(), 8u);
    EXPECT_GE(teamSpawns().size(), 10u);
    EXPECT_FALSE(placedLevelMarkers().empty());
    struct Goal {
        const char* what;
        std::vector<Vec3> at;
    };
    const Goal goals[] = {{"spawning place", spawns()},
                          {"bomb place", bombs()},
                          {"team spawn", teamSpawns()},
                          {"placed level's marker", placedLevelMarkers()},
                          {"raised floor", GetParam().raisedFloors}};
    for (Vec3 start : starts())
        for (const Goal& goal : goals)
            for (Vec3 at : goal.at) {
                NavPath path;
                ASSERT_TRUE(nav.calculatePath(start, at, path)) << goal.what << " at " << where(at);
                EXPECT_EQ(path.status, NavPathStatus::Complete) << goal.what << " at " << where(at) << " from " << where(start);
                // The path ends at the place itself, not at the foot of what it stands on.
                ASSERT_FALSE(path.corners.empty());
                const Vec3 end = path.corners.back();
                EXPECT_LT(glm::length(Vec3(end.x - at.x, 0, end.z - at.z)), 0.6f) << goal.what << " at " << where(at);
                EXPECT_LT(std::abs(end.y - at.y), 0.8f) << goal.what << " at " << where(at);
            }
    for (Vec3 inside : GetParam().insideBuildings) {
        NavPath path;
        nav.calculatePath(starts().front(), inside, path);
        EXPECT_NE(path.status, NavPathStatus::Complete) << "inside at " << where(inside);
    }
}

// The markers stand on the ground or floor under them (not inside a building nor over a gap), and a
// ladder's top steps onto the floor it climbs to.
TEST_P(MapReachability, EveryMarkerStandsOnTheGroundAndEveryLadderReachesItsFloor) {
    Physics& physics = t.world.service<Physics>();
    std::vector<Vec3> markers = spawns();
    for (const std::vector<Vec3>& more : {bombs(), starts(), teamSpawns()})
        markers.insert(markers.end(), more.begin(), more.end());
    for (Vec3 at : markers) {
        RaycastHit hit;
        ASSERT_TRUE(physics.raycast(at + Vec3(0, 0.5f, 0), Vec3(0, -1, 0), 3.0f, Physics::kAllLayers, hit,
                                    QueryTriggers::Ignore))
            << where(at);
        EXPECT_NEAR(hit.point.y, at.y - 0.3f, 0.35f) << "the ground under " << where(at) << ": " << hit.gameObject()->name();
    }
    for (const char* name : GetParam().ladders) {
        GameObject* ladder = t.world.find(name);
        ASSERT_TRUE(ladder) << name;
        const Vec3 foot = ladder->transform().position();
        RaycastHit hit;
        EXPECT_TRUE(physics.raycast(foot + Vec3(0, 0.3f, 0), Vec3(0, -1, 0), 1.5f, Physics::kAllLayers, hit)) << name;
        // Just past the ladder's top, toward what it leans on, there is floor to step onto.
        ASSERT_TRUE(physics.raycast(foot + Vec3(0, GetParam().ladderHeight + 1.0f, -0.8f), Vec3(0, -1, 0), 2.0f,
                                    Physics::kAllLayers, hit))
            << name;
        EXPECT_NEAR(hit.point.y, foot.y + GetParam().ladderHeight, 0.05f) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Maps, MapReachability,
    ::testing::Values(MapCase{"Map1", 0, {}, {}, {}, 0.0f},
                      // Up the ramps: the parking deck and the square's terrace; the tower and the
                      // office are solid.
                      MapCase{"Map2", 1, {Vec3(36, 4.1f, -40), Vec3(-44, 4.1f, -46)}, {Vec3(41, 0.25f, 41), Vec3(42, 0.25f, -17)}, {}, 0.0f},
                      MapCase{"Map3", 2, {}, {}, {}, 0.0f},
                      // The landing pad's deck, up its ramp; its two ladders climb to it.
                      MapCase{"Map4", 3, {Vec3(-20, scenes::kMap4PadHeight, -32)}, {}, {"LadderLook0", "LadderLook1"},
                              scenes::kMap4PadHeight}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
