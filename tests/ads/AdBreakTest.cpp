// The in-game ad break on the real level: which kill counts open it, the paused countdown paced by
// the wall clock, the interstitial and the survival continue panel after it.
#include <gtest/gtest.h>

#include "../levelplay/LevelFixture.h"
#include "platform/services/AdService.h"
#include "platform/ui/WidgetInput.h"

namespace levelplay::testing {
namespace {

class AdBreak : public LevelFixture {
public:
    platform::AdService& service = t.world.service<platform::AdService>();

    void SetUp() override {
        LevelFixture::SetUp();
        startSurvival(1);
        // A quota far above the counts below, so no kill ends the level.
        gm().totalInLevelEnemy = 1000;
        t.frames(2);
    }
    GameObject& adBreak() { return *at("UIManager/AdBreak"); }
    GameObject& panel() { return *at("UIManager/SurvivalContinuePanel"); }
    bool shows(const char* picture) { return at(std::string("UIManager/AdBreak/") + picture)->activeSelf(); }
    // Kills up to `count`, a frame each, and says whether the break opened on the way.
    bool killTo(int count) {
        bool opened = false;
        while (gm().totalKilledEnemies < count) {
            kill();
            t.frame();
            opened = opened || adBreak().activeSelf();
        }
        return opened;
    }
};

TEST_F(AdBreak, OpensOnlyAtElevenTwentyOneAndSoOnNeverAtTheFirstKill) {
    EXPECT_FALSE(killTo(1));
    EXPECT_FALSE(killTo(10));
    EXPECT_TRUE(killTo(11));
    // Staying at 11 opens no second break once this one is closed.
    adBreak().setActive(false);
    t.frames(5);
    EXPECT_FALSE(adBreak().activeSelf());
    EXPECT_FALSE(killTo(12));
    EXPECT_FALSE(killTo(20));
    EXPECT_TRUE(killTo(21));
}

TEST_F(AdBreak, PausesBehindARealTimeCountdownThenShowsTheInterstitialAndThePanel) {
    killTo(11);
    ASSERT_TRUE(adBreak().activeSelf());
    EXPECT_FLOAT_EQ(t.world.time().timeScale(), platform::Time::kPauseScale);
    EXPECT_TRUE(ui().isGamePause);
    EXPECT_FALSE(L.playerCanvas->enabled());
    EXPECT_FALSE(L.touchCanvas->enabled());
    EXPECT_TRUE(shows("Count3"));
    EXPECT_FALSE(shows("Count2"));

    // A second of the wall clock per picture, though the game clock barely moves.
    t.seconds(1.05);
    EXPECT_FALSE(shows("Count3"));
    EXPECT_TRUE(shows("Count2"));
    t.seconds(1.0);
    EXPECT_FALSE(shows("Count2"));
    EXPECT_TRUE(shows("Count1"));
    EXPECT_TRUE(service.shown().empty());
    t.seconds(1.0);

    EXPECT_FALSE(adBreak().activeSelf());
    ASSERT_EQ(service.shown().size(), 1u);
    EXPECT_EQ(service.shown()[0].placement, "OnSuccess");
    EXPECT_TRUE(panel().activeSelf());
    // Still paused, and the canvases still away, until the player continues.
    EXPECT_FLOAT_EQ(t.world.time().timeScale(), platform::Time::kPauseScale);
    EXPECT_TRUE(ui().isGamePause);
    EXPECT_FALSE(L.playerCanvas->enabled());
    EXPECT_FALSE(L.touchCanvas->enabled());
}

TEST_F(AdBreak, TheSurvivalContinuePanelGivesPlayBackAfterTheBreak) {
    killTo(11);
    t.seconds(3.1);
    service.closeShowingAd();
    ASSERT_TRUE(panel().activeSelf());
    ASSERT_TRUE(platform::tap(*at("UIManager/SurvivalContinuePanel/BtnContinue")));
    t.frame();
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_FLOAT_EQ(t.world.time().timeScale(), 1.0f);
    EXPECT_FALSE(ui().isGamePause);
    EXPECT_TRUE(L.playerCanvas->enabled());
    EXPECT_TRUE(L.touchCanvas->enabled());
    // Play goes on to the next break.
    EXPECT_TRUE(killTo(21));
}

}  // namespace
}  // namespace levelplay::testing
