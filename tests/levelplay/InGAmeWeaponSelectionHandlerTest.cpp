// The in-level weapon screen on the first map: opening freezes the game, an owned weapon is equipped
// at a tap, one not owned is bought with a count-down of the coins, too few coins open the dialog,
// and the page arrows wrap.
#include "LevelFixture.h"
#include "levelplay/InGAmeWeaponSelectionHandler.h"
#include "levelplay/InGameINventoryHandler.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "player/weaponselector.h"
#include "progress/SavedKeys.h"

namespace levelplay::testing {
namespace {

namespace keys = progress::keys;

class WeaponScreen : public LevelFixture {
public:
    InGAmeWeaponSelectionHandler* h = nullptr;
    void open() {
        play(0, 0);
        t.seconds(1.0);
        h = t.world.findObjectOfType<InGAmeWeaponSelectionHandler>(true);
        ASSERT_NE(h, nullptr);
        h->gameObject().setActive(true);
    }
    player::weaponselector& carrier() { return *L.player->getComponent<player::weaponselector>(); }
    platform::GameObject& rifleLock(int i) { return *h->riflesLock[static_cast<size_t>(i)]; }
    int coinsShown() { return std::stoi(h->coinsTM->plainText()); }
};

TEST_F(WeaponScreen, OpenItFreezesTheGameAndClosingBringsItBack) {
    open();
    EXPECT_FLOAT_EQ(t.world.time().timeScale(), 0.0001f);
    EXPECT_TRUE(ui().isGamePause);
    EXPECT_EQ(h->listNameTM->text, "PISTOLS");
    EXPECT_TRUE(h->weaponScreens[0]->activeSelf());
    h->CloseWeaponSelectionScreen();
    EXPECT_FLOAT_EQ(t.world.time().timeScale(), 1.0f);
    EXPECT_FALSE(ui().isGamePause);
    EXPECT_TRUE(h->pistolHandler->isOnce);
}

TEST_F(WeaponScreen, AnOwnedWeaponIsEquippedAndSavedAndTheScreenCloses) {
    open();
    // The first-run rifle is owned: the carbine, first of the rifles.
    ASSERT_NE(platform::prefs().getInt(h->riflesTag[0]), 0);
    EXPECT_FALSE(rifleLock(0).activeSelf());
    platform::prefs().setInt(h->riflesTag[2], 1);
    h->gameObject().setActive(false);
    h->gameObject().setActive(true);
    h->EquipRifleWeapon(2);
    EXPECT_FALSE(h->gameObject().activeSelf());
    EXPECT_EQ(platform::prefs().getInt(keys::EquipWeapon), h->rifleInGameID[2]);
    EXPECT_EQ(carrier().equipWeapon, h->rifleInGameID[2]);
    EXPECT_TRUE(h->riflesSprites[2]->activeSelf());
    EXPECT_FALSE(h->riflesSprites[0]->activeSelf());
}

// The balance drops at once; the label counts down in ten steps of a tenth of the price in real time,
// also while the game is frozen; the weapon is unlocked and a second tap equips it.
TEST_F(WeaponScreen, BuyingTakesTheCoinsAtOnceAndCountsTheLabelDown) {
    platform::prefs().setInt(keys::haveCoins, 10000);
    open();
    const int price = h->riflesAmount[1];
    ASSERT_EQ(platform::prefs().getInt(h->riflesTag[1]), 0);
    h->EquipRifleWeapon(1);
    EXPECT_EQ(platform::prefs().getInt(keys::haveCoins), 10000 - price);
    EXPECT_EQ(platform::prefs().getInt(h->riflesTag[1]), 1);
    EXPECT_FALSE(rifleLock(1).activeSelf());
    EXPECT_TRUE(h->gameObject().activeSelf());
    EXPECT_EQ(coinsShown(), 10000);
    t.seconds(0.3);
    const int partway = coinsShown();
    EXPECT_LT(partway, 10000);
    EXPECT_EQ((10000 - partway) % (price / 10), 0);
    t.seconds(1.0);
    EXPECT_EQ(coinsShown(), 10000 - price);
    h->EquipRifleWeapon(1);
    EXPECT_EQ(carrier().equipWeapon, h->rifleInGameID[1]);
}

// A price under ten still counts down, a coin a step, to its end.
TEST_F(WeaponScreen, ASmallPriceCountsDownToItsEnd) {
    platform::prefs().setInt(keys::haveCoins, 100);
    open();
    h->riflesAmount[1] = 7;
    h->EquipRifleWeapon(1);
    t.seconds(1.0);
    EXPECT_EQ(coinsShown(), 93);
}

TEST_F(WeaponScreen, TooFewCoinsOpenTheDialogAndChangeNothing) {
    platform::prefs().setInt(keys::haveCoins, 10);
    open();
    h->EquipRifleWeapon(1);
    EXPECT_TRUE(h->NotEnoughCashScreen->activeSelf());
    EXPECT_TRUE(h->btnNotEnoughCashBAck->activeSelf());
    EXPECT_FALSE(h->btnExit->activeSelf());
    EXPECT_EQ(platform::prefs().getInt(keys::haveCoins), 10);
    EXPECT_EQ(platform::prefs().getInt(h->riflesTag[1]), 0);
    EXPECT_TRUE(rifleLock(1).activeSelf());
}

TEST_F(WeaponScreen, TheArrowsWrapOverTheSixPages) {
    open();
    h->BtnOnBackClick();
    EXPECT_EQ(h->currentListID, 5);
    EXPECT_TRUE(h->weaponScreens[5]->activeSelf());
    EXPECT_FALSE(h->weaponScreens[0]->activeSelf());
    EXPECT_EQ(h->listNameTM->text, h->listNames[5]);
    h->BtnOnNextClick();
    EXPECT_EQ(h->currentListID, 0);
}

TEST_F(WeaponScreen, TheButtonPanelWaitsUnlessTheScreenLeftItAsItWas) {
    open();
    InGameINventoryHandler& panel = *h->pistolHandler;
    GameObject& b = t.object("PanelButton");
    panel.btns = {&b.addComponent<platform::Button>()};
    panel.isOnce = false;
    panel.EnableScreen();
    EXPECT_FALSE(panel.btns[0]->interactable);
    panel.DisableScreen();
    EXPECT_TRUE(panel.btns[0]->interactable);
    panel.SetIsOnce(true);
    panel.EnableScreen();
    EXPECT_TRUE(panel.btns[0]->interactable);
    EXPECT_FALSE(panel.isOnce);
}

}  // namespace
}  // namespace levelplay::testing
