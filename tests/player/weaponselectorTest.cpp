// The weapon carrier: the switch timeline, equipping through the wrapper, the syringe, the reserve and
// its refills, climbing, quick switches and the weapon wheel.
#include "player/weaponselector.h"

#include "WeaponFixture.h"
#include "audio/SoundHandlerScript.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"

namespace player::testing {

namespace {

class WeaponCarrier : public WeaponFixture {};

TEST_F(WeaponCarrier, ASwitchRetractsTheOldWeaponHidesItAtAFifteenthAndDrawsTheNewAtHalfASecond) {
    buildReady(kRifle);
    ASSERT_EQ(out(), std::vector<int>{kRifle});
    EXPECT_EQ(rig.ammoText->text, "30 / 180");

    carrier().SwitchWeaponWithIndex(kSmg);
    EXPECT_TRUE(clips(kRifle).isPlaying("hide"));  // the put-away clip
    t.seconds(0.1);
    EXPECT_EQ(out(), std::vector<int>{kRifle});
    t.seconds(0.1);  // 0.2 s: the old weapon is gone
    EXPECT_TRUE(out().empty());
    t.seconds(0.25);  // 0.45 s: still nothing out
    EXPECT_TRUE(out().empty());
    t.seconds(0.1);  // 0.55 s: the new weapon draws
    EXPECT_EQ(out(), std::vector<int>{kSmg});
    EXPECT_TRUE(clips(kSmg).isPlaying("ready"));
    EXPECT_EQ(carrier().equipWeapon, kSmg);
    EXPECT_EQ(carrier().currentweapon, kSmg);
    t.frame();
    EXPECT_EQ(rig.ammoText->text, "30 / 180");
    EXPECT_EQ(rig.grenadeText->text, "10");
}

TEST_F(WeaponCarrier, SwitchingToTheEquippedWeaponDoesNothing) {
    buildReady(kRifle);
    audio().clearPlays();
    const int routines = carrier().runningRoutineCount();
    carrier().SwitchWeaponWithIndex(kRifle);
    EXPECT_EQ(carrier().runningRoutineCount(), routines);
    EXPECT_FALSE(clips(kRifle).isPlaying());
    t.seconds(1.0);
    EXPECT_EQ(out(), std::vector<int>{kRifle});
    EXPECT_TRUE(audio().plays().empty());
}

TEST_F(WeaponCarrier, TheDetonatorIsNotRememberedAsTheWeaponToComeBackTo) {
    buildReady(kRifle);
    auto& wrapper = *rig.wrapper;
    EXPECT_EQ(wrapper.weaponToEquipID, kRifle);
    EXPECT_TRUE(wrapper.weaponsIcon[kRifle]->activeSelf());

    wrapper.EquipWeapon(scenes::kRemoteDetonator);
    t.seconds(0.6);
    EXPECT_EQ(out(), std::vector<int>{scenes::kRemoteDetonator});
    EXPECT_EQ(wrapper.weaponToEquipID, kRifle);

    wrapper.EquipWeaponLastWeapon();
    t.seconds(0.6);
    EXPECT_EQ(out(), std::vector<int>{kRifle});

    wrapper.EquipWeapon(kSmg);
    EXPECT_EQ(wrapper.weaponToEquipID, kSmg);
}

TEST_F(WeaponCarrier, TheSyringeShowsForFourSecondsHealsAndDrawsTheWeaponAgain) {
    buildReady(kRifle);
    GameObject& d = t.object("SoundHandler");
    auto& director = d.addComponent<audio::SoundHandlerScript>();
    director.otherSource = &d.addComponent<platform::AudioSource>();
    director.syringeSound = t.world.service<platform::AudioClips>().add("syringe", 1.0f);
    auto& health = t.object("Health").addComponent<platform::Text>();
    pc->healthtext = &health;
    pc->hitpoints = 500.0f;
    pc->regen = 0.0f;  // only the syringe heals here

    pc->startRoutine(carrier().StartSyringeAnimation());
    EXPECT_TRUE(carrier().usingSyringe);
    EXPECT_EQ(carrier().lastWeaponBeforeSyringe, kRifle);
    t.seconds(0.6);
    EXPECT_EQ(out(), std::vector<int>{scenes::kSyringe});
    t.seconds(1.0);
    EXPECT_EQ(audio().playCount("syringe"), 1);  // 1.5 s in
    t.seconds(2.3);                               // 3.9 s in
    EXPECT_FLOAT_EQ(pc->hitpoints, 500.0f);
    EXPECT_EQ(out(), std::vector<int>{scenes::kSyringe});
    t.seconds(0.15);  // past 4 s: healed by a fifth of the maximum
    EXPECT_FLOAT_EQ(pc->hitpoints, 700.0f);
    EXPECT_EQ(health.text, "70");
    EXPECT_FALSE(carrier().usingSyringe);
    t.seconds(0.6);
    EXPECT_EQ(out(), std::vector<int>{kRifle});
}

TEST_F(WeaponCarrier, AnAmmunitionPickUpReloadsAnEmptyReserveAddsAClipToAFullOneAndLeavesOtherWeaponsAlone) {
    struct Case {
        const char* what;
        int weapon;
        int reserve;
        int expectMagazine;
        int expectReserve;
        const char* line;
    };
    const Case cases[] = {
        {"rounds in reserve: one clip more", kRifle, 50, 10, 80, "Ammo picked while it is Greater then 0"},
        // 30 into the reserve; the reload takes the 20 the magazine lacks and fills it from 30.
        {"empty reserve: a clip in and a reload", kRifle, 0, 30, 10, "Ammo picked while it is 0"},
        {"the detonator takes no refill", scenes::kRemoteDetonator, 0, 10, 0, nullptr},
    };
    buildReady(kRifle);
    Firearm& rifle = gun(kRifle);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.log().clear();
        rifle.currentammo = 10;
        rifle.ammo = c.reserve;
        carrier().PickAmmoCustom(c.weapon);
        t.seconds(2.5);  // a reload, if one started, is over
        EXPECT_EQ(rifle.currentammo, c.expectMagazine);
        EXPECT_EQ(rifle.ammo, c.expectReserve);
        if (c.line) {
            EXPECT_TRUE(t.log().contains(c.line));
        }
    }
    EXPECT_EQ(gun(scenes::kRemoteDetonator).ammo, scenes::weaponByNumber(scenes::kRemoteDetonator)->tuning.ammo);
    EXPECT_EQ(carrier().FirearmOf(scenes::kSyringe), nullptr);
}

TEST_F(WeaponCarrier, AClipPickUpRaisesTheReserveAndTellsTheWeaponShown) {
    buildReady(kRifle);
    carrier().WeaponsAmmo[kRifle] = 100;
    carrier().PickAmmo(kRifle, 30);
    EXPECT_EQ(carrier().WeaponsAmmo[kRifle], 130);
    EXPECT_EQ(gun(kRifle).ammo, 130);
    carrier().PickAmmo(kSmg, 30);  // not the weapon shown: only its reserve slot
    EXPECT_EQ(carrier().WeaponsAmmo[kSmg], 30);
    EXPECT_EQ(gun(kSmg).ammo, 180);
    carrier().PickAmmo(99, 30);  // no such weapon
}

TEST_F(WeaponCarrier, ClimbingPutsTheEquippedWeaponAwayAndDrawsItAgainAfterwards) {
    buildReady(kSmg);
    ASSERT_EQ(out(), std::vector<int>{kSmg});
    pc->setEnabled(false);  // the test plays the controller's ladder step itself
    carrier().hideweapons = true;  // the player controller's ladder step
    t.seconds(0.2);
    EXPECT_TRUE(out().empty());
    t.seconds(1.0);
    EXPECT_TRUE(out().empty());

    carrier().hideweapons = false;  // back on the ground
    t.seconds(0.2);
    EXPECT_EQ(out(), std::vector<int>{kSmg});
    EXPECT_TRUE(clips(kSmg).isPlaying("ready"));

    // A climb shorter than the put-away time still ends with the weapon out.
    carrier().hideweapons = true;
    t.frames(3);
    carrier().hideweapons = false;
    for (int i = 0; i < 60; ++i) {
        t.frame();
        EXPECT_LE(out().size(), 1u);
    }
    EXPECT_EQ(out(), std::vector<int>{kSmg});
}

TEST_F(WeaponCarrier, ClimbingDuringASwitchDrawsTheNewWeaponOnlyAfterTheClimb) {
    buildReady(kRifle);
    pc->setEnabled(false);  // the test plays the controller's ladder step itself
    carrier().SwitchWeaponWithIndex(kSmg);
    t.seconds(0.2);
    carrier().hideweapons = true;
    t.seconds(1.0);
    EXPECT_TRUE(out().empty());
    carrier().hideweapons = false;
    t.seconds(0.2);
    EXPECT_EQ(out(), std::vector<int>{kSmg});
}

TEST_F(WeaponCarrier, SwitchesInQuickSuccessionNeverShowTwoWeapons) {
    buildReady(kRifle);
    carrier().SwitchWeaponWithIndex(kSmg);
    t.seconds(0.1);
    carrier().SwitchWeaponWithIndex(kQkRifle);
    t.seconds(0.3);
    carrier().SwitchWeaponWithIndex(kRifle);  // and back, before anything was drawn
    t.seconds(0.05);
    carrier().SwitchWeaponWithIndex(kQkRifle);
    bool smgSeen = false;
    for (int i = 0; i < 90; ++i) {
        t.frame();
        EXPECT_LE(out().size(), 1u) << "frame " << i;
        smgSeen |= weapon(kSmg).activeSelf();
    }
    EXPECT_FALSE(smgSeen);
    EXPECT_EQ(out(), std::vector<int>{kQkRifle});
}

TEST_F(WeaponCarrier, TheWheelPutsTheWeaponAwayMovesByRowsAndEquipsTheChoice) {
    buildReady(kRifle);
    platform::Input& in = t.input();
    tap("Inventory", InputGroup::Device);
    EXPECT_TRUE(carrier().inventoryOn);
    EXPECT_FALSE(pc->respondstoInput);
    EXPECT_TRUE(carrier().sUI->activeSelf());
    t.seconds(0.2);
    EXPECT_TRUE(out().empty());
    EXPECT_EQ(carrier().weaponIndex, 0);  // the wheel opens on row 0, column 0
    t.seconds(1.0);                       // the wheel takes no move in its first 2 s

    // One row down (the SMGs), one column along: weapon 5.
    in.setAxis(InputGroup::Device, "Horizontal", -1.0f);
    t.frame();
    in.setAxis(InputGroup::Device, "Horizontal", 0.0f);
    EXPECT_EQ(carrier().currentrow, 1);
    EXPECT_EQ(carrier().weaponIndex, 4);
    in.setAxis(InputGroup::Device, "Vertical", -1.0f);
    t.frame();
    EXPECT_EQ(carrier().weaponIndex, 4);  // the wheel waits its interval between moves
    t.seconds(2.0);
    in.setAxis(InputGroup::Device, "Vertical", 0.0f);
    EXPECT_EQ(carrier().weaponIndex, 5);
    EXPECT_EQ(carrier().sUI->getComponent<platform::Image>()->sprite, carrier().weaponsprites[5]);

    tap("Fire1", InputGroup::Touch);
    EXPECT_FALSE(carrier().inventoryOn);
    t.seconds(0.6);
    EXPECT_EQ(out(), std::vector<int>{5});
    EXPECT_EQ(carrier().equipWeapon, 5);
    EXPECT_EQ(carrier().currentweapon, 5);
    EXPECT_TRUE(pc->respondstoInput);
    EXPECT_FALSE(carrier().sUI->activeSelf());
}

TEST_F(WeaponCarrier, TheWheelStaysShutOnALadder) {
    buildReady(kRifle);
    pc->climbladder = true;
    tap("Inventory", InputGroup::Device);
    EXPECT_FALSE(carrier().inventoryOn);
}

}  // namespace

}  // namespace player::testing
