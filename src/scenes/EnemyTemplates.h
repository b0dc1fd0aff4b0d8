// The enemy templates: the rifle soldier, the boss soldier, the melee and shotgun robots, and the
// bullet, coin burst and weapon pick-up they use; simple shapes with hit boxes on the enemy layer.
// The level manager's enemy lists name them.
#pragma once

#include <string>
#include <vector>

#include "platform/core/World.h"

namespace scenes {

inline constexpr const char* kRifleSoldier = "RifleSoldier";
inline constexpr const char* kBossSoldier = "BossSoldier";
inline constexpr const char* kMeleeRobot = "MeleeRobot";
inline constexpr const char* kShotgunRobot = "ShotgunRobot";
inline constexpr const char* kSoldierBullet = "SoldierBullet";
inline constexpr const char* kEnemyCoinBurst = "EnemyCoinBurst";
inline constexpr const char* kWeaponPickupDrop = "PickupHolderSpawn";

void registerEnemyTemplates(platform::World& world);

// A rifle soldier of `team` (AITarget::kTeamA or kTeamB) named `name`, and a soldier bullet named
// `name`: the pieces the team match's member templates start from.
platform::GameObject& buildRifleSoldier(platform::World& w, const char* name, int team);
platform::GameObject& buildSoldierBullet(platform::World& w, const char* name);

// Six templates for a level manager's enemy list, the bosses at 4 and 5.
std::vector<std::string> soldierEnemyList();
std::vector<std::string> robotEnemyList();

// Makes `player` a target that the soldiers fight (team A), aimed at `aimPoint` (the player itself
// when null). The gameplay template calls it for its player.
void makeSoldierTarget(platform::GameObject& player, platform::GameObject* aimPoint = nullptr);

}  // namespace scenes
