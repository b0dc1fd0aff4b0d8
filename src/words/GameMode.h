// The five ways to play, numbered as the state holder keeps them and the menus set them.
#pragma once

namespace words {

enum class GameMode : int {
    Solo = 0,
    TeamMatch = 1,
    RobotInvasion = 2,
    BombDefusal = 3,
    Survival = 4,
};

// The mode a stored number stands for; a number that is none of the five matches no mode.
constexpr GameMode gameMode(int number) { return static_cast<GameMode>(number); }

// The number a mode is stored and set as.
constexpr int modeNumber(GameMode mode) { return static_cast<int>(mode); }

// Whether a number is one of the five modes.
constexpr bool isGameMode(int number) {
    return number >= modeNumber(GameMode::Solo) && number <= modeNumber(GameMode::Survival);
}

}  // namespace words
