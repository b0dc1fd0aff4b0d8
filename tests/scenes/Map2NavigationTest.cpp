// The second map's level as the direct start loads it: a bake of the crossroads leaves no spawning
// place or bomb place unreachable from any of the player's starts, the raised deck and terrace are
// reached by their ramps, and every marker stands where the level code looks for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/testing/TestWorld.h"
#include "levelplay/SoloModeHandlerScript.h"
#include "scenes/GamePlayData.h"
#include "scenes/LevelBoot.h"
#include "scenes/SceneCatalog.h"
#include "words/SceneNames.h"
#include "words/Tags.h"

using namespace platform;

namespace {

class Map2NavigationTest : public ::testing::Test {
public:
    platform::testing::TestWorld t;

    void SetUp() override {
        scenes::registerAll(t.world);
        std::string error;
        const std::string scene = scenes::prepareDirectStart(t.world, 0, 1, 0, error);
        ASSERT_EQ(scene, words::kMap2Scene) << error;
        t.world.loadScene(scene);
        t.frame();
        scenes::skipLevelIntro(t.world);
        ASSERT_TRUE(t.until([&] { return t.world.find("GamePlayData(Clone)") != nullptr; }, 600));
        parts = scenes::findGamePlayParts(t.world);
        ASSERT_TRUE(parts.flow);
    }

    scenes::GamePlayParts parts;

    static std::vector<Vec3> childrenOf(GameObject* holder) {
        std::vector<Vec3> out;
        if (holder)
            for (Transform* p : holder->transform().children()) out.push_back(p->position());
        return out;
    }
    std::vector<Vec3> starts() { return childrenOf(parts.flow->PSpawnHolder.get()); }
    std::vector<Vec3> spawns() { return childrenOf(parts.flow->SSpawnHolder.get()); }
    std::vector<Vec3> bombs() { return childrenOf(parts.flow->BombSpawnHolder.get()); }
    // The placed levels' objectives, their way out and the place of the chief's talk.
    std::vector<Vec3> placedLevelMarkers() {
        std::vector<Vec3> out;
        GameObject* container = t.world.findWithTag(words::kEnemyContainerTag);
        if (!container) return out;
        for (const char* path : {"PlacedLevels/Level0/Objective", "PlacedLevels/Level1/Objective",
                                 "PlacedLevels/Level2/Objective", "PlacedLevels/Level3/Objective",
                                 "PlacedLevels/Level4/Objective", "PlacedLevels/Level0/Exit", "PlacedLevels/Level9/TalkPlace"})
            if (Transform* marker = container->transform().find(path)) out.push_back(marker->position());
        return out;
    }
};

TEST_F(Map2NavigationTest, EverySpawningAndBombPlaceIsReachedOnFootFromEveryStart) {
    Navigation& nav = t.world.service<Navigation>();
    ASSERT_TRUE(nav.isBaked());
    ASSERT_EQ(starts().size(), 3u);
    ASSERT_EQ(placedLevelMarkers().size(), 7u);
    EXPECT_GE(spawns().size(), 12u);
    EXPECT_EQ(bombs().size(), 8u);
    struct Goal { const char* what; std::vector<Vec3> at; };
    const Goal goals[] = {{"spawning place", spawns()},
                          {"bomb place", bombs()},
                          {"team spawn", childrenOf(t.world.find("TeamBSpawns"))},
                          {"placed level's marker", placedLevelMarkers()},
                          // Up the ramps: the parking deck and the square's terrace.
                          {"raised floor", {Vec3(36, 4.1f, -40), Vec3(-44, 4.1f, -46)}}};
    for (Vec3 start : starts())
        for (const Goal& goal : goals)
            for (Vec3 at : goal.at) {
                NavPath path;
                ASSERT_TRUE(nav.calculatePath(start, at, path)) << goal.what;
                EXPECT_EQ(path.status, NavPathStatus::Complete)
                    << goal.what << " at " << at.x << "," << at.y << "," << at.z << " from " << start.x << "," << start.z;
                ASSERT_FALSE(path.corners.empty());
                EXPECT_LT(glm::distance(path.corners.back(), at), 1.0f) << goal.what << " at " << at.x << "," << at.z;
            }
    // Inside the tower and the office there is nowhere to stand: the mesh keeps out of them.
    for (Vec3 inside : {Vec3(41, 0.25f, 41), Vec3(42, 0.25f, -17)}) {
        NavPath path;
        nav.calculatePath(starts().front(), inside, path);
        EXPECT_NE(path.status, NavPathStatus::Complete) << inside.x << "," << inside.z;
    }
}

// The raised floors stand where the navigation reaches them, and the markers over the road and the
// pavements stand on solid ground, not inside a building.
TEST_F(Map2NavigationTest, EveryMarkerStandsOnTheGroundItIsOver) {
    Physics& physics = t.world.service<Physics>();
    std::vector<Vec3> markers = spawns();
    for (Vec3 p : bombs()) markers.push_back(p);
    for (Vec3 p : starts()) markers.push_back(p);
    ASSERT_GE(markers.size(), 23u);
    for (Vec3 at : markers) {
        RaycastHit hit;
        ASSERT_TRUE(physics.raycast(at + Vec3(0, 0.5f, 0), Vec3(0, -1, 0), 3.0f, Physics::kAllLayers, hit,
                                    QueryTriggers::Ignore))
            << at.x << "," << at.z;
        EXPECT_NEAR(hit.point.y, at.y - 0.3f, 0.35f) << "the ground under " << at.x << "," << at.z << ": "
                                                     << hit.gameObject()->name();
    }
}

}  // namespace
