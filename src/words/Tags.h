// Tags that scene objects carry and that the game looks them up or tells them apart by.
#pragma once

namespace words {

// The player and what the player leaves behind.
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kDeadPlayerTag = "DeadPlayer";
inline constexpr const char* kPlayerCanvasTag = "playerCanvas";
// The droid battle's sides.
inline constexpr const char* kDroidsPlayerTag = "DroidsPlayer";
inline constexpr const char* kDroidsAITag = "DroidsAI";

// Opponents: the soldier's root, its body and head boxes, the tutorial's target.
inline constexpr const char* kEnemyTag = "Enemy";
inline constexpr const char* kDeadEnemyTag = "DeadEnemy";  // a fallen soldier's body
inline constexpr const char* kHitBoxTag = "HitBox";
inline constexpr const char* kHeadshotTag = "Headshot";
inline constexpr const char* kDemoEnemyTag = "DemoEnemy";
// The level's placed enemies, switched on once the mission description is closed.
inline constexpr const char* kEnemyContainerTag = "EnemyContainer";

// Things a shot moves or blows up.
inline constexpr const char* kBarrelTag = "Barrel";
inline constexpr const char* kPlantPotTag = "PlantPot";

// Level set pieces.
inline constexpr const char* kBossCutsceneTag = "bossCutscene";
inline constexpr const char* kHelicopterTag = "helicopter";
inline constexpr const char* kMissionTextTag = "missiontext";
// The fly-through camera whose path the mission description holds.
inline constexpr const char* kCameraPathTag = "CameraPath";
// The placed level's script object; in a detonator mission it also carries the target to shatter.
inline constexpr const char* kLevelHandlerTag = "LevelHandler";
// The canvas object of the on-screen touch controls; its first child carries their canvas.
inline constexpr const char* kTouchControlCanvasTag = "TouchControlCanvas";

// Surfaces, which choose the mark a shot leaves.
inline constexpr const char* kImpactSurfaceTag = "impact";
inline constexpr const char* kConcreteSurfaceTag = "concrete";
inline constexpr const char* kNodecalSurfaceTag = "nodecal";
inline constexpr const char* kMetalSurfaceTag = "metal";
inline constexpr const char* kWoodSurfaceTag = "wood";
inline constexpr const char* kWaterSurfaceTag = "water";
inline constexpr const char* kGlassSurfaceTag = "glass";
inline constexpr const char* kFleshSurfaceTag = "flesh";

}  // namespace words
