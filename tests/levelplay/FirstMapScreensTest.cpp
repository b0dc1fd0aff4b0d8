// What a player meets on the first map's HUD and screens: the level number, the sensitivity that the
// look follows, the camera shaker, panels shown only when opened, a free pointer on the screens.
#include "LevelFixture.h"

#include "levelplay/AlivePanelController.h"
#include "player/CamersShaker.h"
#include "platform/ui/WidgetInput.h"
#include "progress/SavedKeys.h"

namespace levelplay::testing {
namespace {

class FirstMapScreens : public LevelFixture {};

TEST_F(FirstMapScreens, TheHudShowsTheLevelNumberCountedFromOne) {
    play(0, 4);
    t.frame();
    EXPECT_EQ(L.levelsNumber->text, "5");
}

TEST_F(FirstMapScreens, TheLookFollowsTheSavedSensitivityAndTheSlider) {
    platform::prefs().setFloat(progress::keys::sensitivity, 4.5f);
    play(0, 0);
    t.frame();
    auto* pitch = L.mainCamera->getComponent<player::camerarotate>();
    auto* yaw = L.player->getComponent<player::playerrotate>();
    EXPECT_FLOAT_EQ(yaw->normalSens, 4.5f);
    EXPECT_FLOAT_EQ(pitch->normalSens, 4.5f);
    L.sensitivity->setValue(8.0f);
    EXPECT_FLOAT_EQ(yaw->normalSens, 8.0f);
    EXPECT_FLOAT_EQ(pitch->normalSens, 8.0f);
    EXPECT_FLOAT_EQ(platform::prefs().getFloat(progress::keys::sensitivity), 8.0f);
}

TEST_F(FirstMapScreens, ALevelHasACameraShakerForTheHits) {
    play(0, 0);
    t.frame();
    EXPECT_TRUE(player::CamersShaker::Insatnce);
}

TEST_F(FirstMapScreens, TheDescriptionBoxAndTheAlivePanelShowOnlyWhenOpened) {
    play(0, 0);
    t.seconds(1.0);
    GameObject* description = at("GameManager/MissionDescription");
    GameObject* alive = at("GameManager/AlivePanel");
    ASSERT_TRUE(description && alive);
    auto aliveShown = [&] {
        auto* image = alive->getComponent<platform::Image>();
        return image && image->enabled();
    };
    EXPECT_FALSE(description->activeInHierarchy());
    EXPECT_FALSE(aliveShown());
    gm().TriggerMissionDes("Clear the yard");
    EXPECT_TRUE(description->activeInHierarchy());
    alive->getComponent<AlivePanelController>()->Enable();
    EXPECT_TRUE(aliveShown());
}

TEST_F(FirstMapScreens, AScreenWithButtonsAsksForAFreePointerUntilPlayResumes) {
    play(0, 0);
    t.frame();
    auto& pointer = t.world.service<platform::WidgetInput>();
    EXPECT_FALSE(pointer.pointerWanted());
    ui().TriggerScreenWithoutDelay(UIManagerScript::kPauseScreen);
    t.frame();
    EXPECT_TRUE(pointer.pointerWanted());
    ui().BtnOnResumeClick();
    EXPECT_FALSE(pointer.pointerWanted());
    ui().TriggerScreen(UIManagerScript::kMissionCompleteScreen, 0.0f);
    t.frame();
    EXPECT_TRUE(pointer.pointerWanted());
}

}  // namespace
}  // namespace levelplay::testing
