// A stop on the walk-through's route: a trigger volume where the walker starts firing or changes
// weapons, and where a waiting enemy, if the stop has one, turns to fight it.
#pragma once

#include "platform/core/Component.h"

namespace platform {
class NavMeshAgent;
}

namespace menuscene {

class MMEnemyHandlerScript;
class MMPlayerWeaponHandler;
class PlayerMOvementInMMScript;

class MMPlayerActionTriggererScript : public platform::Behaviour {
public:
    platform::Ref<MMPlayerWeaponHandler> playerWeaponHandler;
    platform::Ref<MMEnemyHandlerScript> enemyHandler;  // none at a stop without an enemy
    platform::Ref<platform::GameObject> lookAtPoint;
    bool isPDR = false;
    bool isSMG = false;
    bool isCarbine = false;
    bool isFire = false;
    bool isChangeWeapon = false;

    bool used() const { return isOnce; }
    // Stops the firing that this stop started (the stop's weapon fires once).
    void StopFiring();

private:
    bool isOnce = false;
    platform::Ref<platform::NavMeshAgent> agent;
    platform::Ref<platform::GameObject> player;
    platform::Ref<PlayerMOvementInMMScript> playerMov;

    void onAwake() override;
    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;
};

}  // namespace menuscene
