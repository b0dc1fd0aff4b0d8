// An enemy waiting at a stop of the walk-through: it turns to the walker, fires, and falls 1.5 s
// later, by its death animation or as a ragdoll; when it is switched off it stands again at its place,
// ready for the next lap.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace platform {
class Animator;
class AudioSource;
class Collider;
class Rigidbody;
}

namespace menuscene {

class MMPlayerActionTriggererScript;

class MMEnemyHandlerScript : public platform::Behaviour {
public:
    static constexpr float kFallDelay = 1.5f;      // from the first shot to the fall
    static constexpr float kRagdollTime = 4.0f;    // a ragdoll lies this long
    static constexpr float kDeathSoundTime = 2.0f;  // after the death animation's sound
    static constexpr float kKnockBack = 1.6f;       // metres per second per metre of height

    MMEnemyHandlerScript();

    bool isRepos = false;
    platform::Ref<platform::GameObject> playerRepos;  // where the enemy stands
    platform::AudioClip fireSFX;
    std::vector<platform::AudioClip> deathSFX;
    platform::Ref<platform::GameObject> enemyRepos;
    platform::Ref<platform::GameObject> enemyMuzzle;
    platform::Ref<platform::GameObject> playerMuzzle;
    std::vector<platform::Ref<platform::Rigidbody>> rigid;
    std::vector<platform::Ref<platform::Collider>> col;
    platform::Ref<platform::GameObject> player;  // the walker
    bool startLookAt = false;
    std::vector<platform::Ref<platform::GameObject>> enableObjOnDisable;
    platform::Ref<MMPlayerActionTriggererScript> actionTriggerer;
    bool isHeadshot = false;
    bool isRagdollDie = false;

    void StartFiring();
    void IsDieEnemy();
    void TriggerDeathSFX();
    void RePosPlayer();
    void DisableEnemy();
    void DisableEnemy_();

private:
    bool reposPlayerOnce = false;
    platform::Ref<platform::AudioSource> source;
    platform::Ref<platform::Animator> animator;
    // Where each ragdoll part stands on its body, put back when the enemy stands again.
    struct PartPose {
        platform::Vec3 position;
        platform::Quat rotation;
    };
    std::vector<PartPose> restPoses;

    void onAwake() override;
    void onFixedUpdate() override;
    void onDisable() override;
    void muzzlesOff();
    void knockBack();
};

}  // namespace menuscene
