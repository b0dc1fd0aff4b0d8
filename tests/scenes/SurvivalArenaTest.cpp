// The survival arena "WarhouseEnvironmentSurvival" as survival plays it: its navigation mesh takes
// the player from each start to every spawning place, bomb place and both ends of the walkway; its
// survival level counts the quota down under "Alive:" and spawns at its places; a fall in it records
// the place; and the survival level screen leads a player from the title menu into it, where the bot
// plays level 1 to the rank screen.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/Driver.h"
#include "app/DriverScript.h"
#include "levelplay/GameManagerScript.h"
#include "levelplay/SoloModeHandlerScript.h"
#include "levelplay/Timer.h"
#include "levelplay/UIManagerScript.h"
#include "menus/RankScreen.h"
#include "opponents/HealthScript.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/services/PreferenceStore.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Text.h"
#include "player/playercontroller.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"
#include "scenes/GamePlayData.h"
#include "scenes/LevelBoot.h"
#include "scenes/MapPoints.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SurvivalArenaLayout.h"
#include "words/SceneNames.h"
#include "words/SurvivalRules.h"

namespace {

using namespace platform;
namespace keys = progress::keys;

class SurvivalArena : public ::testing::Test {
public:
    platform::testing::TestWorld t{1};
    scenes::GamePlayParts parts;

    void SetUp() override { scenes::registerAll(t.world); }

    // Survival level `level` started directly, as `--mode 4` does, until the survival flow is awake.
    void start(int level) {
        std::string error;
        const std::string scene = scenes::prepareDirectStart(t.world, 4, 0, level, error);
        ASSERT_EQ(scene, words::kSurvivalScene) << error;
        t.world.loadScene(scene);
        ASSERT_TRUE(t.until(
            [&] {
                parts = scenes::findGamePlayParts(t.world);
                return parts.survivalFlow && parts.survivalFlow->gameObject().activeInHierarchy();
            },
            600));
        ASSERT_TRUE(parts.gm && parts.ui && parts.player);
    }
    levelplay::GameManagerScript& gm() { return *parts.gm; }

    std::vector<Vec3> places(const char* holder) {
        std::vector<Vec3> out;
        if (GameObject* h = t.world.find(holder))
            for (Transform* p : h->transform().children()) out.push_back(p->position());
        return out;
    }
};

TEST_F(SurvivalArena, EverySpawningAndBombPlaceAndTheWalkwayIsWalkedToFromEachStart) {
    start(1);
    const std::vector<Vec3> starts = places(scenes::kPlayerStartsName);
    const std::vector<Vec3> spawns = places(scenes::kSpawningPointsName);
    EXPECT_EQ(starts.size(), 3u);
    EXPECT_GE(spawns.size(), 12u);
    EXPECT_EQ(places(scenes::kBombPlacesName).size(), 8u);
    std::vector<Vec3> goals = spawns;
    for (Vec3 bomb : places(scenes::kBombPlacesName)) goals.push_back(bomb);
    const float deck = scenes::kArenaWalkwayHeight + 0.1f;
    goals.insert(goals.end(), {Vec3(-32, deck, 24.5f), Vec3(32, deck, 24.5f), Vec3(0, deck, 26)});

    Navigation& nav = t.world.service<Navigation>();
    ASSERT_TRUE(nav.isBaked());
    Physics& physics = t.world.service<Physics>();
    for (Vec3 start : starts) {
        // Survival's enemies come from far off: most places are out of a start's 50 m.
        int far = 0;
        for (Vec3 s : spawns) far += glm::distance(s, start) > 50.0f;
        EXPECT_GE(far, 4) << start.x << "," << start.z;
        for (Vec3 goal : goals) {
            const std::string where = std::to_string(goal.x) + "," + std::to_string(goal.y) + "," + std::to_string(goal.z);
            RaycastHit ground;
            EXPECT_TRUE(physics.raycast(goal + Vec3(0, 0.3f, 0), Vec3(0, -1, 0), 1.5f, Physics::kAllLayers, ground))
                << "nothing solid under " << where;
            NavPath path;
            ASSERT_TRUE(nav.calculatePath(start, goal, path)) << where;
            EXPECT_EQ(path.status, NavPathStatus::Complete) << where;
            ASSERT_FALSE(path.corners.empty()) << where;
            const Vec3 end = path.corners.back();
            EXPECT_LT(glm::length(Vec3(end.x - goal.x, 0, end.z - goal.z)), 0.6f) << where;
            EXPECT_LT(std::abs(end.y - goal.y), 0.8f) << where;
        }
    }
}

TEST_F(SurvivalArena, ALevelCountsItsQuotaDownUnderAliveAndSpawnsAtTheArenasPlaces) {
    start(2);
    EXPECT_EQ(t.world.activeSceneName(), words::kSurvivalScene);
    EXPECT_EQ(progress::MMStatsHolder::Instance->selectedEnvID, words::kSurvivalMap);
    EXPECT_EQ(gm().totalInLevelEnemy, words::survivalEnemyQuota(2));
    EXPECT_EQ(gm().enemiesCounter->text, "50");
    Transform* caption = parts.root->transform().find("GameManager/KillCounter/Caption");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->gameObject().getComponent<Text>()->text, "Alive:");
    // The clock holds its 18 minutes, hidden and stopped until the countdown's "GO!".
    levelplay::Timer& clock = *gm().timerRef;
    EXPECT_NEAR(clock.timeLeft, 1080.0f, 0.5f);
    EXPECT_TRUE(clock.stop);
    EXPECT_FALSE(gm().timerObj->activeSelf());
    ASSERT_TRUE(t.until([&] { return !gm().countDownObj->activeSelf(); }, 600));
    EXPECT_FALSE(clock.stop);
    EXPECT_TRUE(gm().timerObj->activeSelf());

    // The first three enemies come at the arena's spawning places.
    const std::vector<Vec3> spawns = places(scenes::kSpawningPointsName);
    std::set<const opponents::HealthScript*> seen;
    ASSERT_TRUE(t.until(
        [&] {
            for (auto* h : t.world.findObjectsOfType<opponents::HealthScript>()) {
                if (!seen.insert(h).second) continue;
                const Vec3 at = h->transform().root()->position();
                bool onPlace = false;
                for (Vec3 s : spawns) onPlace |= glm::length(Vec3(at.x - s.x, 0, at.z - s.z)) < 0.5f;
                EXPECT_TRUE(onPlace) << at.x << "," << at.z;
            }
            return seen.size() >= 3;
        },
        60 * 15));

    // Each kill takes one off the count; the caption stays.
    for (int i = 0; i < 5; ++i) {
        gm().totalKilledEnemies += 1;
        gm().SetEnemyCounter();
    }
    t.frame();
    EXPECT_EQ(gm().enemiesCounter->text, "45");
    EXPECT_EQ(caption->gameObject().getComponent<Text>()->text, "Alive:");
}

TEST_F(SurvivalArena, AFallWithAPoorPlaceFailsTheLevelAndKeepsThePlace) {
    start(1);
    for (int i = 0; i < 10; ++i) {
        gm().totalKilledEnemies += 1;
        gm().SetEnemyCounter();
    }
    parts.player->getComponent<player::playercontroller>()->hitpoints = 0.0f;
    ASSERT_TRUE(t.until([&] { return parts.screens[levelplay::UIManagerScript::kMissionFailedScreen]->activeSelf(); }, 900));
    EXPECT_EQ(parts.ui->rankScreen->getComponent<menus::RankScreen>()->rankLevel->text, "30");
    EXPECT_EQ(prefs().getInt(keys::LMSRank(1)), 30);
    EXPECT_EQ(prefs().getInt(keys::LMSEnv), 0) << "a failure opens no level";
}

// A new player goes from the title menu through the store to the survival screen, takes its first
// level button into the arena, and the bot plays it to the rank screen: a first place, saved.
TEST(SurvivalArenaMenus, TheSurvivalScreensFirstLevelLeadsToTheArenaWhereTheBotReachesTheRankScreen) {
    platform::testing::TestWorld t{1};
    scenes::registerAll(t.world);
    app::Driver driver{t.world};
    app::testing::DriverScript script{[&](const std::string& line) { return driver.handle(line); }};
    ASSERT_TRUE(script.walksToPlaySelection()) << script.scene();
    script.tapWhenReady("BtnSurvival");
    script.tapWhenReady("BtnMap1");
    script.tapWhenReady("BtnLevel0");
    ASSERT_TRUE(script.reaches(words::kSurvivalScene));
    ASSERT_TRUE(script.advanceUntil([&] { return script.levelState() == "playing"; }));
    const app::Json level = script.send(R"({"cmd":"level"})");
    EXPECT_EQ(level.get("mode")->asNumber(), 4);
    EXPECT_EQ(level.get("map")->asNumber(), words::kSurvivalMap);
    EXPECT_EQ(level.get("level")->asNumber(), 1);

    const auto played = app::autoplay(t.world, 1, 60.0);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].result, "won") << app::formatOutcome(played[0]);
    const scenes::GamePlayParts parts = scenes::findGamePlayParts(t.world);
    ASSERT_TRUE(parts.ui);
    // The rank screen showed a winning place (below 16) before the mission-complete screen, and
    // that place is the one kept.
    const std::string place = parts.ui->rankScreen->getComponent<menus::RankScreen>()->rankLevel->text;
    EXPECT_LT(std::stoi(place), 16);
    EXPECT_EQ(script.pref("LMSRank1"), std::stoi(place)) << "the place shown is the place kept";
    EXPECT_EQ(script.pref("LMSEnv"), 1) << "survival level 2 opens";
}

}  // namespace
