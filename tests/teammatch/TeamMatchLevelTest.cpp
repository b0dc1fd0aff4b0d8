// The team match on the first map: the members spawn and fight, kills count, the fallen come back.
#include <gtest/gtest.h>

#include "levelplay/LevelFixture.h"
#include "teammatch/DTMManagerScript.h"

namespace {

using levelplay::testing::LevelFixture;
using teammatch::DTMManagerScript;

class TeamMatchLevel : public LevelFixture {
public:
    DTMManagerScript& match() { return *DTMManagerScript::Instance.get(); }
};

TEST_F(TeamMatchLevel, Explore) {
    withStandIns = false;
    play(1, 0);
    t.seconds(1.0);
    EXPECT_EQ(copies("TDMMate").size(), 3u);
    EXPECT_EQ(copies("TDMBot").size(), 4u);
    for (int i = 0; i < 12; ++i) {
        t.seconds(10.0);
        printf("t=%d A %d B %d mates %zu bots %zu\n", (i + 1) * 10, match().TeamAKills, match().TeamBKills,
               copies("TDMMate").size(), copies("TDMBot").size());
    }
}

}  // namespace
