// The placed-level manager.
#include "levelplay/LevelPlacemenetManager.h"

#include <string>

#include "audio/SoundHandlerScript.h"
#include "levelplay/GameManagerScript.h"
#include "levelplay/UIManagerScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "progress/MMStatsHolder.h"

namespace levelplay {

// Selects a level's objects and expected kills from lists indexed by level number, and completes
// levels won on kills alone. The number is taken from the menu holder on creation, or stays as
// preset without one. Updates then compare the game manager's kill total with the expected count
// and bring up the completion screen once.
platform::InstanceSlot<LevelPlacemenetManager> LevelPlacemenetManager::Instance;

void LevelPlacemenetManager::onAwake() {
    Instance.take(this);
    if (auto* holder = world().findObjectOfType<progress::MMStatsHolder>()) SelectedLevelID = holder->selectedLevelID;
    const size_t level = static_cast<size_t>(SelectedLevelID);
    if (SelectedLevelID >= 0 && level < levels.size())
        if (auto* o = levels[level].get()) o->setActive(true);
    // A level beyond the end of the list keeps the preset count, which the label then shows, for
    // example as "0/12".
    if (SelectedLevelID >= 0 && level < EnemiesInLevel.size()) enemyInSelectedLevel = EnemiesInLevel[level];
    if (auto* label = enemyCounter.get()) label->text = "0/" + std::to_string(enemyInSelectedLevel);
}

void LevelPlacemenetManager::onUpdate() {
    const size_t level = static_cast<size_t>(SelectedLevelID);
    if (SelectedLevelID < 0 || level >= isKillBAse.size() || !isKillBAse[level] || isCompleted) return;
    auto* gm = GameManagerScript::Instance.get();
    if (!gm || enemyInSelectedLevel != gm->totalKilledEnemies) return;
    if (auto* ui = UIManagerScript::Insatnce.get()) ui->TriggerScreen(UIManagerScript::kMissionCompleteScreen, 4.0f);
    isCompleted = true;
}

void LevelPlacemenetManager::TriggerLevelVO() {
    // The level is read from the holder again, not from SelectedLevelID, so without a holder no
    // line plays.
    auto* holder = world().findObjectOfType<progress::MMStatsHolder>();
    if (!holder || holder->selectedLevelID > 8 || holder->selectedLevelID < 0) return;
    const size_t level = static_cast<size_t>(holder->selectedLevelID);
    if (level >= instructionVO.size()) return;
    if (auto* director = audio::SoundHandlerScript::Insatnce.get())
        if (auto* source = director->otherSource.get()) source->playOneShot(instructionVO[level], 1.0f);
}

void LevelPlacemenetManager::SetKIllBAseInLevel(int levelID) {
    if (levelID < 0) return;
    // Growing the list fills the gap with false: marking level 5 in a list of three gives six
    // entries, with 3 and 4 unmarked.
    if (static_cast<size_t>(levelID) >= isKillBAse.size()) isKillBAse.resize(static_cast<size_t>(levelID) + 1, false);
    isKillBAse[static_cast<size_t>(levelID)] = true;
}

}  // namespace levelplay
