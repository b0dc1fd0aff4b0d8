// The level manager: the hub of a level. It starts the level by mode with its countdown, keeps the
// tallies and their HUD counters, decides when the goal is met, picks the enemy templates, runs the
// bomb-defusal intro, and serves the rest of the level (mission descriptions, placing the player,
// headshots, damage numbers, pick-up drops, interstitials, the touch sensitivity, the weapon
// announcement and the weapon reward).
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace audio {
class SoundHandlerScript;
}
namespace progress {
class MMStatsHolder;
}
namespace player {
class playerrotate;
}
namespace teammatch {
class TDMTimeHandlerScript;
}

namespace levelplay {

class UIManagerScript;
class Timer;
class AlivePanelController;
class SoloModeHandlerScript;

class GameManagerScript : public platform::Behaviour {
public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using ObjectRefs = std::vector<ObjectRef>;

    static platform::InstanceSlot<GameManagerScript> Instance;

    ObjectRef gernadePickAnim;
    ObjectRef HealthKitPickAnim;
    platform::Ref<UIManagerScript> uim;
    std::vector<platform::AudioClip> bombDiffuseVo;
    std::vector<std::string> Enemies;      // enemy template names by index; 4 and 5 are the bosses
    std::vector<std::string> ScifiRobots;  // replaces Enemies in robot invasion
    int totalKilledEnemies = 0;
    int totalHeadshot = 0;
    ObjectRef pickUpHolder;
    ObjectRef pickUp;
    std::vector<int> LevelsToGetGun;  // levels whose completion awards a weapon
    ObjectRef rewardScreen;
    ObjectRef player;
    ObjectRef playerModel;
    ObjectRefs FPSPlayerData;
    ObjectRefs TPSPlayerData;
    platform::Ref<player::playerrotate> playerRotator;
    int totalInLevelEnemy = 0;
    int totalInLevelBomb = 0;
    int totalBombDiffused = 0;
    platform::Ref<Timer> timerRef;
    ObjectRef timerObj;
    ObjectRef headshot;
    platform::Ref<platform::RichText> desTM;
    ObjectRef btnDesOK;
    ObjectRef soloModeHolder;
    ObjectRefs soloEnvData;  // by map number
    ObjectRef TDMManager;
    ObjectRefs TDMEnvDataHolde;  // by map number
    ObjectRef playerDamageScifi;

private:
    platform::Ref<audio::SoundHandlerScript> shs;
    platform::Ref<progress::MMStatsHolder> mM;
    platform::Ref<AlivePanelController> apc;
    platform::Ref<teammatch::TDMTimeHandlerScript> tdmTimeHandler;
    platform::Ref<SoloModeHandlerScript> soloMode;

public:
    bool isLastManStanding = false;
    platform::Ref<platform::Text> countdownTxt;
    ObjectRef countDownObj;

private:
    bool firstTime = false;
    bool isOnce = false;
    int enemyCounterSurvival = 0;
    bool boss2 = false;

public:
    ObjectRef weaponMessagePanel;
    platform::Ref<platform::Text> levelnumber;
    platform::Ref<platform::Text> weaponName;
    std::vector<platform::AudioClip> weaponMessageVoiceOvers;  // 0 "Scar L", 1 "HMG"
    platform::Ref<platform::Text> enemiesCounter;
    ObjectRef bombCounterObj;
    platform::Ref<platform::Text> bombCounter;
    bool gameover = true;

private:
    bool canSpawnBoss = false;
    bool bossSpawned = false;

public:
    // ---- The level ------------------------------------------------------------------------------
    // Refreshes the HUD counters and checks the level's goal; called after each kill or defusal.
    void SetEnemyCounter();
    // The template for the next spawn ("" for none).
    std::string GetRandomEnemy();
    std::string GetEnemyWithID(int enemiyID);
    void TriggerAtBombDiffuseVo();
    platform::Routine OnBombDiffusalStart();
    void StartTimer();
    // True once the level's goal was met: a clock that runs out afterwards changes nothing.
    bool goalMet() const { return levelGoalMet; }

    // ---- Services to the rest of the level ------------------------------------------------------
    void TriggerHeadshot();
    void TriggerFloatingDamage(platform::GameObject& gamObj, int id);
    void TriggerMissionDes(const std::string& _text);
    platform::Routine Typer(std::string instruction, platform::Ref<platform::RichText> textBox);
    void MissionDesDialogueOkClick();
    void StopCameraPath();
    void ResumeCameraPath();
    void DisableDesDialogue();
    void ToSetFpsController(bool toSet);
    void ToSetTpsController(bool toSet);
    void SwitchToFPSController();
    void ResetPlayerFPSPosition(platform::Transform* playerPos);
    void ResetPlayerModelPosition(platform::GameObject* _object, platform::Transform* toSetPos);
    void ResetPlayerModelPosition(platform::Transform* playerPos);
    void ResetPlayerModelPositionOnlyPos(platform::Transform* playerPos);
    void ToSetTouchSensitivity(float amount);
    void TriggerAds(int sceneID);
    void EnablingWeaponPickUp(platform::Transform* pos);

private:
    void onAwake() override;
    void onEnable() override;
    void onUpdate() override;
    void onFixedUpdate() override;

    void FindAllObjects();
    void StartReport();
    void StartLevel();
    platform::Routine Countdown();
    void ShowKillCounter();
    bool LevelGetsGun(int level) const;

    platform::Routine ActivateWeaponUnlockPanel();
    platform::Routine EnableRewardScreen();
    void SetWeaponPanel(int val);
    void EnablingEnemies();
    void EnemyEnableWithDelay();
    void AutoDisableDes();

    UIManagerScript* screens() const;
    audio::SoundHandlerScript* director() const;
    void SetAll(const ObjectRefs& list, bool on);

    // The goal was met (kills, and bombs in bomb defusal).
    bool levelGoalMet = false;
    // The typewriter now typing a mission description; a new description stops it.
    platform::RoutineId typing = 0;
};

}  // namespace levelplay
