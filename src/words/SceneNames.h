// The names the game's scenes are registered and loaded under.
#pragma once

namespace words {

// The start-up scene the game opens at, and the menus.
inline constexpr const char* kStartUpScene = "StartUp";
inline constexpr const char* kTitleMenuScene = "MM";
inline constexpr const char* kPlaySelectionScene = "MM2";
inline constexpr const char* kWeaponStoreScene = "WeaponSelection";

// The levels.
inline constexpr const char* kMap1Scene = "Map1Environment";
inline constexpr const char* kMap2Scene = "Map2Environment";
inline constexpr const char* kMap3Scene = "Map3Environment";
inline constexpr const char* kMap4Scene = "Map4Environment";
inline constexpr const char* kTutorialScene = "WarhouseEnvironment";
inline constexpr const char* kSurvivalScene = "WarhouseEnvironmentSurvival";

// The template a level's bootstrap copies: the level manager, the screens, the player and the flows.
inline constexpr const char* kGamePlayDataTemplate = "GamePlayData";

// The engine demonstration the executable starts in, and the scene it switches to.
inline constexpr const char* kDemoScene = "EngineDemo";
inline constexpr const char* kDemoSecondScene = "EngineDemoSecond";

}  // namespace words
