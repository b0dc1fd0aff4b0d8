// Plain enemies that stand where they spawn and fall to the player's shots: a capsule on the enemy
// layer with a body hit box and a head box. A kill reports itself to the level manager the way a
// soldier's death does. They serve the levels until the soldiers and robots take their names.
#pragma once

#include "platform/Component.h"
#include "platform/World.h"

namespace scenes {

inline constexpr int kEnemyLayer = 14;

// The hit points and the kill report of a stand-in enemy.
class StandInEnemyHealth : public platform::Behaviour {
public:
    StandInEnemyHealth();

    float hitPoints = 100.0f;
    bool dead = false;

    void Damage(float amount);
};

// Builds one stand-in enemy named `name`; `bodyHitPoints` for a boss are higher.
platform::GameObject& buildStandInEnemy(platform::World& world, const char* name, float hitPoints);

// Registers every name of the enemy and robot tables with a stand-in (names already taken are left).
void registerStandInEnemies(platform::World& world);

}  // namespace scenes
