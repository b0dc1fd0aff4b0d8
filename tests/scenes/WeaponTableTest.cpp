// The weapon table: the numbers the carrier, the store, the in-level selection and the pick-ups share.
#include "scenes/WeaponTable.h"

#include <gtest/gtest.h>

#include <set>

#include "progress/SavedKeys.h"

namespace scenes {
namespace {

TEST(WeaponTable, HoldsEveryInGameNumberInOrderWithTheFixedOnesInPlace) {
    const auto& table = weaponTable();
    ASSERT_EQ(table.size(), static_cast<size_t>(kWeaponCount));
    for (int n = 0; n < kWeaponCount; ++n) EXPECT_EQ(table[static_cast<size_t>(n)].number, n);
    EXPECT_EQ(weaponByNumber(kRemoteDetonator)->kind, WeaponKind::remoter);
    EXPECT_EQ(weaponByNumber(kSyringe)->kind, WeaponKind::syringe);
    EXPECT_EQ(weaponByNumber(kDefaultWeapon)->key, progress::keys::Carbin);  // owned from the first run
    EXPECT_EQ(weaponByNumber(-1), nullptr);
    EXPECT_EQ(weaponByNumber(kWeaponCount), nullptr);
}

TEST(WeaponTable, SellsEachOfTheTwentyTwoWeaponKeysOnce) {
    const std::set<std::string> keys(progress::keys::weapons.begin(), progress::keys::weapons.end());
    std::set<std::string> sold;
    for (const WeaponEntry& e : weaponTable()) {
        EXPECT_EQ(e.sold(), !e.key.empty()) << e.name;
        if (e.key.empty()) continue;
        EXPECT_TRUE(sold.insert(e.key).second) << e.key << " sold twice";
        EXPECT_EQ(weaponByKey(e.key), &e);
    }
    EXPECT_EQ(sold, keys);
}

TEST(WeaponTable, StoreCategoriesRunFromSlotZeroWithStatsWithinTheirBarsAndRealPrices) {
    int total = 0;
    for (int c = 0; c < kStoreCategoryCount; ++c) {
        const auto category = static_cast<WeaponCategory>(c);
        const auto list = storeCategory(category);
        const platform::Vec3 maxima = storeStatMaxima(category);
        for (size_t i = 0; i < list.size(); ++i) {
            const WeaponEntry& e = *list[i];
            SCOPED_TRACE(e.name);
            EXPECT_EQ(e.storeSlot, static_cast<int>(i));
            EXPECT_LE(e.tuning.damage, maxima.x);
            EXPECT_LE(e.tuning.force, maxima.y);
            EXPECT_LE(e.tuning.range, maxima.z);
            EXPECT_GE(e.price, 10);  // the coin count-down needs a tenth of at least 1
        }
        total += static_cast<int>(list.size());
    }
    EXPECT_EQ(total, 22);
    // The store opens shotguns on their third entry and snipers on their second; its unlock hints
    // sit on entries 3 and 5, where the rifles hold "ScarRifle" and "HMG".
    EXPECT_GE(storeCategory(WeaponCategory::Shotgun).size(), 3u);
    EXPECT_GE(storeCategory(WeaponCategory::Sniper).size(), 2u);
    EXPECT_EQ(storeCategory(WeaponCategory::Rifle)[3]->key, "ScarRifle");
    EXPECT_EQ(storeCategory(WeaponCategory::Rifle)[5]->key, "HMG");
    EXPECT_EQ(storeCategory(WeaponCategory::Pistol)[0]->key, progress::keys::Pistol_1);
    EXPECT_EQ(storeCategory(WeaponCategory::Rifle)[0]->key, progress::keys::Carbin);
}

TEST(WeaponTable, EveryFirearmStartsWithAMagazineAndAFireClip) {
    for (const WeaponEntry& e : weaponTable()) {
        if (e.kind == WeaponKind::syringe) continue;
        SCOPED_TRACE(e.name);
        EXPECT_GT(e.tuning.currentammo, 0);
        EXPECT_GT(e.tuning.fireClip, 0.0f);
        EXPECT_GT(e.tuning.reloadClip, 0.0f);
        EXPECT_STRNE(kindName(e.kind), "");
    }
}

}  // namespace
}  // namespace scenes
