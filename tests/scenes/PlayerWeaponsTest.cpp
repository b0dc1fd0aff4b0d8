// The player's weapons built from the weapon table: every number has its object, the built kinds
// carry their firearm with the table's numbers, and the carrier starts on the saved weapon.
#include "scenes/PlayerWeapons.h"

#include "../player/WeaponFixture.h"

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

}  // namespace
}  // namespace player::testing
