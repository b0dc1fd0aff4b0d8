// A single-use enemy spawner placed in a level: it brings in one enemy at its own place and
// orientation, a fixed time after it is enabled or once the player has reached a number of kills,
// and then switches itself off. Spawners do nothing in survival.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace levelplay {

class GameManagerScript;

class EnemySpawner : public platform::Behaviour {
private:
    std::string enemyPrefab;  // the template last chosen by a spawner that is not random

public:
    float spawnTime = 0.0f;  // seconds from the trigger to the spawn
    float health = 50.0f;    // base health of the spawned soldier
    bool isKillBaseEnabler = false;

private:
    bool isOnce = false;

public:
    int spawnAfterNoOfKills = 0;
    bool isRandom = false;
    bool isBoss = false;

    // Set in the scene, not read by the spawner.
    bool isPistol = true, isShotgun = true, isAssault = true, isPatrol = true, isWander = true, isSearch = true;

private:
    platform::Ref<GameManagerScript> GM;

    void onAwake() override;
    void onEnable() override;
    void onUpdate() override;

    // The level manager; a spawner of the map scene is made before it, so it is looked for again.
    GameManagerScript* levelManager();
    platform::Routine SpawnEnemy();
};

}  // namespace levelplay
