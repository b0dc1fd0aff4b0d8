// Plain enemies that stand where they spawn and fall to the player's shots: a capsule on the enemy
// layer with a body hit box and a head box. A kill reports itself to the level manager the way a
// soldier's death does. Tests use them where a soldier's own fighting would be in the way.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "scenes/EnemyTemplates.h"

namespace scenes {

// Plain enemies for tests and for levels without soldiers: ordinary ones first, the two bosses at
// indexes 4 and 5.
inline constexpr std::array<const char*, 6> kStandInEnemyTemplates = {"Enemy0", "Enemy1", "Enemy2",
                                                                       "Enemy3", "Enemy4", "Enemy5"};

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
