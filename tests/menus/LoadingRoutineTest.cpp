// The shared loading routine: the loading screen at once, the old scene running on while the next one
// loads, and a name without a scene ending the routine without a load.
#include <gtest/gtest.h>

#include <memory>

#include "menus/LoadingRoutine.h"
#include "platform/ui/Image.h"
#include "platform/testing/TestWorld.h"

namespace {

using platform::GameObject;

// A screen that changes scene the way every menu and level screen does.
struct SceneChanger : platform::Behaviour {
    platform::Ref<GameObject> loadingScreen;
    // Filled in by the routine as soon as it starts a load, so the owner can follow the progress.
    // It stays empty until then.
    std::shared_ptr<platform::AsyncLoad> asyncLoadLevel;
    void go(const std::string& scene) { startRoutine(menus::LoadLevel(loadingScreen, scene, asyncLoadLevel)); }
};

// Two small scenes stand in for a menu and a level. The builder of "Old" sets both raw pointers
// when the scene loads, and they are valid only while that scene lives.
struct LoadingRoutine : ::testing::Test {
    platform::testing::TestWorld t;
    SceneChanger* changer = nullptr;
    GameObject* loading = nullptr;
    void SetUp() override {
        t.world.registerScene("Old", [this](platform::World& w) {
            GameObject& screen = w.createObject("Screen");
            changer = &screen.addComponent<SceneChanger>();
            loading = &w.createObject("Loading");
            // Starts hidden, so that a visible loading screen must be the routine's doing.
            loading->setActive(false);
            changer->loadingScreen = loading;
        });
        t.world.registerScene("Next", [](platform::World& w) { w.createObject("NextThing"); });
        t.world.loadScene("Old");
    }
};

TEST_F(LoadingRoutine, ShowsTheLoadingScreenAndReplacesTheSceneWhenTheLoadIsDone) {
    changer->go("Next");
    // No frame has run yet: the routine works up to its first wait inside the call that starts it.
    EXPECT_TRUE(loading->activeSelf());
    ASSERT_TRUE(changer->asyncLoadLevel);
    EXPECT_EQ(changer->asyncLoadLevel->scene, "Next");
    // A share of its own, because the changer goes away with the old scene and isDone is read
    // after that.
    std::shared_ptr<platform::AsyncLoad> load = changer->asyncLoadLevel;
    int framesOfOldScene = 0;
    // The limit of 100 ends the loop if the load never finishes; the scene check below then fails.
    while (t.world.activeSceneName() == "Old" && framesOfOldScene < 100) {
        EXPECT_TRUE(t.world.find("Screen")) << "the old scene keeps running";
        t.frame();
        ++framesOfOldScene;
    }
    EXPECT_EQ(t.world.activeSceneName(), "Next");
    EXPECT_TRUE(load->isDone);
    EXPECT_GT(framesOfOldScene, 1);
    EXPECT_FALSE(t.world.find("Screen"));
}

TEST_F(LoadingRoutine, TheProgressBarFollowsTheLoad) {
    // The routine is given only the loading screen, so hanging a filled image under it is all it
    // takes for the bar to be driven.
    GameObject& barObject = t.object("Bar", loading);
    auto& bar = barObject.addComponent<platform::Image>();
    bar.type = platform::Image::Type::Filled;
    changer->go("Next");
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.0f);
    float last = 0.0f;
    bool rose = false;
    while (t.world.activeSceneName() == "Old") {
        t.frame();
        // The frame may just have replaced the scene and destroyed the bar, so the reference must
        // not be read again.
        if (!t.world.find("Bar")) break;
        EXPECT_GE(bar.fillAmount(), last);
        rose = rose || bar.fillAmount() > last;
        last = bar.fillAmount();
    }
    // A bar stuck at zero would pass the check in the loop, so at least one rise is asked for too.
    EXPECT_TRUE(rose);
}

TEST_F(LoadingRoutine, ASceneThatDoesNotExistLeavesThePlayerPlayingInTheOldScene) {
    // The state of a paused game with its loading screen already up: the routine has to undo both
    // when there is no scene to load.
    t.time().setTimeScale(platform::Time::kPauseScale);
    loading->setActive(true);
    bool putBack = false;
    // The last argument runs only when no load begins, so the caller can put back what it changed.
    // It has run by the time startRoutine returns.
    changer->startRoutine(menus::LoadLevel(loading, "Nowhere", changer->asyncLoadLevel, [&] { putBack = true; }));
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_FLOAT_EQ(t.time().timeScale(), 1.0f);
    EXPECT_TRUE(putBack);
    t.frames(10);
    EXPECT_EQ(t.world.activeSceneName(), "Old");
    EXPECT_EQ(changer->runningRoutineCount(), 0);
    EXPECT_TRUE(t.log().contains("Nowhere"));
}

}  // namespace
