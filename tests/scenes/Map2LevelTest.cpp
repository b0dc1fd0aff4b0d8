// The second map's level around its gameplay: the intro of the first solo level runs its three shots
// before the gameplay comes, the boss cutscene has its shots, and the placed levels of the first solo
// missions carry their kill targets (and none in robot invasion).
#include <gtest/gtest.h>

#include <string>

#include "levelplay/BossCutsceneManager.h"
#include "levelplay/GameSpwanerScript.h"
#include "levelplay/LevelPlacemenetManager.h"
#include "platform/testing/TestWorld.h"
#include "scenes/LevelBoot.h"
#include "scenes/Map1Cutscenes.h"
#include "scenes/Map1PlacedLevels.h"
#include "scenes/SceneCatalog.h"
#include "words/SceneNames.h"
#include "words/Tags.h"

namespace {

// Boots the second map through the direct start and checks what its scene holds as time runs on.
// Each test calls start(), which relies on the scenes SetUp registered in the same world, then
// runs frames through t until gameplay() finds the gameplay object. The shot lists and kill
// targets are compared with the tables in scenes, so the tests follow a change made there.
class Map2LevelTest : public ::testing::Test {
public:
    platform::testing::TestWorld t;
    void SetUp() override { scenes::registerAll(t.world); }
    // Map index 1 is the second map, counting from zero. The ASSERT returns from this helper
    // alone, and the single frame lets the loaded scene run once before a test looks at it.
    void start(int mode, int level) {
        std::string error;
        const std::string scene = scenes::prepareDirectStart(t.world, mode, 1, level, error);
        ASSERT_EQ(scene, words::kMap2Scene) << error;
        t.world.loadScene(scene);
        t.frame();
    }
    bool gameplay() { return t.world.find("GamePlayData(Clone)") != nullptr; }
};

TEST_F(Map2LevelTest, TheFirstLevelsIntroRunsItsShotsBeforeTheGameplayComes) {
    start(0, 0);
    auto* boot = t.world.findObjectOfType<levelplay::GameSpwanerScript>();
    ASSERT_TRUE(boot);
    // Fatal on a mismatch, because shot 0 is indexed below.
    ASSERT_EQ(boot->playerCutScene1.size(), std::size(scenes::kMap1FirstIntro));
    EXPECT_EQ(boot->playerCutScene2.size(), std::size(scenes::kMap1SecondIntro));
    EXPECT_TRUE(boot->playerCutScene1[0].cutscene->activeInHierarchy()) << "the first shot plays";
    EXPECT_TRUE(t.world.find("Skyline")) << "the wide shots see the skyline";
    // The check lands half a second short of the summed shot lengths: shots of 3, 4 and 5 seconds
    // would put it at 11.5. The frame already run by start() fits in that margin.
    double intro = 0;
    for (float s : scenes::kMap1FirstIntro) intro += s;
    t.seconds(intro - 0.5);
    EXPECT_FALSE(gameplay()) << "still in the intro";
    ASSERT_TRUE(t.until([&] { return gameplay(); }, 120));
    EXPECT_FALSE(t.world.find("Skyline")) << "gone with the intro";

    platform::GameObject* boss = t.world.findWithTag(words::kBossCutsceneTag);
    ASSERT_TRUE(boss);
    auto* shots = boss->getComponentInChildren<levelplay::BossCutsceneManager>(true);
    ASSERT_TRUE(shots);
    EXPECT_EQ(shots->cutsceneObjects.size(), std::size(scenes::kMap1BossShots));
}

TEST_F(Map2LevelTest, PlacedLevelsCarryTheirKillTargetsInSoloOnly) {
    start(0, 3);
    ASSERT_TRUE(t.until([&] { return gameplay(); }, 600));
    auto* placed = levelplay::LevelPlacemenetManager::Instance.get();
    ASSERT_TRUE(placed);
    ASSERT_EQ(placed->levels.size(), static_cast<size_t>(scenes::kMap1PlacedLevels));
    for (int i = 0; i < scenes::kMap1PlacedLevels; ++i)
        EXPECT_EQ(placed->EnemiesInLevel[static_cast<size_t>(i)], scenes::map1PlacedKills(i)) << i;
    // start() chose level 3, so the selected count must equal entry 3 of the table just checked.
    EXPECT_EQ(placed->enemyInSelectedLevel, scenes::map1PlacedKills(3));

    // Same level and map as before, so only the mode differs. The second load also has to leave no
    // enemy container behind from the solo scene.
    start(2, 3);
    EXPECT_FALSE(t.world.findWithTag(words::kEnemyContainerTag)) << "robot invasion has no placed levels";
}

}  // namespace
