// The solo, bomb-defusal and survival level screen.
#include "menus/LevelSelectionHandler.h"

#include "platform/services/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"
#include "words/GameMode.h"
#include "words/SurvivalRules.h"

namespace menus {

using words::GameMode;
namespace keys = progress::keys;

namespace {

// The number before the dash on the level names of a map.
int levelNamePrefix(int map) {
    // Maps 0 and 2 are renumbered and every other map keeps its own index, so the first button of
    // map 0 reads "2 - 1".
    if (map == 0) return 2;
    if (map == 2) return 3;
    return map;
}

}  // namespace

// Undoes for one position what the reset in onEnable did: children 1 and 4 go and child 5 comes
// back. `i` must be a valid index, because the list is read without a check.
void LevelSelectionHandler::OpenPosition(int i) {
    const auto& b = btnLevels[static_cast<size_t>(i)];
    setLevelButtonInteractable(b, true);
    showLevelButtonChild(b, 0, true);
    showLevelButtonChild(b, 1, false);
    showLevelButtonChild(b, 5, true);
    showLevelButtonChild(b, 4, false);
}

// `ladder` is the saved progress of the map and decides how far the buttons open; on maps 0 to 2
// it also picks the highlighted button. Any map outside 0 to 3 changes nothing.
void LevelSelectionHandler::OpenLadder(int map, int ladder) {
    if (map >= 0 && map <= 2) {
        openUpTo(btnLevels, ladder, [this](int i) { OpenPosition(i); });
        SetButtonHighlighter(ladder);
    } else if (map == 3) {
        // Map 3 keeps its authored look: only the buttons and their locks change.
        openUpTo(btnLevels, ladder, [this](int i) {
            setLevelButtonInteractable(btnLevels[static_cast<size_t>(i)], true);
            showLevelButtonChild(btnLevels[static_cast<size_t>(i)], 1, false);
        });
    }
}

// Works in a fixed order: reset, names, then opening by mode. The reset must come first, because
// it would lock again what the saved ladder opened. Without a state holder the buttons stay
// exactly as they were.
void LevelSelectionHandler::onEnable() {
    progress::MMStatsHolder* holder = progress::MMStatsHolder::Instance.get();
    if (!holder) return;
    SelectedEnv = holder->selectedEnvID;
    // Reset: position 0 is always open, every later one locked.
    if (!btnLevels.empty()) {
        setLevelButtonInteractable(btnLevels[0], true);
        showLevelButtonChild(btnLevels[0], 1, false);
    }
    for (size_t i = 1; i < btnLevels.size(); ++i) {
        setLevelButtonInteractable(btnLevels[i], false);
        showLevelButtonChild(btnLevels[i], 1, true);
        showLevelButtonChild(btnLevels[i], 4, true);
        showLevelButtonChild(btnLevels[i], 5, false);
    }
    // Positions count from 0 but names count from 1, so position 4 of map 1 reads "1 - 5".
    const std::string prefix = std::to_string(levelNamePrefix(SelectedEnv)) + " - ";
    for (size_t i = 0; i < btnLevels.size(); ++i)
        if (platform::GameObject* name = levelButtonChild(btnLevels[i], 0))
            if (auto* label = name->getComponent<platform::Text>()) label->text = prefix + std::to_string(i + 1);

    platform::PreferenceStore& store = platform::prefs();
    const GameMode mode = words::gameMode(holder->selectedMode);
    if (mode == GameMode::BombDefusal) {
        isBombMode = true;
        if (SelectedEnv >= 0 && SelectedEnv <= 3) OpenLadder(SelectedEnv, store.getInt(keys::bombDefusalLadder(SelectedEnv)));
    } else if (mode == GameMode::Survival) {
        holder->selectedEnvID = words::kSurvivalMap;
        // Child 6 is the badge for the place reached. It is hidden everywhere first, so that only
        // positions with a recorded place show it afterwards.
        for (const auto& b : btnLevels) showLevelButtonChild(b, 6, false);
        const int beaten = store.getInt(keys::LMSEnv);
        openUpTo(btnLevels, beaten, [&](int i) {
            OpenPosition(i);
            // Places are saved under the level number, which is one above the position: position 0
            // reads LMSRank(1). A value below 1 counts as no place and leaves the badge hidden.
            const int place = store.getInt(keys::LMSRank(i + 1));
            if (place < 1) return;
            showLevelButtonChild(btnLevels[static_cast<size_t>(i)], 6, true);
            if (platform::GameObject* badge = levelButtonChild(btnLevels[static_cast<size_t>(i)], 6))
                if (badge->transform().childCount() > 1)
                    if (auto* label = badge->transform().child(1)->gameObject().getComponent<platform::Text>())
                        label->text = std::to_string(place);
        });
        SetButtonHighlighter(beaten);
    } else if (SelectedEnv >= 0 && SelectedEnv <= 3) {
        OpenLadder(SelectedEnv, store.getInt(keys::soloLadder(SelectedEnv)));
    }
}

// Only the buttons are switched off; locks and badges keep their look until the next onEnable sets
// them again.
void LevelSelectionHandler::onDisable() {
    for (const auto& b : btnLevels) setLevelButtonInteractable(b, false);
}

void LevelSelectionHandler::BtnOnLevelClick(int levelID) {
    StartLevel(*this, levelID, SelectedEnv, envName, loadingScreen, asyncLoadLevel, sceneNote);
}

void LevelSelectionHandler::SetButtonHighlighter(int btnButtonID) { highlightOnly(btnLevels, btnButtonID); }

void LevelSelectionHandler::DisableLevelCountNo() { showLevelNumbers(btnLevels, -1); }

void LevelSelectionHandler::EnableLevelCountNo(int count) { showLevelNumbers(btnLevels, count); }

}  // namespace menus
