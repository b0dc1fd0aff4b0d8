// The real weapon store: the first weapon of each category, buying at and below the balance, the
// coin count-down, never paying twice, the view after a purchase, and Equip.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "menus/WeaponSelectionHandler.h"
#include "progress/SavedKeys.h"
#include "scenes/WeaponTable.h"
#include "words/SceneNames.h"

namespace {

using menus::WeaponSelectionHandler;
namespace keys = progress::keys;

struct Store : menutesting::MenuScenes {
    WeaponSelectionHandler* store = nullptr;
    void SetUp() override {
        MenuScenes::SetUp();
        load(words::kTitleMenuScene);  // the first run, as a player comes in
        load(words::kWeaponStoreScene);
        store = t.world.findObjectOfType<WeaponSelectionHandler>();
        ASSERT_TRUE(store);
    }
    bool shownOwned() { return store->unlockData[0]->activeSelf() && !store->lockedData[0]->activeSelf(); }
    int coins() { return prefs().getInt(keys::haveCoins); }
    // Shows a locked weapon of `category` and gives the player `balance` coins.
    const scenes::WeaponEntry& showLocked(scenes::WeaponCategory category, int item, int balance) {
        prefs().setInt(keys::haveCoins, balance);
        store->OnWeaponTypeClick(static_cast<int>(category));
        store->OnWeaponItemClick(item);
        return *scenes::storeCategory(category)[static_cast<size_t>(item)];
    }
};

TEST_F(Store, EachCategoryOpensOnItsFirstWeapon) {
    EXPECT_EQ(store->selectedCatagoryID, 1) << "the rifles open first";
    const int opening[] = {0, 0, 0, 2, 1, 0};
    for (int c : {0, 2, 3, 4, 5, 1}) {
        store->OnWeaponTypeClick(c);
        const auto& weapon = *scenes::storeCategory(static_cast<scenes::WeaponCategory>(c))[static_cast<size_t>(opening[c])];
        EXPECT_EQ(store->weaponName->text, weapon.name) << "category " << c;
        EXPECT_EQ(store->selectedWeaponInGameID, weapon.number);
        EXPECT_EQ(shownOwned(), weapon.key == keys::Pistol_1 || weapon.key == keys::Carbin) << weapon.name;
    }
    // The first rifle is the carbine, owned and equipped from the start.
    EXPECT_TRUE(store->btnEquiped->activeSelf());
    EXPECT_FALSE(store->btnEquip->activeSelf());
}

TEST_F(Store, BuyingAtExactlyTheBalanceSucceedsAndOneCoinShortOpensTheDialogue) {
    const auto& weapon = showLocked(scenes::WeaponCategory::Pistol, 1, 0);
    prefs().setInt(keys::haveCoins, weapon.price - 1);
    store->BtnOnBuyClick();
    EXPECT_TRUE(store->dialogueNotEnoughCash->activeSelf());
    EXPECT_EQ(coins(), weapon.price - 1);
    EXPECT_EQ(prefs().getInt(weapon.key), 0);
    store->dialogueNotEnoughCash->setActive(false);
    prefs().setInt(keys::haveCoins, weapon.price);
    store->BtnOnBuyClick();
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(prefs().getInt(weapon.key), 1);
    EXPECT_FALSE(store->dialogueNotEnoughCash->activeSelf());
}

TEST_F(Store, AWeaponIsPaidForOnceWhateverTheTaps) {
    const auto& weapon = showLocked(scenes::WeaponCategory::Rifle, 2, 20000);
    ASSERT_TRUE(tap("BtnBuy"));
    store->BtnOnBuyClick();  // a second tap in the same frame
    t.seconds(3.0);
    store->BtnOnBuyClick();  // and one later
    EXPECT_EQ(coins(), 20000 - weapon.price);
}

TEST_F(Store, A2000CoinPurchaseCountsTheCounterDownInTenSteps) {
    // Any weapon, priced at 2000 on its label.
    showLocked(scenes::WeaponCategory::Sniper, 0, 5000);
    store->weaponAmountTM->text = "2000";
    store->coinsCounter->text = "5000";
    store->BtnOnBuyClick();
    EXPECT_EQ(coins(), 3000) << "the balance drops at once";
    std::vector<int> shown = {5000};
    for (int i = 0; i < 40; ++i) {
        t.frame();
        const int now = std::stoi(store->coinsCounter->text);
        if (shown.empty() || shown.back() != now) shown.push_back(now);
    }
    ASSERT_EQ(shown.size(), 11u);
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], 5000 - 200 * static_cast<int>(i));
}

TEST_F(Store, TheViewAfterAPurchaseBelongsToTheWeaponOnDisplayThen) {
    showLocked(scenes::WeaponCategory::Shotgun, 0, 100000);
    store->BtnOnBuyClick();
    store->OnWeaponItemClick(1);  // another locked shotgun is on display when the purchase settles
    t.seconds(2.5);
    EXPECT_FALSE(shownOwned());
    EXPECT_TRUE(store->lockedData[0]->activeSelf());
    store->OnWeaponItemClick(0);
    EXPECT_TRUE(shownOwned());
}

TEST_F(Store, EquipStoresTheInGameNumberThatTheNextLevelCarries) {
    const auto& weapon = showLocked(scenes::WeaponCategory::Rifle, 1, 100000);
    ASSERT_TRUE(tap("BtnBuy"));
    t.seconds(2.5);
    ASSERT_TRUE(shownOwned());
    ASSERT_TRUE(tap("BtnEquip"));
    EXPECT_EQ(prefs().getInt(keys::EquipWeapon), weapon.number);
    EXPECT_TRUE(store->btnEquiped->activeSelf());
    EXPECT_FALSE(store->btnEquip->activeSelf());
    ASSERT_TRUE(tap("BtnNext"));
    t.frames(10);
    EXPECT_EQ(t.world.activeSceneName(), words::kPlaySelectionScene);
}

}  // namespace
