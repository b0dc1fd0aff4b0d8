// The in-level tutorial's steps. This holds the weapon-switch step, which the player's shot on the
// demonstration enemy starts; the other steps come with the tutorial level.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace levelplay {

class TutorialHandlerScript : public platform::Behaviour {
public:
    std::vector<std::string> tutorialText;  // 0 look area, 1 joystick, 2 fire, 3 weapon switch, 4 complete
    platform::Ref<platform::GameObject> tutorialDialogue;
    platform::Ref<platform::RichText> desTM;
    platform::Ref<platform::GameObject> weaponSwitcherTutorial;  // pointer for the weapon switch
    platform::Ref<platform::GameObject> demoEnemy;               // its animator has the bool "isTrue"
    std::vector<platform::Ref<platform::GameObject>> btnFire;    // the fire buttons
    platform::Ref<platform::GameObject> SwitcherT;               // the weapon-switch pointer hidden at the end
    platform::Ref<platform::GameObject> blocker;                 // a barrier removed at the end
    platform::Ref<platform::GameObject> enemies;                 // the real enemies, shown at the end

    // Step 4: the demonstration enemy stops after 3 s and goes 2 s later; after 5 s the weapon-switch
    // text and pointer show.
    void TriggerWeaponSwitcherTutorial();
    // Step 5: a weapon chosen, the real fight starts; the tutorial goes 5 s later.
    void TriggerMissionTutorialComplete();

private:
    void StopDemoEnemy();
    void HideDemoEnemy();
    void ShowWeaponSwitcherTutorial();
    void ShowText(int index);
    void EndTutorial();
};

}  // namespace levelplay
