// The flow of a solo-style level (solo missions, robot invasion, bomb defusal, survival): the
// player's start point, the enemy quota and the bombs, the waves near the player, the solo boss with
// its one-time cutscene, and the victory and rank sequences that end the level.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace audio {
class AmbianceSoundPlayer;
}
namespace progress {
class MMStatsHolder;
}

namespace levelplay {

class GameManagerScript;
class UIManagerScript;

class SoloModeHandlerScript : public platform::Behaviour {
public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    int selectedLevelCount = 0;      // the level this flow works with (1 without a menu holder)
    int enemiesInSelectedLevel = 0;  // the enemy quota
    int bombInSelectedLevel = 0;
    bool isLastManStanding = false;  // survival, set in the scene on the survival instance
    std::string bomb;                // template of the bomb placed at a bomb place
    ObjectRef bombPlantationAnim;

private:
    platform::Ref<GameManagerScript> GM;
    platform::Ref<progress::MMStatsHolder> msh;

public:
    ObjectRef PSpawnHolder;     // children: the player's start points
    ObjectRef SSpawnHolder;     // children: fallback enemy spawning points
    ObjectRef BombSpawnHolder;  // children: the bomb places
    int aliveEnemies = 0;
    int killedEnemies = 0;
    int onHoldEnemies = 0;   // the part of the quota not yet spawned
    std::vector<ObjectRef> EnemiesSpawnPoints;  // near the player, from the spawning-point detector
    bool allEnemiesSpawned = false;
    bool slowMotionOn = false;  // the last kill is shown by the bullet camera
    std::vector<ObjectRef> spawnPs;  // the bomb places still free

private:
    platform::Ref<UIManagerScript> UIManager;
    bool isBossActive = false;

public:
    ObjectRef mainCameraReference;

private:
    std::vector<platform::Ref<audio::AmbianceSoundPlayer>> ambiances;
    bool helicopterSound = true;

public:
    // One wave of enemies.
    void SpawnEnemy();
    void SpawnBoss();
    // The victory sequence, or in survival the rank sequence.
    void ShowMissionCompleteScreen();
    // Shows the bomb-planting animation at a bomb place left free.
    void activeBombAnim();
    // The rank sequence (the caller starts the routine).
    platform::Routine showRankScreen();
    void ShowMissionCompleteWithOutDelay();
    void ResetPlayerPos_();
    platform::Routine InstantiateBossWithDelay(std::string gO, platform::Vec3 pos, platform::Quat rot, float delay);

private:
    void onEnable() override;

    void SpawnPlayerOnRandomPlace();
    void initializeBomb(int levelNo);
    void UpdateEnemySpawnPoints();
    void InstantiateEnemy();
    platform::Routine SpawnEnemyWithDelay();
    void StartBossCutscene();
    platform::Routine SpawnBossWithDelay(float val);
    void EndBossCutscene();
    void StopAmbienceSound();
    void StopHelicopterSound();
    platform::Routine showVictoryScreen();

    bool bossLevel() const;
    UIManagerScript* screens() const;
    platform::Transform* randomChild(platform::GameObject* holder);
};

}  // namespace levelplay
