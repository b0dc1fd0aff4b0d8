// The first map's level, played headless from the direct start: it builds with its HUD, player and
// navigation mesh, counts down to "GO!", and a level won through the player's own shots ends on the
// mission-complete screen that pays the coins; and the executable plays it from its flags.
#include <gtest/gtest.h>

#include "opponents/HealthScript.h"
#include "platform/navigation/NavMeshAgent.h"

#include <string>
#include <vector>

#include "levelplay/GameManagerScript.h"
#include "levelplay/GameSpwanerScript.h"
#include "levelplay/SoloModeHandlerScript.h"
#include "levelplay/Timer.h"
#include "levelplay/UIManagerScript.h"
#include "platform/physics/CharacterController.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/services/PreferenceStore.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestWorld.h"
#include "player/playerrotate.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"
#include "scenes/GamePlayData.h"
#include "scenes/LevelBoot.h"
#include "scenes/Map1Level.h"
#include "scenes/SceneCatalog.h"
#include "testing/RunExecutable.h"
#include "scenes/StandInEnemies.h"
#include "words/Layers.h"
#include "words/SceneNames.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// Plays a level in a headless world through the same components the game uses. A test calls start,
// which turns mode, map and level into a scene, loads it, skips the intro and collects the
// gameplay objects into parts; the rest of the test reads and drives the level through those.
// Enemies are killed by holding the fire button with a target placed in view, so aiming, damage,
// kill count, quota and result screen are checked as one chain. The last two tests cover refused
// starts and the executable.
class Map1LevelTest : public ::testing::Test {
public:
    platform::testing::TestWorld t;
    scenes::GamePlayParts parts;

    void SetUp() override { scenes::registerAll(t.world); }

    void start(int mode, int map, int level) {
        std::string error;
        const std::string scene = scenes::prepareDirectStart(t.world, mode, map, level, error);
        // A refused start returns an empty name and puts the reason into error, so the reason is
        // printed with the failure.
        ASSERT_EQ(scene, words::kMap1Scene) << error;
        t.world.loadScene(scene);
        t.frame();
        // Straight past the intro to the gameplay copy.
        if (auto* boot = t.world.findObjectOfType<levelplay::GameSpwanerScript>()) boot->SkipCutsceneFunction();
        // The gameplay copy appears some frames after the intro is skipped. The parts are looked
        // up only then, as they belong to that copy.
        ASSERT_TRUE(t.until([&] { return t.world.find("GamePlayData(Clone)") != nullptr; }, 600));
        parts = scenes::findGamePlayParts(t.world);
        // gm() and the tests dereference these without a check of their own, so a lost part has to
        // stop the start here.
        ASSERT_TRUE(parts.gm && parts.ui && parts.flow && parts.player && parts.camera);
    }

    levelplay::GameManagerScript& gm() { return *parts.gm; }

    // Nothing but enemies within 8 m along the view.
    static bool clearAhead(const platform::Transform& view) {
        platform::RaycastHit hit;
        // Taking the enemy layer's bit out of the mask lets the ray pass through enemies, so one
        // standing in front does not count as a blocked view.
        const int walls = platform::Physics::kDefaultRaycastLayers & ~platform::Physics::layerBit(words::kEnemyLayer);
        return !platform::physics().raycast(view.position(), view.forward(), 8.0f, walls, hit);
    }

    // Living stand-in enemies of the level.
    std::vector<GameObject*> enemies() {
        std::vector<GameObject*> out;
        t.world.forEachObject([&](GameObject& o) {
            if (o.isDestroyPending() || !o.activeInHierarchy()) return;
            auto* health = o.getComponent<opponents::HealthScript>();
            // Enemies with no health left may still be in the scene, and leaving them out keeps
            // the test from aiming at a body. The root is returned because the health may sit on a
            // child, while the whole enemy has to be moved.
            if (health && health->health > 0.0f) out.push_back(&o.transform().root()->gameObject());
        });
        return out;
    }
};

TEST_F(Map1LevelTest, TheLevelBuildsWithItsHudPlayerOnAStartPointAndTheNavigationMesh) {
    start(0, 0, 0);
    EXPECT_NE(t.world.find("GamePlayData(Clone)"), nullptr);
    EXPECT_EQ(t.world.activeSceneName(), "Map1Environment");
    ASSERT_NE(progress::MMStatsHolder::Instance.get(), nullptr);
    EXPECT_EQ(progress::MMStatsHolder::Instance->envSceneName.at(0), "Map1Environment");

    // The countdown runs 3, 2, 1, 0 and then "GO!", and the panel goes.
    std::vector<std::string> seen;
    ASSERT_TRUE(gm().countDownObj->activeSelf());
    // Texts are noted only when they change, so a number shown for many frames gives one entry.
    // The limit of 300 frames, 5 s, ends the loop if the panel stays up.
    for (int i = 0; i < 300 && gm().countDownObj->activeSelf(); ++i) {
        const std::string& now = gm().countdownTxt->text;
        if (seen.empty() || seen.back() != now) seen.push_back(now);
        t.frame();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "0", "GO!"}));
    EXPECT_FALSE(gm().countDownObj->activeSelf());

    // The counter shows the quota of solo level 0 (4 or 5); a solo level's clock stays hidden.
    const int quota = parts.flow->enemiesInSelectedLevel;
    // The quota is not the same on each start, so the counter is compared with the value the level
    // really drew.
    EXPECT_TRUE(quota == 4 || quota == 5) << quota;
    EXPECT_EQ(gm().enemiesCounter->text, "0/" + std::to_string(quota));
    EXPECT_TRUE(gm().enemiesCounter->gameObject().activeInHierarchy());
    EXPECT_TRUE(parts.hud->activeInHierarchy());
    EXPECT_NE(parts.clock->timerText.get(), nullptr);
    EXPECT_FALSE(gm().timerObj->activeSelf());

    // The player stands on the ground at one of the start points.
    const Vec3 at = parts.player->transform().position();
    bool nearStart = false;
    GameObject* starts = parts.flow->PSpawnHolder.get();
    ASSERT_NE(starts, nullptr);
    for (int i = 0; i < starts->transform().childCount(); ++i) {
        const Vec3 s = starts->transform().child(i)->position();
        // Only x and z are compared, since the player may settle a little in height; the height
        // has its own check against the ground below. One matching start point is enough.
        nearStart |= std::abs(s.x - at.x) < 0.5f && std::abs(s.z - at.z) < 0.5f;
    }
    EXPECT_TRUE(nearStart) << at.x << " " << at.y << " " << at.z;
    EXPECT_NEAR(at.y, 0.0f, 0.2f);
    EXPECT_TRUE(parts.player->getComponent<platform::CharacterController>()->isGrounded());

    auto& nav = t.world.service<platform::Navigation>();
    EXPECT_TRUE(nav.isBaked());
    // The baked flag alone would not show that the mesh has any ground to walk on.
    EXPECT_GT(nav.bakeStats().polygons, 0);
}

TEST_F(Map1LevelTest, ShootingTheQuotaDownWinsTheLevelAndTheResultScreenPaysCoins) {
    start(0, 0, 0);
    const int coinsBefore = platform::prefs().getInt(progress::keys::haveCoins);
    const int quota = parts.flow->enemiesInSelectedLevel;

    // Each enemy that spawns is brought in front of the player's view and shot down with "Fire1".
    int shotDown = 0;
    // The guard counts passes, not time: a pass without a living enemy costs one frame, a pass
    // with one lasts until it is shot. The assertion after the loop tells a met goal from a guard
    // that ran out.
    for (int guard = 0; guard < 6000 && !gm().goalMet(); ++guard) {
        std::vector<GameObject*> living = enemies();
        if (living.empty()) {
            t.frame();
            continue;
        }
        GameObject& enemy = *living.front();
        // Turn until the view is clear for 8 m (the start may face a container), as the look
        // area's drags would turn the player.
        const platform::Transform& view = parts.camera->transform();
        // Eight turns of 45 degrees make a full circle, so all eight directions are tried before
        // the test gives up.
        for (int turn = 0; turn < 8 && !clearAhead(view); ++turn) {
            parts.player->getComponent<player::playerrotate>()->rotationX += 45.0f;
            // The view follows the new rotation over some frames, so it gets 30 of them before the
            // ray is cast again.
            t.frames(30);
        }
        ASSERT_TRUE(clearAhead(view));
        Vec3 ahead = view.forward();
        // Without its vertical part the direction stays level, and normalising makes the 6 below a
        // true distance on the ground even when the view is tilted.
        ahead.y = 0.0f;
        ahead = glm::normalize(ahead);
        // The 1.6 brings the spot from eye height down to the feet: a view at (0, 1.6, 0) looking
        // along (0, 0, 1) gives (0, 0, 6). That is inside the 8 m just found clear.
        const Vec3 spot = view.position() + ahead * 6.0f - Vec3(0.0f, 1.6f, 0.0f);
        // An enemy with an agent is moved through it, so that the agent's own place on the mesh
        // and the object stay together.
        if (auto* agent = enemy.getComponentInChildren<platform::NavMeshAgent>(true))
            agent->warp(spot);
        else
            enemy.transform().setPosition(spot);
        const int before = gm().totalKilledEnemies;
        t.press("Fire1");
        for (int i = 0; i < 600 && gm().totalKilledEnemies == before; ++i) t.frame();
        // Fire is released before the next enemy is chosen, so each kill belongs to the one just
        // placed in view.
        t.release("Fire1");
        // The count has to rise by one exactly, so a kill counted twice fails as well as a missed
        // one.
        ASSERT_EQ(gm().totalKilledEnemies, before + 1) << "the shots did not bring enemy " << shotDown << " down";
        ++shotDown;
        EXPECT_EQ(gm().enemiesCounter->text, std::to_string(shotDown) + "/" + std::to_string(quota));
        t.frames(5);
    }
    ASSERT_TRUE(gm().goalMet());
    EXPECT_EQ(shotDown, quota);

    // The victory banner, then the mission-complete screen, which pays into the saved coins.
    GameObject* complete = parts.screens.at(levelplay::UIManagerScript::kMissionCompleteScreen).get();
    ASSERT_TRUE(t.until([&] { return complete->activeSelf(); }, 1200));
    EXPECT_TRUE(t.until([&] { return platform::prefs().getInt(progress::keys::haveCoins) > coinsBefore; }, 1200));
    // The wait above ends at the first change of the balance, so the full sum has to be there by
    // then: at least 1600 coins for a quota of 4, or 2000 for 5.
    EXPECT_GE(platform::prefs().getInt(progress::keys::haveCoins), coinsBefore + quota * 400);
}

TEST_F(Map1LevelTest, DirectStartsOutsideTheBuiltMapsSayWhatExists) {
    struct Case { int mode, map, level; const char* says; };
    // The limits depend on the mode: level 30 is past the end in mode 1 but allowed in mode 0, and
    // level 0 is refused in mode 4, which counts from 1. The very large level has to get the same
    // answer as a slightly wrong one.
    const Case cases[] = {{5, 0, 0, "not a mode"}, {0, 4, 0, "not a map"}, {0, 0, -1, "not a level"},
                          {0, 0, 40, "levels are 0 to 39"}, {1, 0, 30, "levels are 0 to 29"},
                          {4, 0, 0, "not a level of mode 4: its levels are 1 to 10"},
                          {4, 0, 1000000000, "its levels are 1 to 10"}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(scenes::prepareDirectStart(t.world, c.mode, c.map, c.level, error).empty());
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(Map1LevelRunTest, TheExecutablePlaysTheLevelFromItsFlagsAndSaysHowItStands) {
    platform::testing::TempFolder folder;
    // The save file lies in a temporary folder, so the run starts without progress and leaves a
    // player's own file alone. The quotes keep a path with spaces in one piece.
    const app::testing::ExecutableRun run = app::testing::runExecutable(
        "--mode 0 --map 0 --level 2 --frames 300 --headless --save-file '" + folder.file("progress.db") + "'");
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    // The simulated time follows from the frame count at 60 frames a second: 300 / 60 = 5.000 s,
    // however long the run really takes.
    EXPECT_NE(out.find("scene Map1Environment, 300 frames, 5.000 s simulated"), std::string::npos) << out;
    // Nobody shoots in this run, so the kills stay at 0; the text is matched only up to the slash,
    // which leaves the quota open.
    EXPECT_NE(out.find(", kills 0/"), std::string::npos) << out;
    EXPECT_NE(out.find(", level playing"), std::string::npos) << out;

    const app::testing::ExecutableRun bad = app::testing::runExecutable(
        "--mode 0 --map 4 --headless --save-file '" + folder.file("other.db") + "'");
    // A refused flag gives status 2, distinct from the 0 of a played level, so a calling script
    // can tell them apart.
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find("--map needs a map number from 0 to 3"), std::string::npos) << bad.out;
}

}  // namespace
