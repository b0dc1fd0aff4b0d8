// Pick-ups on the first map: the medical kit and the grenade box, magazines and clip and weapon
// tokens reaching the weapon carrier, and the hold-to-pick mission item.
#include "PickUpLevel.h"
#include "levelplay/LevelPlacemenetManager.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "player/GrenadeHandlerScript.h"
#include "player/InGameAmmoPickup.h"
#include "player/PickUps.h"
#include "player/PlayerPickUpItemScript.h"
#include "player/TriggerClip.h"
#include "progress/SavedKeys.h"

namespace player::testing {
namespace {

namespace keys = progress::keys;

TEST_F(PickUpLevel, TheMedicalKitGivesASyringeAndIsGone) {
    play(0, 0);
    const int syringes = pc().syringeAmount;
    const Ref<GameObject> kit(&mapProp("MedKit"));
    walkInto(*kit);
    EXPECT_EQ(pc().syringeAmount, syringes + 1);
    EXPECT_EQ(platform::prefs().getInt(keys::TotalKits), 1);
    EXPECT_TRUE(gm().HealthKitPickAnim->activeSelf());
    EXPECT_FALSE(kit);
}

// The button shows the saved count plus one, also after throws in this level, and is ready again.
TEST_F(PickUpLevel, TheGrenadeBoxRaisesTheSavedCountAndReadiesAnEmptyButton) {
    platform::prefs().setInt(keys::GrenadeCounter, 1);
    play(0, 0);
    auto& button = *t.world.findObjectOfType<GrenadeHandlerScript>();
    button.OnGrenadeClick();
    t.seconds(5.0);
    EXPECT_EQ(button.grenadeCounter, 0);
    EXPECT_FALSE(button.btnGrenade->interactable);
    walkInto(mapProp("GrenadeBox"));
    EXPECT_EQ(platform::prefs().getInt(keys::GrenadeCounter), 2);
    EXPECT_EQ(button.grenadeCounter, 2);
    EXPECT_EQ(button.grenadeCounterTM->text, "2");
    EXPECT_TRUE(button.btnGrenade->interactable);
    EXPECT_FALSE(button.grenadeBlocker->activeSelf());
    EXPECT_TRUE(gm().gernadePickAnim->activeSelf());
}

// A clip picked up for an emptied weapon lets it reload again; a magazine box reloads the weapon in
// hand at once.
TEST_F(PickUpLevel, ClipsAndMagazinesReachTheCarrierAndAnEmptiedWeaponReloadsAgain) {
    play(0, 0);
    t.seconds(1.0);
    Firearm& gun = inHand();
    const int number = carrier().currentweapon;
    carrier().WeaponsAmmo[static_cast<size_t>(number)] = 0;
    gun.ammo = 0;
    gun.canreload = false;
    auto& clip = placed<TriggerClip>({-2, 0.5f, -12});
    clip.weaponNumber = number;
    clip.ammo = 30;
    const Ref<GameObject> token(&clip.gameObject());
    t.frame();
    walkInto(*token);
    EXPECT_FALSE(token);
    EXPECT_EQ(carrier().WeaponsAmmo[static_cast<size_t>(number)], 30);
    EXPECT_EQ(gun.ammo, 30);
    EXPECT_TRUE(gun.canreload);
    walkBack();

    gun.ammo = 0;
    const int magazine = gun.clipSize;
    GameObject& box = mapProp("AmmoBox");
    walkInto(box);
    EXPECT_EQ(gun.ammo, magazine);
    EXPECT_FALSE(box.activeSelf());
}

TEST_F(PickUpLevel, AWeaponTokenMarksItsWeaponAsHad) {
    play(0, 0);
    carrier().HaveWeapons[5] = false;
    auto& token = placed<TriggerWeapon>({-2, 0.5f, -12});
    token.weaponNumber = 5;
    const Ref<GameObject> o(&token.gameObject());
    t.frame();
    walkInto(*o);
    EXPECT_TRUE(carrier().HaveWeapons[5]);
    EXPECT_FALSE(o);
}

class HoldItem : public PickUpLevel {
public:
    PlayerPickUpItemScript* item = nullptr;
    Ref<GameObject> button, marker, icon;

    void place() {
        play(0, 0);
        item = &placed<PlayerPickUpItemScript>({-2, 0.5f, -12}, 1.0f);
        button = &t.object("BtnPress");
        button->setActive(false);
        marker = &t.object("Marker");
        icon = &t.object("BombIcon");
        icon->setActive(false);
        GameObject& fill = t.object("Filler");
        item->filler = &fill.addComponent<platform::Image>();
        item->filler->setFillAmount(0.0f);
        item->btnPressButton = button;
        item->effect = marker;
        item->bombIcon = icon;
        item->messageOnPickup = "Bomb picked up";
        t.frame();
    }
    float fill() { return item->filler->fillAmount(); }
};

// Holding longer adds a progress routine each frame: about 2.3 s at 60 frames a second.
TEST_F(HoldItem, HoldingInsideTakesTheItem) {
    place();
    walkInto(item->gameObject());
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(marker->activeSelf());
    item->OnButtonDown();
    t.seconds(1.5);
    EXPECT_FALSE(item->isComplete);
    EXPECT_GT(fill(), 0.0f);
    t.seconds(1.5);
    EXPECT_TRUE(item->isComplete);
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(item->gameObject().activeSelf());
    EXPECT_EQ(L.popupText->plainText(), "Bomb picked up");
}

TEST_F(HoldItem, LettingGoOrWalkingAwayEndsTheHold) {
    place();
    walkInto(item->gameObject());
    item->OnButtonDown();
    t.seconds(1.0);
    item->OnButtonUp();
    t.frames(2);
    EXPECT_FLOAT_EQ(fill(), 0.0f);

    // Pressed and carried out of the volume: the fill empties and the item stays where it is.
    item->OnButtonDown();
    t.seconds(1.0);
    walkBack();
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(marker->activeSelf());
    t.seconds(4.0);
    EXPECT_FALSE(item->isComplete);
    EXPECT_FLOAT_EQ(fill(), 0.0f);
}

}  // namespace
}  // namespace player::testing
