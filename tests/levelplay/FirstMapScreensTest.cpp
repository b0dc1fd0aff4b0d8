// What a player meets on the first map's HUD and screens: the level number, the sensitivity that the
// look follows, the camera shaker, panels shown only when opened, a free pointer on the screens.
#include "LevelFixture.h"

#include <cmath>

#include "levelplay/AlivePanelController.h"
#include "player/CamersShaker.h"
#include "platform/core/Camera.h"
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

// A control the player can tell apart: a caption on it or on a child. (A picture by name still
// shows as a flat colour in the window, a square like any other.)
bool labelled(const GameObject& control) {
    bool found = false;
    auto look = [&](const GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (const Text* t : o.getComponents<Text>()) found |= t->enabled() && !t->plainText().empty();
    };
    look(control);
    for (platform::Transform* c : control.transform().children()) look(c->gameObject());
    return found;
}

TEST_F(FirstMapScreens, ThePauseControlsCarryCaptionsAndTheCrosshairLeavesAHeadInView) {
    play(0, 0);
    t.seconds(4.5);
    GameObject* pauseButton = at("TouchControls/Controls/BtnPause");
    ASSERT_TRUE(pauseButton && pauseButton->activeInHierarchy());
    EXPECT_TRUE(labelled(*pauseButton));
    ui().TriggerScreenWithoutDelay(UIManagerScript::kPauseScreen);
    t.frame();
    for (const char* name : {"BtnSound", "BtnAutoFire", "Sensitivity"}) {
        GameObject* control = at(std::string("UIManager/PauseScreen/") + name);
        ASSERT_TRUE(control && control->activeInHierarchy()) << name;
        EXPECT_TRUE(labelled(*control)) << name << " is a bare square";
    }
    ui().BtnOnResumeClick();
    t.frame();

    // A soldier's head 20 m away, on the 1280x720 reference screen through the player's camera.
    auto& pointer = t.world.service<platform::WidgetInput>();
    pointer.setScreenSize({1280.0f, 720.0f});
    const float fov = L.mainCamera->getComponent<platform::Camera>()->fieldOfView;
    const float head = 0.28f * 720.0f / (2.0f * 20.0f * std::tan(fov * 0.5f * 3.14159265f / 180.0f));
    ui().SetCrossHairOnEnemy(true);
    std::vector<Ref<platform::Image>> marks = ui().customCrossHair;
    marks.insert(marks.end(), ui().extraCrossHair.begin(), ui().extraCrossHair.end());
    ASSERT_FALSE(marks.empty());
    for (auto& mark : marks) {
        ASSERT_TRUE(mark);
        if (!platform::Canvas::isVisible(mark->gameObject())) continue;
        const platform::Rect r = pointer.screenRectOf(mark->gameObject());
        // The crosshair's picture is four ticks round an open centre: only its dot, an eighth of
        // its size, lies over what it aims at.
        const float covering = mark->sprite.name == "crosshair" ? 0.125f : 1.0f;
        EXPECT_LT(std::max(r.size.x, r.size.y) * covering, head) << mark->gameObject().path() << " hides the head it is on";
        EXPECT_NEAR(r.center().x, 640.0f, 1.0f);
        EXPECT_NEAR(r.center().y, 360.0f, 1.0f);
    }
}

}  // namespace
}  // namespace levelplay::testing
