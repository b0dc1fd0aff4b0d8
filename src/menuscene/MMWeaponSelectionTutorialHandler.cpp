// The weapon store's tutorial step.
#include "menuscene/MMWeaponSelectionTutorialHandler.h"

#include "menuscene/MMTutorial.h"
#include "platform/services/PreferenceStore.h"
#include "progress/SavedKeys.h"

namespace menuscene {

// Each time it is enabled, shows Next and hides Back, but only while both the saved tutorial value
// and the marker's sceneID are 0. ChangeSceneIDFOrTutorial sets sceneID to 1, after which later
// openings leave the buttons alone, as they do without a marker.
void MMWeaponSelectionTutorialHandler::onEnable() {
    if (platform::prefs().getInt(progress::keys::MMTutorial) != 0) return;
    MMTutorial* marker = MMTutorial::Instance.get();
    if (!marker || marker->sceneID != 0) return;
    if (platform::GameObject* next = btnNext.get()) next->setActive(true);
    if (platform::GameObject* back = btnBack.get()) back->setActive(false);
}

void MMWeaponSelectionTutorialHandler::ChangeSceneIDFOrTutorial() {
    if (MMTutorial* marker = MMTutorial::Instance.get()) marker->sceneID = 1;
}

}  // namespace menuscene
