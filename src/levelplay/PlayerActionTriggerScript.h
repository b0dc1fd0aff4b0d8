// A trigger on a walker's path: as the walking player passes, it fires at a posed enemy until the
// enemy falls, reloads, or puts the weapon away, through the walker's weapon handler.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Animator;
class NavMeshAgent;
}
namespace menuscene {
class MMPlayerWeaponHandler;
}
namespace player {
class Headbobber;
}

namespace levelplay {

class PlayerActionTriggerScript : public platform::Behaviour {
public:
    static constexpr float kThumperShotTime = 0.5f;  // the thumper's one shot fells the enemy
    static constexpr int kShotTimeMin = 2;          // other weapons fire 2 or 3 s
    static constexpr int kShotTimeMax = 4;
    static constexpr float kReactAgainAfter = 20.0f;

    platform::Ref<platform::GameObject> player;
    platform::Ref<platform::GameObject> playerMuzzle;
    platform::Ref<platform::NavMeshAgent> agent;
    std::vector<platform::Ref<platform::GameObject>> objectEnableOnEnemyDie;
    platform::Ref<menuscene::MMPlayerWeaponHandler> mmPlayerWeaponHandler;
    bool isPlayerStoped = false;
    platform::Ref<player::Headbobber> playerHeadbobber;
    bool isFireOnEnemy = false;
    bool isRealoadWeapon = false;
    bool isChangeWeapon = false;
    platform::Ref<platform::Animator> enemyAnimator;
    bool isPDR = false;
    bool isSMG = false;
    bool isThumper = false;
    bool isCarbine = false;
    bool isScrifle = false;
    bool isDisableOnCOl = false;
    bool isNotAutoEnable = false;

    bool used() const { return isOnce; }
    void TriggerEnemyDie();
    void ToSetPlayerMovement(bool toSet);
    void AutoIsOnceEnabler();

private:
    bool isOnce = false;

    void onTriggerEnter(platform::Collider& other) override;
    void onDisable() override;
    // Plays animation code `animID` of the first carried weapon in the order PDR, SMG, thumper,
    // carbine, scrifle; false when no weapon flag is set.
    bool playCarried(int animID, bool withScrifle = true);
};

}  // namespace levelplay
