// The placed enemy spawner.
#include "levelplay/EnemySpawner.h"

#include "levelplay/GameManagerScript.h"
#include "opponents/HealthScript.h"
#include "platform/core/World.h"

namespace levelplay {

GameManagerScript* EnemySpawner::levelManager() {
    if (!GM) GM = world().findObjectOfType<GameManagerScript>();
    return GM.get();
}

void EnemySpawner::onAwake() { levelManager(); }

void EnemySpawner::onEnable() {
    // Survival is checked again at the spawn: the level manager may not exist yet, or not know.
    GameManagerScript* gm = levelManager();
    if (!isKillBaseEnabler && !(gm && gm->isLastManStanding)) startRoutine(SpawnEnemy());
}

void EnemySpawner::onUpdate() {
    GameManagerScript* gm = levelManager();
    if (!gm || gm->isLastManStanding || !isKillBaseEnabler || isOnce) return;
    if (gm->totalKilledEnemies >= spawnAfterNoOfKills) {
        startRoutine(SpawnEnemy());
        isOnce = true;
    }
}

platform::Routine EnemySpawner::SpawnEnemy() {
    co_await platform::waitSeconds(spawnTime);
    GameManagerScript* gm = levelManager();
    if (!gm || gm->isLastManStanding) co_return;

    // The template: one of the first three, or the boss at 4.
    platform::Random& random = world().random();
    std::string chosen;
    if (isRandom) {
        chosen = gm->GetEnemyWithID(random.range(0, 3));
    } else {
        enemyPrefab = gm->GetEnemyWithID(isBoss ? 4 : random.range(0, 3));
        chosen = enemyPrefab;
    }

    platform::GameObject* copy =
        chosen.empty() ? nullptr : world().instantiate(chosen, transform().position(), transform().rotation());
    if (copy) {
        // Only a soldier has a soldier's health; a droid or robot keeps its own.
        if (auto* soldier = copy->getComponent<opponents::HealthScript>())
            soldier->health = health + static_cast<float>(random.range(100, 200));
    }
    gameObject().setActive(false);
}

}  // namespace levelplay
