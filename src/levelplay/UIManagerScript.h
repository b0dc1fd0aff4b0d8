// The in-level screens manager: the pause, mission-complete and mission-failed screens by number,
// the victory banner and the survival rank screen, and the switches of the play HUD.
#pragma once

#include <vector>

#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/Text.h"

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
    platform::Ref<platform::Text> LevelsNumber;  // the level number on the HUD
    std::vector<platform::Ref<platform::GameObject>> TDMPlayerUI;  // the team-match HUD
    platform::Ref<platform::Canvas> touchControlsCanvas;

    // Opens screen `screenID` after `time` seconds of real time (the caller starts the routine).
    // Once the mission-failed screen is up no other screen opens.
    platform::Routine TriggerInGameScreenWithDelay(int screenID, float time);
    void TriggerScreen(int screenID, float time);
    void ToSetOtherUI(bool toSet);
    void ToSetPlayerJoyStick(bool toSet);
    // The team-match HUD and the touch controls, hidden while the player is down in a match.
    void ToSetTDMPlayerUI(bool toSet);
    // True resumes play at time scale 1; false pauses it (time scale 0.00001).
    void ToSetTimeScle(bool toSet);
    void SetLevelNumber();

    static constexpr int kPauseScreen = 0;
    static constexpr int kMissionCompleteScreen = 1;
    static constexpr int kMissionFailedScreen = 2;

private:
    void onAwake() override;
    bool screenActive(int screenID) const;
};

}  // namespace levelplay
