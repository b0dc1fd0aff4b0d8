// The sniper rifles' scope on the player's real weapons: aiming brings up the sight and zooms the
// view far in, letting go takes it down, and a rifle put away while scoped takes its sight along.
#include "scenes/SniperScope.h"

#include "../player/WeaponFixture.h"
#include "platform/ui/Canvas.h"
#include "player/sniper.h"

namespace player::testing {
namespace {

constexpr int kSniperRifle = 20;

class SniperScope : public WeaponFixture {
public:
    sniper& rifle() { return *weapon(kSniperRifle).getComponent<sniper>(); }
    bool sightOnScreen() { return platform::Canvas::isVisible(*rifle().scope); }
    float fieldOfView() { return t.world.mainCamera()->fieldOfView; }
};

TEST_F(SniperScope, AimingBringsUpTheSightAndZoomsInLettingGoTakesItDown) {
    buildReady(kSniperRifle);
    EXPECT_FALSE(sightOnScreen());
    hold("Aim", InputGroup::CrossPlatform);
    t.seconds(2.5);
    EXPECT_TRUE(sightOnScreen());
    EXPECT_TRUE(rifle().scopeCamera->activeSelf());
    EXPECT_NEAR(fieldOfView(), scenes::kScopeFOV, 0.5f);
    let("Aim", InputGroup::CrossPlatform);
    t.seconds(2.5);
    EXPECT_FALSE(sightOnScreen());
    EXPECT_FALSE(rifle().scopeCamera->activeSelf());
    EXPECT_NEAR(fieldOfView(), rifle().normalFOV, 0.5f);
}

TEST_F(SniperScope, ARiflePutAwayWhileScopedTakesItsSightAlong) {
    buildReady(kSniperRifle);
    hold("Aim", InputGroup::CrossPlatform);
    t.seconds(1.0);
    ASSERT_TRUE(sightOnScreen());
    carrier().SwitchWeaponWithIndex(kRifle);
    t.seconds(1.0);
    EXPECT_FALSE(sightOnScreen());
}

}  // namespace
}  // namespace player::testing
