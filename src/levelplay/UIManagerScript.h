// The in-level screens manager: the pause, mission-complete and mission-failed screens by number,
// the victory banner and the survival rank screen, and the switches of the play HUD.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

namespace player {
class raycastfire;
}

namespace levelplay {

class UIManagerScript : public platform::Behaviour {
public:
    static platform::InstanceSlot<UIManagerScript> Insatnce;

    platform::Ref<platform::GameObject> victoryScreen;  // the victory banner of the end sequences
    platform::Ref<platform::GameObject> rankScreen;     // the survival rank screen
    std::vector<platform::Ref<platform::GameObject>> Screens;         // 0 pause, 1 complete, 2 failed
    std::vector<platform::Ref<platform::GameObject>> controllerUI;    // the on-screen controls
    std::vector<platform::Ref<platform::GameObject>> otherUI;         // the play HUD
    std::vector<platform::Ref<platform::GameObject>> playerJoyStick;  // each carries an image
    bool isGamePause = false;
    std::vector<platform::Sprite> autoFireSprites;  // the fire-mode button: 0 manual, 1 automatic
    platform::Ref<platform::Image> btnAutoFireImage;
    platform::Ref<player::raycastfire> rFire;                  // its isAutoFire follows the fire mode
    std::vector<platform::Ref<platform::Image>> customCrossHair;  // turn red on an enemy
    std::vector<platform::Ref<platform::Image>> extraCrossHair;   // shown only while on an enemy
    platform::Ref<platform::Text> LevelsNumber;  // the level number on the HUD

    // Opens screen `screenID` after `time` seconds of real time (the caller starts the routine).
    // Once the mission-failed screen is up no other screen opens.
    platform::Routine TriggerInGameScreenWithDelay(int screenID, float time);
    void TriggerScreen(int screenID, float time);
    void ToSetOtherUI(bool toSet);
    void ToSetPlayerJoyStick(bool toSet);
    // True resumes play at time scale 1; false pauses it (time scale 0.00001).
    void ToSetTimeScle(bool toSet);
    void SetLevelNumber();
    // The fire-mode button: flips the saved "isAutoFire" and applies it.
    void OnBtnAutoFireClick();
    void SetFireState();
    // Colours the crosshair for an aim on an enemy or off it.
    void SetCrossHairOnEnemy(bool onEnemy);

    static constexpr int kPauseScreen = 0;
    static constexpr int kMissionCompleteScreen = 1;
    static constexpr int kMissionFailedScreen = 2;

private:
    void onAwake() override;
    bool screenActive(int screenID) const;
};

}  // namespace levelplay
