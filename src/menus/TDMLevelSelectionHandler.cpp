// The team-match level screen.
#include "menus/TDMLevelSelectionHandler.h"

#include "platform/services/PreferenceStore.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"

namespace menus {

// Opens the team-match level buttons as far as the saved ladder reaches and records the player's
// choice in the state holder. onEnable sets up the buttons and the highlight; btnOnTdmLevelClick
// stores the environment and moves on to the team screen, while SetLevelID stores only the level.
void TDMLevelSelectionHandler::onEnable() {
    // Position 0 is always open.
    if (!btnLevls.empty()) {
        setLevelButtonInteractable(btnLevls[0], true);
        showLevelButtonChild(btnLevls[0], 1, false);
    }
    // Read again at each opening, so progress made since the last one shows up. The same number
    // also goes to the highlighter below.
    const int ladder = platform::prefs().getInt(progress::keys::TDMLevelCount);
    openUpTo(btnLevls, ladder, [this](int i) {
        const auto& b = btnLevls[static_cast<size_t>(i)];
        setLevelButtonInteractable(b, true);
        showLevelButtonChild(b, 0, true);
        showLevelButtonChild(b, 1, false);
    });
    SetButtonHighlighter(ladder);
}

void TDMLevelSelectionHandler::btnOnTdmLevelClick(int envID) {
    // Stored before the screens change, so the team screen can already read it when it opens.
    // Without a holder the choice is dropped, but the team screen still opens.
    if (auto* holder = progress::MMStatsHolder::Instance.get()) holder->selectedEnvID = envID;
    gameObject().setActive(false);
    if (platform::GameObject* teams = teamAssigningScreen.get()) teams->setActive(true);
}

void TDMLevelSelectionHandler::SetLevelID(int levelID) {
    if (auto* holder = progress::MMStatsHolder::Instance.get()) holder->selectedLevelID = levelID;
}

void TDMLevelSelectionHandler::SetButtonHighlighter(int btnButtonID) { highlightOnly(btnLevls, btnButtonID); }

void TDMLevelSelectionHandler::DisableLevelCount() { showLevelNumbers(btnLevls, -1); }

}  // namespace menus
