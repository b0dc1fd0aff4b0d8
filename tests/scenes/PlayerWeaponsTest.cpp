// The player's weapons built from the weapon table: every number has its object, the built kinds
// carry their firearm with the table's numbers, and the carrier starts on the saved weapon.
#include "scenes/PlayerWeapons.h"

#include <algorithm>
#include <cmath>

#include "../player/WeaponFixture.h"
#include "platform/core/MathUtil.h"
#include "player/gunSpring.h"

namespace player::testing {
namespace {

class PlayerWeaponsBuild : public WeaponFixture {};

TEST_F(PlayerWeaponsBuild, EveryTableEntryHasItsWeaponWithTheTablesNumbers) {
    buildReady(kRifle);
    ASSERT_EQ(carrier().Weapons.size(), static_cast<size_t>(scenes::kWeaponCount));
    EXPECT_EQ(carrier().WeaponsAmmo.size(), static_cast<size_t>(scenes::kWeaponCount));
    EXPECT_EQ(carrier().weaponsprites.size(), 33u);
    for (const scenes::WeaponEntry& e : scenes::weaponTable()) {
        SCOPED_TRACE(e.name);
        GameObject& w = weapon(e.number);
        EXPECT_EQ(w.name(), e.name);
        Firearm* f = w.getComponent<Firearm>();
        // The detonator reads out its charges like a firearm; the syringe is only a model.
        const bool firearm = e.kind != scenes::WeaponKind::syringe;
        ASSERT_EQ(f != nullptr, firearm);
        if (!f) continue;
        EXPECT_EQ(w.getComponent<genericShooter>() != nullptr, e.kind == scenes::WeaponKind::genericShooter);
        EXPECT_FLOAT_EQ(f->damage, e.tuning.damage);
        EXPECT_EQ(f->ammo, e.tuning.ammo);
        EXPECT_EQ(f->currentammo, e.tuning.currentammo);
        EXPECT_FLOAT_EQ(w.getComponent<platform::Animation>()->clipLength("fire"), e.tuning.fireClip);
    }
    EXPECT_EQ(out(), std::vector<int>{kRifle});
    EXPECT_EQ(carrier().WeaponsAmmo[kRifle], 180);  // recorded when first drawn
    EXPECT_FLOAT_EQ(rig.shots->damage, gun(kRifle).damage);
}

TEST_F(PlayerWeaponsBuild, EveryWeaponOfTheTableCanBeSwitchedToAndAway) {
    buildReady(kRifle);
    for (int n = 0; n < scenes::kWeaponCount; ++n) {
        SCOPED_TRACE(n);
        carrier().SwitchWeaponWithIndex(n);
        t.seconds(0.55);
        EXPECT_EQ(out(), std::vector<int>{n});
    }
    EXPECT_EQ(t.log().count(platform::Log::Level::Error), 0);
}

// The weapons hang on a spring under the swaying root: a turn of the body swings them, and they
// come back to rest once the turn is over.
TEST_F(PlayerWeaponsBuild, ABodyTurnSwingsTheWeaponsOnTheirSpringAndTheyComeBackToRest) {
    buildReady(kRifle);
    platform::Transform& spring = rig.weaponRoot->transform();
    ASSERT_NE(rig.weaponRoot->getComponent<gunSpring>(), nullptr);
    EXPECT_EQ(weapon(kRifle).transform().parent(), &spring);
    float swing = 0.0f;
    for (int i = 1; i <= 10; ++i) {
        playerObject->transform().setLocalRotation(platform::math::angleAxis(3.0f * static_cast<float>(i), Vec3(0, 1, 0)));
        t.frame();
        swing = std::max(swing, std::fabs(platform::math::deltaAngle(0.0f, spring.localEulerAngles().y)));
    }
    EXPECT_GT(swing, 1.0f);
    t.seconds(5.0);
    EXPECT_LT(std::fabs(platform::math::deltaAngle(0.0f, spring.localEulerAngles().y)), 0.2f);
}

}  // namespace
}  // namespace player::testing
