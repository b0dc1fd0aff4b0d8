// The level's player carries one weapon carrier and one shot resolution, the fitted ones: whatever
// finds them by type (the controller, the firearms, the team match's kill credit, auto-fire) finds
// the same one, with its impacts and its mask set.
#include "LevelFixture.h"
#include "player/Firearm.h"
#include "player/playercontroller.h"
#include "player/raycastfire.h"
#include "player/weaponselector.h"

namespace levelplay::testing {
namespace {

class LevelPlayerRig : public LevelFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LevelPlayerRig, HasOneFittedShotResolutionAndOneCarrier) {
    play(GetParam(), 0);
    t.seconds(1.0);
    ASSERT_TRUE(L.player);
    EXPECT_EQ(L.player->getComponentsInChildren<player::weaponselector>(true).size(), 1u);
    const auto shots = L.player->getComponentsInChildren<player::raycastfire>(true);
    ASSERT_EQ(shots.size(), 1u);
    player::raycastfire* fitted = shots.front();
    EXPECT_FALSE(fitted->impactconcrete.empty()) << "the shots leave their marks";
    EXPECT_EQ(t.world.findObjectOfType<player::raycastfire>(), fitted);
    EXPECT_EQ(L.player->getComponent<player::playercontroller>()->rFire.get(), fitted);
    for (auto* gun : L.player->getComponentsInChildren<player::Firearm>(true)) {
        if (gun->weaponfirer) {
            EXPECT_EQ(gun->weaponfirer.get(), fitted) << gun->gameObject().name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, LevelPlayerRig, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace levelplay::testing
