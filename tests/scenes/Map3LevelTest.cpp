// The works yard's level scene from the direct start: the bootstrap with both intros and the boss
// cutscene, the placed levels with their kill targets, and every marker of the placed levels and the
// chief's talk on ground the player walks to from the gate.
#include <gtest/gtest.h>

#include <string>

#include "levelplay/BossCutsceneManager.h"
#include "levelplay/GameSpwanerScript.h"
#include "levelplay/LevelPlacemenetManager.h"
#include "platform/navigation/Navigation.h"
#include "platform/testing/TestWorld.h"
#include "scenes/LevelBoot.h"
#include "scenes/Map1PlacedLevels.h"
#include "scenes/MapPoints.h"
#include "scenes/SceneCatalog.h"
#include "words/SceneNames.h"
#include "words/Tags.h"

namespace {

using namespace platform;

// Loads the third map once per test, in solo mode at level 0, and examines the scene after a
// single frame without waiting for the gameplay to come. One test follows the bootstrap's links to
// its intro shots and the boss cutscene. The other gathers the placed levels' markers by name and
// asks the navigation service for a path to each from the first player start.
class Map3Level : public ::testing::Test {
public:
    platform::testing::TestWorld t;

    void SetUp() override {
        scenes::registerAll(t.world);
        std::string error;
        const std::string scene = scenes::prepareDirectStart(t.world, 0, 2, 0, error);
        ASSERT_EQ(scene, words::kMap3Scene) << error;
        t.world.loadScene(scene);
        t.frame();
    }
};

TEST_F(Map3Level, TheBootstrapFliesBothIntrosAndTheBossCutsceneOverTheYard) {
    auto* boot = t.world.findObjectOfType<levelplay::GameSpwanerScript>();
    ASSERT_TRUE(boot);
    EXPECT_EQ(boot->Env.get(), t.world.find("Map3"));
    EXPECT_EQ(boot->playerCutScene1.size(), 3u);
    EXPECT_EQ(boot->playerCutScene2.size(), 2u);
    GameObject* boss = t.world.findWithTag(words::kBossCutsceneTag);
    // Both halves are needed before the next line, which looks for the manager on the first child
    // itself.
    ASSERT_TRUE(boss && boss->transform().child(0));
    auto* shots = boss->transform().child(0)->gameObject().getComponent<levelplay::BossCutsceneManager>();
    ASSERT_TRUE(shots);
    EXPECT_EQ(shots->cutsceneObjects.size(), 3u);
}

TEST_F(Map3Level, ThePlacedLevelsKeepTheirTargetsAndTheirMarkersAreWalkedToFromTheGate) {
    auto* placed = t.world.findObjectOfType<levelplay::LevelPlacemenetManager>();
    ASSERT_TRUE(placed);
    ASSERT_EQ(placed->levels.size(), static_cast<size_t>(scenes::kMap1PlacedLevels));
    std::vector<Vec3> markers;
    for (int i = 0; i < scenes::kMap1PlacedLevels; ++i) {
        // The size asserted above is that of levels, a separate list, so at() turns a short
        // EnemiesInLevel into an exception that fails the test.
        EXPECT_EQ(placed->EnemiesInLevel.at(static_cast<size_t>(i)), scenes::map1PlacedKills(i));
        // A level without one of these names is passed over silently; the count after the loop is
        // what catches a lost marker.
        for (const char* name : {"Objective", "Exit", "PoliceChief", "TalkPlace"})
            if (Transform* m = placed->levels[static_cast<size_t>(i)]->transform().find(name)) markers.push_back(m->position());
    }
    // An objective and an exit for each level, plus the two markers of the chief's talk: ten
    // levels would give 22.
    ASSERT_EQ(markers.size(), static_cast<size_t>(2 * scenes::kMap1PlacedLevels + 2)) << "the chief and his talk place";
    const Vec3 gate = t.world.find(scenes::kPlayerStartsName)->transform().child(0)->position();
    for (Vec3 at : markers) {
        NavPath path;
        ASSERT_TRUE(t.world.service<Navigation>().calculatePath(gate, at, path));
        EXPECT_EQ(path.status, NavPathStatus::Complete) << at.x << "," << at.z;
        // Height is left out of the distance. A path ending 0.3 off in x and 0.4 in z is 0.5 away
        // and passes.
        EXPECT_LT(glm::length(Vec3(path.corners.back().x - at.x, 0, path.corners.back().z - at.z)), 0.6f) << at.x << "," << at.z;
    }
}

}  // namespace
