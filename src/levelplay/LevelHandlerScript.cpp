// A placed level's start and all-clear.
#include "levelplay/LevelHandlerScript.h"

#include "levelplay/GameManagerScript.h"
#include "levelplay/LevelPlacemenetManager.h"
#include "platform/core/World.h"

namespace levelplay {

using platform::GameObject;

// Arranges a placed level at its start, then waits for its last kill. The start hides and shows
// objects and has the game manager move the player and the model. Each update compares the
// manager's kill total with the count held by the placed-level manager, and a match shows the
// all-clear objects and may schedule the mission text.
void LevelHandlerScript::onStart() {
    auto* gm = world().findObjectOfType<GameManagerScript>();
    if (isControllerDisable && gm) gm->ToSetFpsController(false);
    for (auto& o : objDisableOnStart)
        if (GameObject* g = o.get()) g->setActive(false);
    // Showing comes after hiding, so an object in both lists ends up active.
    for (auto& o : objEnableOnStart)
        if (GameObject* g = o.get()) g->setActive(true);
    if (!gm) return;
    if (GameObject* at = fpsPlayerPos.get()) gm->ResetPlayerFPSPosition(&at->transform());
    if (GameObject* at = tpsPlayerPos.get()) gm->ResetPlayerModelPositionOnlyPos(&at->transform());
}

void LevelHandlerScript::onUpdate() {
    // Setting isEnableOnClear switches the kill check off altogether.
    if (isEnableOnClear || isOnce) return;
    auto* placed = LevelPlacemenetManager::Instance.get();
    auto* gm = world().findObjectOfType<GameManagerScript>();
    if (!placed || !gm || placed->enemyInSelectedLevel != gm->totalKilledEnemies) return;
    for (auto& o : objToEnableOnAllKills)
        if (GameObject* g = o.get()) g->setActive(true);
    if (isDesOnClearEnemy) invoke(&LevelHandlerScript::EnablingDesDialog, waite);
    // Without this latch the mission text would be scheduled again on every update while the
    // totals match.
    isOnce = true;
}

void LevelHandlerScript::EnablingDesDialog() {
    if (auto* gm = world().findObjectOfType<GameManagerScript>()) gm->TriggerMissionDes(message);
}

}  // namespace levelplay
