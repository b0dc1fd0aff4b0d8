// The survival continue panel: continue hides the panel, gives back the player's canvases and
// resumes play; without the canvases it still hides the panel and resumes.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "levelplay/SurvivalModeContinuePanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/WidgetInput.h"

namespace levelplay::testing {
namespace {

class ContinuePanel : public LevelFixture {};

TEST_F(ContinuePanel, ContinueHidesThePanelGivesTheCanvasesBackAndResumesPlay) {
    startSurvival(1);
    t.frames(2);
    GameObject* panel = at("UIManager/SurvivalContinuePanel");
    ASSERT_TRUE(panel);
    // The timed interstitial has paused play and taken the canvases away.
    panel->setActive(true);
    ui().ToSetTimeScle(false);
    L.playerCanvas->setEnabled(false);
    L.touchCanvas->setEnabled(false);

    ASSERT_TRUE(platform::tap(*at("UIManager/SurvivalContinuePanel/BtnContinue")));
    t.frame();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(L.playerCanvas->enabled());
    EXPECT_TRUE(L.touchCanvas->enabled());
    EXPECT_FLOAT_EQ(t.world.time().timeScale(), 1.0f);
    EXPECT_FALSE(ui().isGamePause);
}

TEST(ContinuePanelAlone, ContinueWithNeitherCanvasFoundStillHidesThePanelAndResumesPlay) {
    platform::testing::TestWorld t;
    GameObject& screens = t.object("UIManager");
    auto& ui = screens.addComponent<UIManagerScript>();
    GameObject& panel = t.object("Panel");
    auto& resume = t.object("Continue").addComponent<SurvivalModeContinuePanel>();
    resume.Panel = &panel;
    t.frames(3);
    ui.ToSetTimeScle(false);
    resume.ClickContinue();
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FLOAT_EQ(t.world.time().timeScale(), 1.0f);
    EXPECT_FALSE(ui.isGamePause);
}

}  // namespace
}  // namespace levelplay::testing
