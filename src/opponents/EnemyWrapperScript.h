// What a soldier shows and leaves: the floating health bar over it, and at its death the gun thrown
// away, the body moved off the enemy layer, smoke and a coin burst, and now and then a weapon pick-up.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

namespace opponents {

class HealthScript;

class EnemyWrapperScript : public platform::Behaviour {
public:
    using Object = platform::Ref<platform::GameObject>;

    bool isfriend = false;  // fights on the player's side
    bool isboss = false;
    bool isenemy = false;   // an ordinary enemy
    Object HBCanvas;        // the floating health-bar canvas

private:
    platform::Ref<HealthScript> playerHealthHandler;

public:
    platform::Ref<platform::Image> hBar;  // the bar's fill
    float maxAmount = 100.0f;             // full health, taken from the health component at creation
    float currentHealth = 100.0f;
    std::string coinVFX;                  // template of the coin burst
    Object coinVFXSpawnPoint;
    Object smokeVFX;
    std::string weaponPickup;             // template of the weapon pick-up of last-man-standing levels

private:
    bool isOnce = false;
    bool isOnceWeapon = false;

public:
    Object enemyWeapon;  // the gun model in the soldier's hands
    Object Enemy;        // the soldier's body root

    static constexpr const char* kDroppedPickupName = "PickupHolderSpawn(Clone)";

    void EnablingPlayerHBCanvas();
    void AutoDisableCanvas();
    void DropEnemyGun();
    void DestroyEnemyWeapon();
    // Sets the layer of `go` and of everything under it.
    void ChangeLayers(platform::GameObject* go, int layer);
    platform::Routine EnableSmoke();
    void SpawnWeapon();

private:
    void onAwake() override;
    void onUpdate() override;
    void onDisable() override;
};

}  // namespace opponents
