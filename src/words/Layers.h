// The game's physics layers: which objects sit on which layer, and the names given to them.
#pragma once

namespace words {

// Where an object sits until the game moves it; a dead soldier goes back here.
inline constexpr int kDefaultLayer = 0;
// The player's body, left out of its own ceiling check.
inline constexpr int kPlayerLayer = 8;
inline constexpr const char* kPlayerLayerName = "Player";
// The player's team-match mates: a shot that crosses one first is friendly fire.
inline constexpr int kCompanionLayer = 15;
inline constexpr const char* kCompanionLayerName = "CompanionLayer";
// The soldiers' bodies and hit boxes: the aim ray fires on what it finds here.
inline constexpr int kEnemyLayer = 14;
inline constexpr const char* kEnemyLayerName = "Enemy";
// The spawn points that the spawn-point detector feels for.
inline constexpr int kSpawningPointLayer = 26;

}  // namespace words
