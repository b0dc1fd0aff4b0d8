// The survival level's counts that the level manager, the solo flow and the result screens share.
#pragma once

namespace words {

// The enemies to kill in survival level `level`, which counts from 1.
constexpr int survivalEnemyQuota(int level) { return 10 * level + 29; }

// The player's place in a survival level: the enemies still standing, plus one.
constexpr int survivalPlace(int enemiesInLevel, int killed) { return enemiesInLevel - killed + 1; }

}  // namespace words
