// The mode numbers are the ones the state holder saves and the menus set: they must not move.
#include "words/GameMode.h"

#include <gtest/gtest.h>

namespace {

using words::GameMode;

TEST(GameMode, KeepsTheStoredNumbers) {
    struct Case { GameMode mode; int number; };
    for (Case c : {Case{GameMode::Solo, 0}, {GameMode::TeamMatch, 1}, {GameMode::RobotInvasion, 2},
                   {GameMode::BombDefusal, 3}, {GameMode::Survival, 4}}) {
        EXPECT_EQ(words::modeNumber(c.mode), c.number);
        EXPECT_EQ(words::gameMode(c.number), c.mode);
        EXPECT_TRUE(words::isGameMode(c.number));
    }
    EXPECT_FALSE(words::isGameMode(-1));
    EXPECT_FALSE(words::isGameMode(5));
}

}  // namespace
