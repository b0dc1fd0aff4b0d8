// The robot-invasion level screen.
#include "menus/LevelSelectionAlienMode.h"

#include "platform/services/PreferenceStore.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"

namespace menus {

// Rebuilds the level buttons whenever the screen is enabled: locks are reset, then the selected
// map picks the saved ladder that opens positions again. The reset comes first because the buttons
// may still show another map's progress. The map number kept here is also what a later level click
// loads.
void LevelSelectionAlienMode::onEnable() {
    // Reset: position 0 is always open, every later one locked.
    if (!btnLevels.empty()) {
        setLevelButtonInteractable(btnLevels[0], true);
        showLevelButtonChild(btnLevels[0], 1, false);
    }
    for (size_t i = 1; i < btnLevels.size(); ++i) {
        setLevelButtonInteractable(btnLevels[i], false);
        showLevelButtonChild(btnLevels[i], 1, true);
    }
    progress::MMStatsHolder* holder = progress::MMStatsHolder::Instance.get();
    if (!holder) return;
    SelectedEnv = holder->selectedEnvID;
    // An unknown map stops after the reset, leaving position 0 alone open.
    if (SelectedEnv < 0 || SelectedEnv > 3) return;
    const int ladder = platform::prefs().getInt(progress::keys::robotInvasionLadder(SelectedEnv));
    const bool lastMap = SelectedEnv == 3;
    openUpTo(btnLevels, ladder, [&](int i) {
        const auto& b = btnLevels[static_cast<size_t>(i)];
        setLevelButtonInteractable(b, true);
        // Map 3 leaves child 0 and the highlighter as they are.
        if (!lastMap) showLevelButtonChild(b, 0, true);
        showLevelButtonChild(b, 1, false);
    });
    // The ladder value is the furthest open position, so that button is highlighted.
    if (!lastMap) SetButtonHighlighter(ladder);
}

void LevelSelectionAlienMode::onDisable() {
    // Only the clicks are switched off; lock pictures stay until the next enable.
    for (const auto& b : btnLevels) setLevelButtonInteractable(b, false);
}

void LevelSelectionAlienMode::BtnOnLevelClick(int levelID) {
    StartLevel(*this, levelID, SelectedEnv, envName, loadingScreen, asyncLoadLevel, sceneNote);
}

void LevelSelectionAlienMode::SetButtonHighlighter(int btnButtonID) { highlightOnly(btnLevels, btnButtonID); }

void LevelSelectionAlienMode::DisableLevelCountNo() { showLevelNumbers(btnLevels, -1); }

void LevelSelectionAlienMode::EnableLevelCountNo(int count) { showLevelNumbers(btnLevels, count); }

}  // namespace menus
