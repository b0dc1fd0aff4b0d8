// The weapon pick-up a fallen soldier leaves on the first map, and the volume that hands out the
// remote detonator.
#include <set>

#include "PickUpLevel.h"
#include "platform/services/PreferenceStore.h"
#include "player/InGameWeaponPickupScript.h"
#include "player/PlayerControllerWrapperScript.h"
#include "player/TriggerWeaponOnCollisionScript.h"
#include "progress/SavedKeys.h"
#include "scenes/LevelPickUps.h"

namespace player::testing {
namespace {

// Takes the pick-up through its whole cycle of being dropped, walked over and dropped again, then
// sends the player into a trigger volume. The offer is drawn when the pick-up becomes active, so a
// test that needs a certain weapon overwrites weaponID after the drop and before the walk. What
// the player gained is read from the weapon carrier, the syringe count and the saved preferences.
class WeaponPickUp : public PickUpLevel {
public:
    InGameWeaponPickupScript& offer() { return *L.pickUp->getComponent<InGameWeaponPickupScript>(); }
    // Drops the pick-up beside the player, as a soldier's death does.
    void drop(Vec3 at) {
        GameObject& spot = t.object("Fallen");
        spot.transform().setPosition(at);
        gm().EnablingWeaponPickUp(&spot.transform());
        t.frame();
    }
    std::vector<int> shownModels() {
        std::vector<int> out;
        for (size_t i = 0; i < offer().weaponModels.size(); ++i)
            if (offer().weaponModels[i]->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }
};

// Drawn from the run's seeded source: every offer but 6 comes up, and only its model shows.
TEST_F(WeaponPickUp, EachDropOffersOneWeaponNeverTheSixthWithItsModel) {
    play(0, 0);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // Switching the object off and on is enough to draw a new offer, so no soldier has to
        // fall. With 200 draws for nine possible values, a missing one points to the draw and not
        // to chance.
        L.pickUp->setActive(false);
        L.pickUp->setActive(true);
        seen.insert(offer().weaponID);
        ASSERT_EQ(shownModels(), std::vector<int>{offer().weaponID});
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 7, 8, 9}));
}

TEST_F(WeaponPickUp, WalkingOverItTakesTheOfferAndTheNextSoldierCanDropItAgain) {
    play(0, 0);
    t.seconds(1.0);
    // Far enough from the player that the pick-up is still lying there after the frame drop()
    // runs, which leaves time to set the offer.
    const Vec3 at = L.player->transform().position() + Vec3(3, 0, 3);
    drop(at);
    ASSERT_TRUE(L.pickUp->activeSelf());
    offer().weaponID = 2;  // an offer of a weapon
    walkTo(L.pickUpHolder->transform().position());
    EXPECT_EQ(carrier().equipWeapon, scenes::kPickUpWeapons[2]);
    EXPECT_EQ(carrier().currentweapon, scenes::kPickUpWeapons[2]);
    EXPECT_FALSE(L.pickUp->activeSelf());
    walkBack();

    drop(at);
    ASSERT_TRUE(L.pickUp->activeSelf());
    offer().weaponID = InGameWeaponPickupScript::kSyringeOffer;
    const int syringes = pc().syringeAmount;
    walkTo(L.pickUpHolder->transform().position());
    EXPECT_EQ(pc().syringeAmount, syringes + 1);
    // A syringe adds to the count and leaves the weapon from the first pick-up equipped.
    EXPECT_EQ(carrier().equipWeapon, scenes::kPickUpWeapons[2]);
}

TEST_F(PickUpLevel, TheDetonatorVolumeSwitchesAutoFireOffEquipsTheDetonatorOnce) {
    platform::prefs().setInt(progress::keys::isAutoFire, 1);
    play(0, 0);
    t.seconds(1.0);
    auto& volume = placed<TriggerWeaponOnCollisionScript>({-2, 0.5f, -12});
    volume.PCW = L.player->getComponent<PlayerControllerWrapperScript>();
    volume.message = "Blow up the gate";
    GameObject& shown = t.object("Shown");
    // Hidden beforehand, so that only the volume can be what makes it active later.
    shown.setActive(false);
    volume.objToEnable = {&shown};
    t.frame();
    walkInto(volume.gameObject());
    EXPECT_EQ(platform::prefs().getInt(progress::keys::isAutoFire), 0);
    EXPECT_TRUE(volume.isOnce);
    EXPECT_TRUE(shown.activeSelf());
    // The detonator comes out over some frames, so the test waits for it instead of checking at
    // once.
    EXPECT_TRUE(t.until([&] { return carrier().currentweapon == weaponselector::kRemoteDetonator; }, 120));
    for (auto& stick : ui().playerJoyStick) EXPECT_FALSE(stick->getComponent<platform::Image>()->enabled());

    // Once only: a second visit changes nothing.
    walkBack();
    // Hidden again by hand, so a second firing of the volume would give itself away by showing it.
    shown.setActive(false);
    walkInto(volume.gameObject());
    EXPECT_FALSE(shown.activeSelf());
}

}  // namespace
}  // namespace player::testing
