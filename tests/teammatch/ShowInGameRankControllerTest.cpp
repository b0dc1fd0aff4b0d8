// The survivor badge on the level: after the first kill it flashes those still standing at each
// multiple of 5 and announces them 2 s later.
#include <gtest/gtest.h>

#include "levelplay/LevelFixture.h"
#include "teammatch/ShowInGameRankController.h"

namespace {

using levelplay::testing::LevelFixture;

class SurvivorBadge : public LevelFixture {};

TEST_F(SurvivorBadge, SixteenRequiredKillsFlashAt15_10And5WithTheirClips) {
    startSurvival(1);
    director->survivalEnemiesRemaining = {clips.add("left5", 1.0f), clips.add("left10", 1.0f), clips.add("left15", 1.0f)};
    gm().totalInLevelEnemy = 16;  // r starts at 17
    auto* rank = t.world.findObjectOfType<teammatch::ShowInGameRankController>();
    ASSERT_TRUE(rank);
    platform::Text& text = *rank->rankText;
    std::vector<std::string> flashed;
    for (int k = 1; k <= 16; ++k) {
        kill();
        t.frame();
        if (!text.text.empty() && (flashed.empty() || flashed.back() != text.text)) flashed.push_back(text.text);
        t.seconds(2.1);
    }
    EXPECT_EQ(flashed, (std::vector<std::string>{"15", "10", "5"}));
    EXPECT_EQ(played("left15"), 1);
    EXPECT_EQ(played("left10"), 1);
    EXPECT_EQ(played("left5"), 1);
}

TEST_F(SurvivorBadge, NothingShowsBeforeTheFirstKill) {
    startSurvival(1);
    gm().totalInLevelEnemy = 14;  // 15 standing, but nobody has fallen yet
    t.seconds(3.0);
    auto* rank = t.world.findObjectOfType<teammatch::ShowInGameRankController>();
    ASSERT_TRUE(rank);
    EXPECT_EQ(rank->rankText->text, "");
    EXPECT_FALSE(rank->RankBadge->activeSelf());
}

}  // namespace
