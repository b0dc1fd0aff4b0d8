// The survival level's counts that the level manager, the solo flow and the result screens share.
#pragma once

namespace words {

// The enemies to kill in survival level `level`, which counts from 1.
constexpr int survivalEnemyQuota(int level) { return 10 * level + 29; }

// The player's place in a survival level: the enemies still standing, plus one. Enemies already on
// the map when the goal is met may still fall, so more kills than the quota still give the first place.
constexpr int survivalPlace(int enemiesInLevel, int killed) {
    return (enemiesInLevel > killed ? enemiesInLevel - killed : 0) + 1;
}

// The map number the holder carries in survival: the survival level screen sets it, whichever map
// was chosen, and the arena is played under it.
inline constexpr int kSurvivalMap = 3;

// Where the survival flow sits in the gameplay copy: the copy's child 9 holds the survival set, whose
// child 3 carries the survival flow.
inline constexpr int kSurvivalSetChild = 9;
inline constexpr int kSurvivalFlowChild = 3;

}  // namespace words
