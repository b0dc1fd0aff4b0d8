// The in-level tutorial's steps: look around, move with the joystick, fire at the board, shoot the
// demonstration enemy, switch weapons, then the real fight. Each step writes its text into the
// tutorial dialogue and shows the pointer over the control concerned.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace progress {
class MMStatsHolder;
}

namespace levelplay {

class TutorialHandlerScript : public platform::Behaviour {
public:
    using Object = platform::Ref<platform::GameObject>;

    std::vector<std::string> tutorialText;  // 0 look area, 1 joystick, 2 fire, 3 weapon switch, 4 complete
    Object tutorialDialogue;
    platform::Ref<platform::RichText> desTM;
    std::vector<Object> btnFire;    // the fire buttons
    Object lookAreaTutorial;        // pointer for the look area
    Object joystickTutorial;        // pointer for the joystick
    Object fireTriggerer;           // the volume that starts the firing step
    Object weaponSwitcherTutorial;  // pointer for the weapon switch
    Object demoEnemy;               // its animator has the bool "isTrue"
    Object SwitcherT;               // the weapon-switch pointer hidden at the end
    Object blocker;                 // a barrier removed at the end
    Object enemies;                 // the real enemies, shown at the end
    bool isTutorialCompleted = false;

    static constexpr float kLookAreaDelay = 3.0f;
    static constexpr float kJoyStickDelay = 4.0f;

    // Step 1, 3 s after the call.
    void TriggerLookAreaWithDelay();
    // Step 2, 4 s after the call.
    void TriggerJoyStickTutorialWithDelay();
    // Step 3: the player walked into the fire volume.
    void TriggerFireTutorial();
    // Step 4: the demonstration enemy stops after 3 s and goes 2 s later; after 5 s the weapon-switch
    // text and pointer show.
    void TriggerWeaponSwitcherTutorial();
    // Step 5: a weapon chosen, the real fight starts; the tutorial goes 5 s later.
    void TriggerMissionTutorialComplete();
    void ToSetIsTutorialCompleted(bool toSet) { isTutorialCompleted = toSet; }

private:
    platform::Ref<progress::MMStatsHolder> mmStatsHandler;

    void onStart() override;
    void TriggerLookAreaT();
    void TriggerJoyStickTutorial();
    void StopDemoEnemy();
    void HideDemoEnemy();
    void ShowWeaponSwitcherTutorial();
    void ShowText(int index);
    void EndTutorial();
};

}  // namespace levelplay
