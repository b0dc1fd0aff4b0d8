// The first map's placed levels and boss cutscene on the real level: completion on kills only where
// a level is kill-based (the level-6 item makes it so), the instruction lines of levels 0 to 8, a
// level's all-clear, the talk scene that ends the last level, and the boss cutscene's shots.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "levelplay/BossCutsceneManager.h"
#include "levelplay/Env_1Level10EndDetectorScript.h"
#include "levelplay/LevelHandlerScript.h"
#include "levelplay/TextWriters.h"
#include "scenes/Map1Cutscenes.h"
#include "scenes/Map1PlacedLevels.h"

namespace levelplay::testing {
namespace {

class PlacedLevels : public LevelFixture {
protected:
    LevelPlacemenetManager& placed() { return *LevelPlacemenetManager::Instance.get(); }
    // The kills of the level's target, and then some seconds.
    void killTarget(double wait) {
        kill(placed().enemyInSelectedLevel);
        t.seconds(wait);
    }
};

TEST_F(PlacedLevels, AKillBasedLevelCompletesOnItsKillsAndTheLevelSixItemMakesLevelSixSo) {
    play(0, 6);
    gm().totalInLevelEnemy = 100;  // the flow's own goal out of reach
    EXPECT_EQ(placed().enemyInSelectedLevel, scenes::map1PlacedKills(6));
    EXPECT_FALSE(placed().isKillBAse[6]);
    killTarget(5.0);
    EXPECT_FALSE(screenOpen(1)) << "a level that is not kill-based waits for its flow";

    play(0, 6);
    gm().totalInLevelEnemy = 100;
    placed().SetKIllBAseInLevel(6);
    killTarget(3.9);
    EXPECT_FALSE(screenOpen(1));
    t.seconds(0.2);
    EXPECT_TRUE(screenOpen(1)) << "mission complete 4 s after the last kill";
}

TEST_F(PlacedLevels, InstructionLinesPlayForLevelsZeroToEightOnly) {
    for (int level : {0, 8, 9}) {
        SCOPED_TRACE(level);
        play(0, level);
        placed().TriggerLevelVO();
        EXPECT_EQ(played("instructionVO" + std::to_string(level)), level <= 8 ? 1 : 0);
    }
}

TEST_F(PlacedLevels, ALevelsAllClearShowsItsWayOutOnce) {
    play(0, 2);
    GameObject* level = placed().levels[2].get();
    t.world.findWithTag(words::kEnemyContainerTag)->transform().child(0)->gameObject().setActive(true);
    t.frame();
    GameObject* exit = &level->transform().find("Exit")->gameObject();
    EXPECT_TRUE(level->transform().find("Objective")->gameObject().activeSelf()) << "shown at the level's start";
    kill(placed().enemyInSelectedLevel - 1);
    t.frame();
    EXPECT_FALSE(exit->activeSelf());
    kill(1);
    t.frame();
    EXPECT_TRUE(exit->activeSelf());
}

TEST_F(PlacedLevels, TheLastLevelEndsInTheChiefsTalkAndThenMissionComplete) {
    play(0, scenes::kMap1TalkLevel);
    t.world.findWithTag(words::kEnemyContainerTag)->transform().child(0)->gameObject().setActive(true);
    auto* ending = t.world.findObjectOfType<Env_1Level10EndDetectorScript>();
    ASSERT_TRUE(ending);
    // The player walks up to the chief.
    gm().ResetPlayerFPSPosition(&ending->transform());
    t.seconds(0.2);
    EXPECT_TRUE(L.playerModel->activeSelf()) << "the talk is seen in third person";
    EXPECT_FALSE(L.mainCamera->activeSelf());
    EXPECT_FALSE(ending->effect->activeSelf());
    // The chief's words are typed in full while he talks.
    t.seconds(scenes::kMap1TalkLength - 0.2);
    auto* line = t.world.findObjectOfType<TextWriters>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->getComponent<platform::Text>()->text, scenes::kMap1ChiefLine);
    t.seconds(5.0);
    EXPECT_FALSE(screenOpen(1));
    t.seconds(0.4);
    EXPECT_TRUE(screenOpen(1)) << "5 s after the talk's end";
}

TEST_F(PlacedLevels, TheBossCutsceneRunsItsShotsInTurnWithTheMainCameraOff) {
    play(0, 5);
    GameObject* shots = &t.world.findWithTag(words::kBossCutsceneTag)->transform().child(0)->gameObject();
    auto* manager = shots->getComponent<BossCutsceneManager>();
    gm().totalInLevelEnemy = 1;
    kill(1);
    ASSERT_TRUE(shots->activeSelf());
    EXPECT_FALSE(L.mainCamera->activeSelf());
    double at = 0.0;
    for (size_t i = 0; i < manager->cutsceneObjects.size(); ++i) {
        SCOPED_TRACE(i);
        t.seconds(0.05);
        EXPECT_TRUE(manager->cutsceneObjects[i]->activeSelf());
        for (size_t j = 0; j < manager->cutsceneObjects.size(); ++j)
            EXPECT_EQ(manager->cutsceneObjects[j]->activeSelf(), j == i);
        at += scenes::kMap1BossShots[i];
        t.seconds(scenes::kMap1BossShots[i] - 0.05);
    }
    t.seconds(15.1 - at);
    EXPECT_EQ(copies("Enemy5").size(), 1u) << "the boss comes once the cutscene is over";
    EXPECT_TRUE(L.mainCamera->activeSelf());
}

}  // namespace
}  // namespace levelplay::testing
