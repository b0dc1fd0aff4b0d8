// The in-level screens manager: the pause, mission-complete and mission-failed screens by number,
// the victory banner and the survival rank screen, the switches of the play HUD, pause and resume,
// restart, next level and leaving the level, the in-level sound, fire-mode and sensitivity settings,
// pop-up messages and the crosshair's on-enemy look.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/core/World.h"

namespace player {
class raycastfire;
}

namespace levelplay {

class UIManagerScript : public platform::Behaviour {
public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using ObjectRefs = std::vector<ObjectRef>;

    static platform::InstanceSlot<UIManagerScript> Insatnce;

    ObjectRef victoryScreen;     // the victory banner of the end sequences
    ObjectRef rankScreen;        // the survival rank screen
    ObjectRefs Screens;          // 0 pause, 1 mission complete, 2 mission failed
    ObjectRefs controllerUI;     // the on-screen controls
    ObjectRefs otherUI;          // the play HUD, hidden while a screen is open
    ObjectRefs playerJoyStick;   // each carries an image
    bool isGamePause = false;
    ObjectRef popupDialog;
    platform::Ref<platform::RichText> popupText;
    float popupStayTime = 3.0f;  // seconds a pop-up stays
    ObjectRef btnFire;
    platform::Ref<platform::Slider> sensitivityHandler;
    std::vector<platform::Sprite> onOffSprites;     // 0 muted, 1 sound on
    platform::Ref<platform::Image> btnIsMusic;
    ObjectRef loadingScreen;
    std::vector<platform::Sprite> autoFireSprites;  // 0 manual, 1 automatic
    platform::Ref<platform::Image> btnAutoFireImage;
    platform::Ref<player::raycastfire> rFire;
    std::vector<platform::Ref<platform::Image>> customCrossHair;  // red while on an enemy
    std::vector<platform::Ref<platform::Image>> extraCrossHair;   // shown only while on an enemy
    platform::Ref<platform::Text> LevelsNumber;  // the level number on the HUD
    ObjectRefs TDMPlayerUI;
    platform::Ref<platform::Canvas> touchControlsCanvas;

    // ---- Buttons ---------------------------------------------------------------------------------
    void TriggerScreenWithoutDelay(int screenID);
    void BtnOnResumeClick();
    void BtnOnRestartClick();
    void BtnOnNextClick();
    void BtnOnMainClick(const std::string& sceneName);
    void LoadSceneWithName(const std::string& sceneName);
    // True for a click of the sound button; false applies the saved setting.
    void OnSoundClick(bool isOnClick);
    void OnBtnAutoFireClick();
    void SetTouchSensitivity();
    void TriggerIronSightSFX();
    void TriggerInventoryEnabler();
    void TriggerCoinAdOnClick();
    void TriggerBackOnClick();
    void TriggerNextOnClick();
    void TriggerNormalClick();

    // ---- Operations for the rest of the level ----------------------------------------------------
    // Opens screen `screenID` after `time` seconds of real time, so also during pause (the caller
    // starts the routine). Once the mission-failed screen is up no other screen opens.
    platform::Routine TriggerInGameScreenWithDelay(int screenID, float time);
    void TriggerScreen(int screenID, float time);
    void TriggerPopUpMessage(const std::string& message);
    void ToSetPlayerUI(bool toSet);
    void ToSetOtherUI(bool toSet);
    void ToSetPlayerJoyStick(bool toSet);
    void ToSetTDMPlayerUI(bool toSet);
    // True resumes play at time scale 1; false pauses it (time scale 0.00001).
    void ToSetTimeScle(bool toSet);
    void SetCrossHairOnEnemy(bool onEnemy);
    void ToSetTouchSensitivity(float toSet);
    void SetLevelNumber();
    // Shows the loading screen and loads `sceneName` in place of this scene (the caller starts it).
    platform::Routine LoadLevel(const std::string& sceneName);

    static constexpr int kPauseScreen = 0;
    static constexpr int kMissionCompleteScreen = 1;
    static constexpr int kMissionFailedScreen = 2;

private:
    void onAwake() override;
    void onStart() override;
    void onEnable() override;

    void SetFireState();
    void DisablingPopupDialogue();
    bool screenActive(int screenID) const;
    void showPicture(platform::Image* image, const std::vector<platform::Sprite>& pictures, size_t index);

    std::shared_ptr<platform::AsyncLoad> asyncLoadLevel;  // the scene load in progress
};

}  // namespace levelplay
