// A soldier's health: damage intake through shields, staggering, the once-only kill tally of the
// level, the team-match kill credit and kill feed, the bullet-camera finish of the last enemy, and
// the death sequence (ragdoll or death animation, gun and aim off, the body left behind).
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class AITargetFinder;
class AIController;
class AISoundSet;
class AIAimRotator;
class AIGun;
class Animator;
class Rigidbody;
class Collider;
}  // namespace platform

namespace opponents {

class EnemyWrapperScript;

class HealthScript : public platform::Behaviour {
public:
    using Object = platform::Ref<platform::GameObject>;

    HealthScript();

    Object SlowMotionObject;  // the slow-motion rig "Slow mo", found at creation
    Object bulletSpawnPoint;  // "BulletSpawn", taken at a slow-motion finish
    float health = 100.0f;
    float shields = 25.0f;

private:
    float maxShields = 10.0f;

public:
    bool shieldsBlockDamage = false;
    float timeBeforeShieldRegen = 5.0f;

private:
    float currentTimeBeforeShieldRegen = 0.0f;

public:
    float shieldRegenRate = 10.0f;
    platform::Ref<platform::AITargetFinder> myTargetScript;
    platform::Ref<platform::AIController> myAIBaseScript;
    platform::Ref<platform::AISoundSet> soundScript;  // found at creation
    Object Head;                                      // what the target finder aims at on this soldier
    Object SlowMoHandler;
    std::vector<platform::Ref<platform::Rigidbody>> rigidbodies;      // released at a ragdoll death
    std::vector<platform::Ref<platform::Collider>> collidersToEnable;  // enabled at a ragdoll death
    platform::Ref<platform::AIAimRotator> rotateToAimGunScript;
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::AIGun> gunScript;

private:
    bool beenHitYetThisFrame = false;

public:
    bool isCompanion = false;

private:
    platform::Ref<EnemyWrapperScript> enemyWrapper;

public:
    int hitBy = 0;         // the last shooter's index in its own team list
    int killPerson = 0;    // this soldier's index in its team list
    int killByTeamID = 0;  // 0: killed by team A, 1: killed by team B

private:
    bool isOnceKill = false;

public:
    float staggerThreshhold = 1.0f;
    bool canStagger = false;
    float staggerOdds = 0.5f;

private:
    float timeTillNextStagger = 1.0f;

public:
    float timeBetweenNextStaggers = 1.0f;

    // ---- Operations --------------------------------------------------------------------------------
    void Damage(float damage);
    void ReduceHealthAndShields(float damage);
    // One hit per frame however many hit boxes the blast reaches (the caller starts the routine here).
    platform::Routine SingleHitBoxDamage(float damage);
    void RecordhitByEnemyID(int enemyID) { hitBy = enemyID; }
    void SetTeamID(int _TID) { killByTeamID = _TID; }
    // The kill feed and team score; the arguments are not read (the fields are).
    void ShowKillSlide(int _teamID, int _hitBy, int _killPerson);
    void DeathCheck();
    void Dead();
    void KillAI();

    // Read by tests.
    bool killCounted() const { return isOnceKill; }
    float MaxShields() const { return maxShields; }
    bool slowMotionStarted() const { return slowMoStarted; }

private:
    void onAwake() override;
    void onUpdate() override;

    void CountKill();

    // Set while the hit that counted the kill runs its death check: only that hit may start the
    // bullet-camera finish.
    bool countingHit = false;
    bool slowMoStarted = false;
};

}  // namespace opponents
