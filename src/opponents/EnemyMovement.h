// A patrol-and-chase robot: walks its route (or stands at its post), chases the player who comes
// near or hunts the player anywhere, and strikes from its attack animation: the animation's events
// call the strike operations by name.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace platform {
class NavMeshAgent;
class Animator;
}  // namespace platform

namespace opponents {

enum class EnemyType : int { MeleeRobot = 1, ShortGunRobot = 2 };  // 0: a walker that never attacks
enum class EnemyBehaviour : int { Patrol = 0, Search = 1 };

// The tuning of one robot.
struct Enemy {
    int enemyID = 0;
    std::string enemyName;
    EnemyType enemyType = EnemyType{0};
    std::string enemyPrefab;
    float enemySpeed = 3.5f;
    float playerDamage = 4.0f;
    float enemyMaxHealth = 5.0f;
    float enemyCurrentHealth = 5.0f;
    platform::AudioClip dyingSound;
    float AttackDistance = 10.0f;
    float FollowDistance = 20.0f;
    float AttackProbability = 0.5f;
    float HitAccuracy = 0.5f;
};

class EnemyMovement : public platform::Behaviour {
public:
    using Object = platform::Ref<platform::GameObject>;

    EnemyMovement();

    Enemy enemy;
    bool isWalk = false;
    bool isAlive = true;
    bool isNavOn = true;
    std::vector<Object> patrolPoints;  // the route, in order, then from the start again

private:
    Object player;
    platform::Ref<platform::NavMeshAgent> agent;
    float distance = 0.0f;
    platform::Ref<platform::Animator> animator;
    int currentControlPointIndex = 0;
    bool shoot = false;
    bool patrol = false;
    bool follow = false;

public:
    int obstaclesLayer = 0;  // layers that block the line of sight
    bool isLineOfSight = false;
    bool isIdle = false;

private:
    bool isBaseAttack = false;
    bool isPilotAttack = false;

public:
    EnemyBehaviour enemyBehaviour = EnemyBehaviour::Patrol;
    platform::AudioClip meeleHitSound;

    // A one-point route's robot stands idle once it is this near its post (or just beyond its
    // agent's stopping distance).
    static constexpr float kPostReach = 1.0f;

    // Animation events.
    void EndAttackMeleeRobot();
    void EndAttakShortGunRobot();
    void PlayMeeleAttackSoundEffect();
    void CheckNavMeshStatus();

    // Read by tests.
    float distanceToPlayer() const { return distance; }
    int nextPatrolIndex() const { return currentControlPointIndex; }

private:
    void onAwake() override;
    void onStart() override;
    void onUpdate() override;

    void NextPatrolPoint();
    void TurnTowardPlayer();
    void TryAttack();
    void AgentOn();
    void PlayHitSound();
    bool Strikes() const;
    // A strike's damage to the player, who sees on the screen's edge where it came from.
    void StrikePlayer(platform::GameObject& target);
};

}  // namespace opponents
