// The first map's bootstrap on the real level: the intro timeline and its skip, the gameplay copy
// behind the loading panel, the helicopter, the survival set-up, and the start without a holder.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "levelplay/GameSpwanerScript.h"
#include "platform/core/Camera.h"
#include "scenes/Map1Cutscenes.h"
#include "words/SurvivalRules.h"

namespace levelplay::testing {
namespace {

// The tests load the real scene through open and measure from loadedAt, the moment after the load.
// untilCopy then runs frames until the gameplay copy exists, which is the point the other delays
// are counted from.
class Bootstrap : public LevelFixture {
protected:
    // These are Refs because the bootstrap destroys some of the objects during a test. A Ref to a
    // destroyed object tests false, and the checks on intro rely on that.
    Ref<GameObject> loading, heli, intro, skip;
    double loadedAt = 0.0;

    // Loads the level scene with its intro left to play.
    void open(int mode, int level) {
        std::string error;
        // The start is prepared with the mode's first level, and the wanted level is put on the
        // holder afterwards. That must happen before loadScene, so that the scene starts with it.
        // A failure here leaves open but not the calling test.
        ASSERT_FALSE(scenes::prepareDirectStart(t.world, mode, 0, scenes::levelNumbers(mode).first, error).empty()) << error;
        holder = progress::MMStatsHolder::Instance.get();
        holder->selectedLevelID = level;
        t.world.loadScene(kScene);
        loadedAt = now();
        GameSpwanerScript& boot = *bootstrap();
        loading = boot.loading;
        heli = boot.heli;
        intro = boot.CutSceneMainObj;
        skip = boot.cutsceneSkip;
    }
    // Runs until the gameplay copy exists; the seconds it took.
    double untilCopy() {
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(t.until([&] { return gameplayCopy() != nullptr; }, 2000));
        return now() - loadedAt;
    }
    int gameplayCopies() {
        int n = 0;
        // Each match adds one, as true converts to 1. Objects already waiting for destruction are
        // left out, so a copy on its way out does not count.
        t.world.forEachObject([&](GameObject& o) { n += o.name() == "GamePlayData(Clone)" && !o.isDestroyPending(); });
        return n;
    }
};

TEST_F(Bootstrap, TheFirstLevelsShotsOfTwoThreeAndFourSecondsBringTheCopyAtNinePointThreeAndTheHelicopterAfter) {
    open(0, 0);
    t.frame();
    const auto& shots = bootstrap()->playerCutScene1;
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_TRUE(intro->activeSelf());
    EXPECT_TRUE(skip->activeInHierarchy());
    EXPECT_TRUE(shots[0].cutscene->activeSelf());
    EXPECT_EQ(t.world.mainCamera()->gameObject().name(), shots[0].cutscene->name()) << "the shot's camera draws";
    // Just past the first shot's 2 s, so the cut to the second has happened.
    t.seconds(2.05);
    EXPECT_FALSE(shots[0].cutscene->activeSelf());
    EXPECT_TRUE(shots[1].cutscene->activeSelf());

    // The shots take 2 + 3 + 4 = 9 s and the loading panel another 0.3 s before the copy comes.
    // The tolerance is one and a half frames at 60 per second.
    EXPECT_NEAR(untilCopy(), 9.3, 1.5 / 60.0);
    EXPECT_FALSE(intro) << "the intro set is gone with its scenery";
    EXPECT_TRUE(loading->activeSelf()) << "the copy comes behind the loading panel";
    // The panel's closing at 0.8 s and the helicopter at 2.9 s are both counted from the copy, not
    // from the load.
    const double copyAt = now();
    ASSERT_TRUE(t.until([&] { return !loading->activeSelf(); }, 120));
    EXPECT_NEAR(now() - copyAt, 0.8, 1.5 / 60.0);
    EXPECT_FALSE(skip->activeInHierarchy());
    EXPECT_FALSE(skip->transform().parent()->gameObject().activeSelf()) << "the skip's frame goes too";
    ASSERT_TRUE(t.until([&] { return heli->activeSelf(); }, 400));
    EXPECT_NEAR(now() - copyAt, 2.9, 1.5 / 60.0);
}

TEST_F(Bootstrap, ASkipInTheSecondShotBringsTheCopyAtOnceAndASkipAfterwardsChangesNothing) {
    open(0, 0);
    t.seconds(3.0);  // inside the second shot
    ASSERT_TRUE(bootstrap()->playerCutScene1[1].cutscene->activeSelf());
    const double skippedAt = now();
    bootstrap()->SkipCutsceneFunction();
    // One frame lets the destruction take effect before the Ref is tested.
    t.frame();
    EXPECT_FALSE(intro) << "the intro objects go at once";
    // The returned time is ignored because it counts from the load. What matters here is the time
    // since the skip, which leaves only the loading panel's 0.3 s.
    untilCopy();
    EXPECT_NEAR(now() - skippedAt, 0.3, 1.5 / 60.0);
    bootstrap()->SkipCutsceneFunction();
    // Longer than both the 0.3 s a second copy would need and the 2.9 s until the helicopter, so
    // one wait serves both checks.
    t.seconds(4.0);
    EXPECT_EQ(gameplayCopies(), 1) << "there is never a second copy";
    EXPECT_TRUE(heli->activeSelf());
}

TEST_F(Bootstrap, OnlyTheFirstTwoStoryLevelsHaveAnIntro) {
    struct Case {
        int mode, level;
        double copyAt;  // seconds after the load
    };
    // Level 1's shots last 3 + 3.5 s; levels without an intro, and survival and robot invasion, go
    // straight to the loading panel.
    const Case cases[] = {{0, 1, 6.8}, {0, 2, 0.3}, {3, 0, 9.3}, {2, 0, 0.3}, {4, 1, 0.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " level " + std::to_string(c.level));
        open(c.mode, c.level);
        t.frame();
        // The skip button is expected just where there is an intro; 1.0 merely separates the 0.3 s
        // rows from the longer ones.
        EXPECT_EQ(skip->activeSelf(), c.copyAt > 1.0);
        EXPECT_NEAR(untilCopy(), c.copyAt, 1.5 / 60.0);
    }
}

TEST_F(Bootstrap, WithoutAHolderTheCopyComesAfterTheLoadingPanelAlone) {
    // open cannot be used here, since it sets up a holder and writes to it. A holder that is
    // already there is destroyed, and the frame lets that finish before the scene loads.
    if (auto* h = progress::MMStatsHolder::Instance.get()) t.world.destroy(h->gameObject());
    t.frame();
    t.world.loadScene(kScene);
    loadedAt = now();
    loading = bootstrap()->loading;
    t.frame();
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_NEAR(untilCopy(), 0.1, 1.5 / 60.0);
}

TEST_F(Bootstrap, SurvivalRestartsTheManagerAndWakesTheSurvivalFlowWithItsQuota) {
    for (auto [level, quota] : {std::pair{0, 39}, std::pair{2, 49}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        startSurvival(level);
        GameObject* set = &gameplayCopy()->transform().child(words::kSurvivalSetChild)->gameObject();
        EXPECT_EQ(set->transform().child(words::kSurvivalFlowChild), &survival().transform());
        // The children before the flow's own index must stay off; only the flow is woken.
        for (int i = 0; i < words::kSurvivalFlowChild; ++i)
            EXPECT_FALSE(set->transform().child(i)->gameObject().activeSelf());
        EXPECT_TRUE(gm().isLastManStanding);
        // The manager's quota and the flow's enemies on hold must agree: 39 at level 0 and 49 at
        // level 2.
        EXPECT_EQ(gm().totalInLevelEnemy, quota);
        EXPECT_EQ(survival().onHoldEnemies, quota);
    }
    // And its enemies come.
    t.seconds(12.0);
    EXPECT_FALSE(copies("Enemy").empty()) << "survival spawns";
}

}  // namespace
}  // namespace levelplay::testing
