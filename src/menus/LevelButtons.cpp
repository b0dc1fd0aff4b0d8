// The level buttons' children and ladders.
#include "menus/LevelButtons.h"

#include <algorithm>

#include "menus/LoadingRoutine.h"
#include "menus/MMHandler.h"
#include "menus/SceneNote.h"
#include "progress/MMStatsHolder.h"

namespace menus {

// Shared steps of the level screens: switching a button's children, opening and highlighting
// positions, and starting the chosen level. Empty references and child positions a button does not
// have are passed over, so lists with gaps can be walked whole.
platform::GameObject* levelButtonChild(const platform::Ref<platform::Button>& button, int index) {
    platform::Button* b = button.get();
    if (!b || index < 0 || index >= b->transform().childCount()) return nullptr;
    return &b->transform().child(index)->gameObject();
}

void showLevelButtonChild(const platform::Ref<platform::Button>& button, int index, bool on) {
    if (platform::GameObject* c = levelButtonChild(button, index)) c->setActive(on);
}

void setLevelButtonInteractable(const platform::Ref<platform::Button>& button, bool on) {
    if (platform::Button* b = button.get()) b->interactable = on;
}

void openUpTo(const LevelButtonList& buttons, int ladder, const std::function<void(int)>& open) {
    // The ladder is inclusive: with 5 buttons, 2 opens positions 0 to 2 and 9 stops at 4. A
    // negative ladder or an empty list opens none.
    const int last = std::min(ladder, static_cast<int>(buttons.size()) - 1);
    for (int i = 0; i <= last; ++i) open(i);
}

void highlightOnly(const LevelButtonList& buttons, int position) {
    // Every button is visited so that an earlier highlight goes out.
    for (size_t i = 0; i < buttons.size(); ++i) showLevelButtonChild(buttons[i], 2, static_cast<int>(i) == position);
}

void showLevelNumbers(const LevelButtonList& buttons, int count) {
    // A count of 3 shows the first three and leaves the rest as they were.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (count < 0 || static_cast<int>(i) < count) showLevelButtonChild(buttons[i], 0, count >= 0);
}


void StartLevel(platform::Behaviour& screen, int levelID, int selectedEnv, const std::vector<std::string>& envName,
                platform::Ref<platform::GameObject> loadingScreen,
                std::shared_ptr<platform::AsyncLoad>& asyncLoadLevel, platform::Ref<SceneNote> note) {
    // The level is recorded before the checks below, so it stays selected even when no scene
    // loads.
    if (auto* holder = progress::MMStatsHolder::Instance.get()) holder->selectedLevelID = levelID;
    if (MMHandler* menu = MMHandler::instance.get()) menu->TriggerAds(1);
    if (selectedEnv < 0 || selectedEnv > 3) return;
    const std::string scene =
        selectedEnv < static_cast<int>(envName.size()) ? envName[static_cast<size_t>(selectedEnv)] : std::string();
    if (!sceneReadyOrNote(scene, note, "This map is not ready yet")) return;
    screen.startRoutine(LoadLevel(loadingScreen, scene, asyncLoadLevel));
}

}  // namespace menus
