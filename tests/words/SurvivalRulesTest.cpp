// The survival level's shared counts.
#include <gtest/gtest.h>

#include "words/SurvivalRules.h"

namespace {

// Pins the place as quota minus kills plus one, never under 1: 39 - 38 + 1 = 2, while 42 kills
// would give -2.
TEST(SurvivalRulesTest, ThePlaceIsTheEnemiesStillStandingPlusOneAndNeverBelowTheFirst) {
    const struct {
        int quota, killed, place;
    } cases[] = {{39, 0, 40}, {39, 38, 2}, {39, 39, 1}, {39, 42, 1}};
    for (const auto& c : cases) EXPECT_EQ(words::survivalPlace(c.quota, c.killed), c.place) << c.killed;
    EXPECT_EQ(words::survivalEnemyQuota(1), 39);
}

}  // namespace
