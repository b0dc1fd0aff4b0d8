// The firearm cycle of both kinds: clip size, reload results, rate of fire, the reload's locks, the
// empty bash, the grenade interval, pause, auto-fire, the team-match reserve, and weapons emptied,
// refilled or put away in the middle of a reload.
#include "player/Firearm.h"

#include <algorithm>

#include "WeaponFixture.h"
#include "levelplay/UIManagerScript.h"
#include "player/throwgrenade.h"
#include "progress/MMStatsHolder.h"

namespace player::testing {

namespace {

struct Kind {
    int weapon;
    const char* name;
};
std::string kindName(const ::testing::TestParamInfo<Kind>& info) { return info.param.name; }

const Kind kBothKinds[] = {{WeaponFixture::kRifle, "genericShooter"}, {WeaponFixture::kSmg, "machinegun"}};

class EachFirearm : public WeaponFixture, public ::testing::WithParamInterface<Kind> {
public:
    int n() const { return GetParam().weapon; }
    bool generic() const { return GetParam().weapon == kRifle; }
    // Seconds between shots: the fire clip's length at its speed.
    float shotInterval() {
        const scenes::WeaponTuning& tune = scenes::weaponByNumber(n())->tuning;
        return tune.fireClip / tune.fireAnimSpeed;
    }
    // Shots are read from the audio log by the weapon's own fire sound, so the list starts at the
    // last clearPlays and tests clear the log before they pull the trigger.
    std::vector<double> shotTimes() {
        std::vector<double> times;
        for (const auto& p : audio().plays())
            if (p.clip == scenes::weaponByNumber(n())->name + " fire") times.push_back(p.time);
        return times;
    }
    // Both counts must go: with rounds left in reserve the weapon could reload instead of running
    // dry.
    void empty() {
        gun(n()).currentammo = 0;
        gun(n()).ammo = 0;
    }
};

TEST_P(EachFirearm, AStartingMagazineLargerThanTheClipRaisesTheClip) {
    // The magazine starts with 30 rounds, so a clip size of 20 cannot hold them and is raised to
    // 30 on start.
    buildPlayer(n(), [&] { gun(n()).clipSize = 20; });
    settle();
    EXPECT_EQ(gun(n()).currentammo, 30);
    EXPECT_EQ(gun(n()).clipSize, 30);
    // The machine gun has no genericShooter, so the lookup gives null for it and the check of the
    // remembered size is skipped. For the generic kind the 20 is kept aside and ResetClipSize
    // brings it back.
    if (auto* g = weapon(n()).getComponent<genericShooter>()) {
        EXPECT_EQ(g->currentClipSize, 20);
        g->ResetClipSize();
        EXPECT_EQ(g->clipSize, 20);
    }
}

TEST_P(EachFirearm, AShotWaitsForTheFireClipSoTheClipSetsTheRateOfFire) {
    buildReady(n());
    // A large magazine keeps a reload from breaking up the series of shots.
    gun(n()).currentammo = 500;
    audio().clearPlays();
    hold("Fire1");
    t.seconds(2.0);
    let("Fire1");
    const auto times = shotTimes();
    ASSERT_GE(times.size(), 5u);
    const double interval = shotInterval();
    for (size_t i = 1; i < times.size(); ++i) {
        const double gap = times[i] - times[i - 1];
        EXPECT_GE(gap, interval - 1e-6);
        // A shot can fall only on a frame, so it may come a little after the clip's end; two
        // frames at 60 a second are allowed.
        EXPECT_LE(gap, interval + 2.0 / 60.0);
    }
    EXPECT_EQ(gun(n()).currentammo, 500 - static_cast<int>(times.size()));

    // Any clip blocks the trigger, not only the fire clip.
    clips(n()).play("ready");
    audio().clearPlays();
    hold("Fire1");
    // The trigger is held throughout: at 0.4 seconds the ready clip still blocks it, and by 0.7
    // the first shot has come without a new press.
    t.seconds(0.4);
    EXPECT_TRUE(shotTimes().empty());
    t.seconds(0.3);
    EXPECT_FALSE(shotTimes().empty());
    let("Fire1");
}

struct ReloadCase {
    Kind kind;
    int reserve;
    int magazine;
    int left;
};
std::string reloadName(const ::testing::TestParamInfo<ReloadCase>& info) {
    return std::string(info.param.kind.name) + "_reserve" + std::to_string(info.param.reserve);
}

class Reloading : public WeaponFixture, public ::testing::WithParamInterface<ReloadCase> {};

// 15 rounds left in a clip of 20: the rounds left are dropped, and the two kinds take different
// amounts from the reserve.
TEST_P(Reloading, EndsWithTheMagazineAndReserveOfItsKind) {
    const ReloadCase c = GetParam();
    const int n = c.kind.weapon;
    buildReady(n);
    Firearm& f = gun(n);
    // The magazine is left partly full so that the two ways of counting give different reserves;
    // from an empty magazine both would take the same amount.
    f.currentammo = 15;
    f.clipSize = 20;
    f.ammo = c.reserve;
    tap("Reload", InputGroup::CrossPlatform);
    EXPECT_TRUE(f.isreloading);
    // During a reload neither switching nor climbing is allowed, and both locks must be released
    // again when it ends.
    EXPECT_FALSE(carrier().canswitch);
    EXPECT_FALSE(pc->canclimb);
    tap("Inventory", InputGroup::Device);  // the wheel waits for the reload
    EXPECT_FALSE(carrier().inventoryOn);

    t.seconds(2.5);
    EXPECT_FALSE(f.isreloading);
    EXPECT_EQ(f.currentammo, c.magazine);
    EXPECT_EQ(f.ammo, c.left);
    // The carrier keeps its own count of the reserve for each weapon, which has to agree with the
    // weapon's after the reload.
    EXPECT_EQ(carrier().WeaponsAmmo[static_cast<size_t>(n)], c.left);
    EXPECT_TRUE(carrier().canswitch);
    EXPECT_TRUE(pc->canclimb);
}

// The generic shooter takes only the difference, 20 - 15 = 5, so 100 becomes 95; the machine gun
// takes a full clip, so 100 becomes 80. With 10 in reserve both end with 10 in the magazine: the
// generic shooter still takes 5 and keeps 5, while the machine gun uses up all 10.
INSTANTIATE_TEST_SUITE_P(Table, Reloading,
                         ::testing::Values(ReloadCase{kBothKinds[0], 100, 20, 95}, ReloadCase{kBothKinds[0], 10, 10, 5},
                                           ReloadCase{kBothKinds[1], 100, 20, 80}, ReloadCase{kBothKinds[1], 10, 10, 0}),
                         reloadName);

TEST_P(EachFirearm, AnEmptyWeaponBashesEachTimeTheEmptyClickHasEnded) {
    buildReady(n());
    // The crate stands two units in front of the player, within reach of the bash, and records the
    // damage it takes.
    GameObject& target = box("Crate", Vec3(0.0f, 1.75f, 2.0f), Vec3(1.0f));
    auto& hits = target.addComponent<DamageTaker>();
    empty();
    audio().clearPlays();
    fireAxis(1.0f);
    t.seconds(2.0);
    fireAxis(0.0f);

    std::vector<double> clicks;
    for (const auto& p : audio().plays())
        if (p.clip == "out of ammo") clicks.push_back(p.time);
    ASSERT_GE(clicks.size(), 4u);
    // The trigger stays pulled for the whole two seconds, so the empty sound's own length of 0.4
    // seconds is what spaces the clicks, as the fire clip spaces the shots.
    for (size_t i = 1; i < clicks.size(); ++i) EXPECT_GE(clicks[i] - clicks[i - 1], 0.4 - 1e-6);
    EXPECT_TRUE(shotTimes().empty());
    EXPECT_EQ(gun(n()).currentammo, 0);
    ASSERT_FALSE(hits.taken.empty());  // the bash is the melee strike
    EXPECT_FLOAT_EQ(hits.last(), 1000.0f);
}

TEST_P(EachFirearm, AGrenadeRequestWithinASecondOfTheLastIsIgnored) {
    buildReady(n());
    // A throw of 0.3 seconds with the grenade released at 0.2 is over well inside the one-second
    // interval, so the later requests are refused by the interval and not by a throw in progress.
    rig.grenadeThrower->getComponent<platform::Animation>()->addClip({"throwAnim", 0.3f});
    rig.grenadeThrower->getComponent<throwgrenade>()->ejectdelay = 0.2f;
    tap("ThrowGrenade", InputGroup::CrossPlatform);
    EXPECT_EQ(carrier().grenade, 9);
    EXPECT_TRUE(rig.grenadeThrower->activeSelf());
    t.seconds(0.5);  // the throw is over
    EXPECT_FALSE(rig.grenadeThrower->activeSelf());
    EXPECT_NE(t.world.find("HandGrenade(Clone)"), nullptr);

    tap("ThrowGrenade", InputGroup::CrossPlatform);
    t.frames(2);
    tap("ThrowGrenade", InputGroup::CrossPlatform);
    EXPECT_EQ(carrier().grenade, 9);
    t.seconds(0.4);
    // About a second has passed since the first throw but less than half a second since the
    // ignored requests. This one is accepted, so an ignored request does not start the wait again.
    tap("ThrowGrenade", InputGroup::CrossPlatform);
    EXPECT_EQ(carrier().grenade, 8);
}

TEST_P(EachFirearm, PauseStopsTheGenericShooterButNotTheMachineGun) {
    buildReady(n());
    auto& screens = t.object("Screens").addComponent<levelplay::UIManagerScript>();
    // The argument false means that the game is to stand still; the flag is asserted so that a
    // failed pause is not mistaken for a weapon that ignores it.
    screens.ToSetTimeScle(false);
    ASSERT_TRUE(screens.isGamePause);
    audio().clearPlays();
    hold("Fire1");
    t.frames(3);
    let("Fire1");
    // The two kinds differ here: the generic shooter holds its fire during a pause, while the
    // machine gun goes on shooting.
    if (generic())
        EXPECT_TRUE(shotTimes().empty());
    else
        EXPECT_FALSE(shotTimes().empty());
}

TEST_P(EachFirearm, TheAutoFireFlagFiresAsTheTriggerWouldButNeverFromAnEmptyWeapon) {
    buildReady(n());
    audio().clearPlays();
    // The flag stands in for the trigger, so no input is held in this test.
    rig.shots->startFire = true;
    t.seconds(0.5);
    EXPECT_GE(shotTimes().size(), 3u);

    empty();
    // A short wait lets the last shot pass before the log is cleared; the flag stays set, and the
    // following second must bring no shot and no count below zero.
    t.seconds(0.2);
    audio().clearPlays();
    t.seconds(1.0);
    EXPECT_TRUE(shotTimes().empty());
    EXPECT_EQ(gun(n()).currentammo, 0);
}

TEST_P(EachFirearm, InATeamMatchTheReserveNeverRunsOutAndNoAmmoPanelShows) {
    // The holder with its mode must exist before the player is built, because the weapon sets its
    // reserve and panel as it starts.
    auto& holder = t.object("MMStatsHolder").addComponent<progress::MMStatsHolder>();
    holder.selectedMode = 1;
    buildReady(n());
    EXPECT_EQ(gun(n()).ammo, Firearm::kTeamMatchReserve);
    EXPECT_FALSE(rig.ammoPanel->activeSelf());
}

// ---- Mended: emptied, refilled, and put away mid-reload -------------------------------------------

TEST_P(EachFirearm, AnEmptiedWeaponReloadsOnceAClipPickUpRefillsItsReserve) {
    buildReady(n());
    empty();
    fireAxis(1.0f);
    t.seconds(0.5);  // dry: no reload allowed
    fireAxis(0.0f);
    // The trigger is pulled by both inputs while the weapon is dry, to put it in the state in
    // which it refuses to reload.
    hold("Fire1");
    t.frames(2);
    let("Fire1");
    EXPECT_EQ(gun(n()).currentammo, 0);

    // The carrier's count is cleared as well, since the pick-up adds to it; the 40 rounds are then
    // the whole reserve.
    carrier().WeaponsAmmo[static_cast<size_t>(n())] = 0;
    carrier().PickAmmo(n(), 40);
    EXPECT_EQ(gun(n()).ammo, 40);
    t.seconds(2.5);
    // No reload button is pressed: the pick-up must free the reload, which then starts by itself
    // and takes 30 of the 40 rounds.
    EXPECT_EQ(gun(n()).currentammo, 30);
    EXPECT_EQ(gun(n()).ammo, 10);
    audio().clearPlays();
    hold("Fire1");
    t.seconds(0.3);
    let("Fire1");
    EXPECT_FALSE(shotTimes().empty());
}

TEST_P(EachFirearm, NoShotLeavesAnEmptyMagazineEvenWithRoundsInReserve) {
    buildReady(n());
    gun(n()).currentammo = 0;
    gun(n()).ammo = 50;
    gun(n()).canreload = false;  // a reload cannot start
    audio().clearPlays();
    hold("Fire1");
    for (int i = 0; i < 30; ++i) {
        t.frame();
        // The count is checked after each frame, so a shot that took it to -1 for a moment would
        // be seen.
        EXPECT_EQ(gun(n()).currentammo, 0);
    }
    let("Fire1");
    EXPECT_TRUE(shotTimes().empty());
}

TEST_P(EachFirearm, AReloadCutShortByASwitchLeavesNoLocksAndTheWeaponWorksWhenDrawnAgain) {
    buildReady(n());
    Firearm& f = gun(n());
    f.currentammo = 15;
    tap("Reload", InputGroup::CrossPlatform);
    ASSERT_TRUE(f.isreloading);
    // The switch comes while the reload is still running, so the reload does not reach its own end
    // and the locks have to be released another way.
    carrier().SwitchWeaponWithIndex(kPistol);
    t.seconds(0.6);
    EXPECT_FALSE(f.isreloading);
    EXPECT_TRUE(carrier().canswitch);
    EXPECT_TRUE(pc->canclimb);

    // Drawing the weapon again shows that nothing of the broken-off reload remains: it fires
    // first, and then goes through a whole reload.
    carrier().SwitchWeaponWithIndex(n());
    settle();
    audio().clearPlays();
    hold("Fire1");
    t.seconds(0.3);
    let("Fire1");
    EXPECT_FALSE(shotTimes().empty());
    // The fire clip has to end before the reload button is pressed, as a weapon busy with a clip
    // does not take a new action.
    t.seconds(0.3);
    tap("Reload", InputGroup::CrossPlatform);
    EXPECT_TRUE(f.isreloading);
    t.seconds(2.5);
    EXPECT_FALSE(f.isreloading);
    EXPECT_EQ(f.currentammo, 30);
}

TEST_P(EachFirearm, AReloadCutShortByThePlayerGoingDownLeavesNoLocks) {
    buildReady(n());
    Firearm& f = gun(n());
    f.currentammo = 15;
    tap("Reload", InputGroup::CrossPlatform);
    ASSERT_TRUE(f.isreloading);
    // Here the whole player is switched off, not just the weapon, so the carrier and the
    // controller that hold the locks go down along with it.
    playerObject->setActive(false);  // a team-match death
    t.seconds(1.0);
    EXPECT_TRUE(carrier().canswitch);
    EXPECT_TRUE(pc->canclimb);
    playerObject->setActive(true);  // the respawn
    t.seconds(0.3);
    audio().clearPlays();
    hold("Fire1");
    t.seconds(0.3);
    let("Fire1");
    EXPECT_FALSE(shotTimes().empty());
    t.seconds(0.3);
    tap("Reload", InputGroup::CrossPlatform);
    EXPECT_TRUE(f.isreloading);
    t.seconds(2.5);
    EXPECT_EQ(f.currentammo, 30);
    // A lock left behind would keep the player on this weapon, so the last step is a switch, after
    // which the pistol must be the only weapon out.
    carrier().SwitchWeaponWithIndex(kPistol);
    t.seconds(0.6);
    EXPECT_EQ(out(), std::vector<int>{kPistol});
}

TEST_P(EachFirearm, AMeleeMoveCutShortByASwitchLeavesTheMeleeWeaponReady) {
    buildReady(n());
    tap("Melee", InputGroup::CrossPlatform);
    ASSERT_TRUE(rig.meleeWeapon->activeSelf());
    carrier().SwitchWeaponWithIndex(kPistol);
    t.seconds(0.2);
    EXPECT_FALSE(rig.meleeWeapon->activeSelf());
    // The flag that holds the gun back during the melee move must be cleared too, or the gun would
    // stay lowered when it is drawn again.
    EXPECT_FALSE(gun(n()).retract);
    carrier().SwitchWeaponWithIndex(n());
    settle();
    // A second melee move proves the first left nothing half done, as the melee weapon has to come
    // out again.
    tap("Melee", InputGroup::CrossPlatform);
    EXPECT_TRUE(rig.meleeWeapon->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachFirearm, ::testing::ValuesIn(kBothKinds), kindName);

// ---- One kind only -----------------------------------------------------------------------------

class MachineGunBelt : public WeaponFixture {};

TEST_F(MachineGunBelt, TheCartridgesEmptyInViewAndTheShortReloadTakesOver) {
    buildReady(kSmg);
    auto& mg = *weapon(kSmg).getComponent<machinegun>();
    auto shown = [&] {
        int count = 0;
        // The list holds pointers to the weapon's references, so each call reads their present
        // state and the same lambda can serve before and after shots.
        for (auto* b : {&mg.bullet1, &mg.bullet2, &mg.bullet3, &mg.bullet4, &mg.bullet5, &mg.bullet6, &mg.bullet7,
                        &mg.bullet8})
            count += (*b)->activeSelf() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shown(), 8);
    mg.currentammo = 4;
    t.frame();
    // The belt shows one cartridge more than the magazine holds when few are left: 5 for 4 rounds,
    // and 4 for 3 after the next shot.
    EXPECT_EQ(shown(), 5);  // cartridges 6 to 8 gone, cartridge 5 is the next
    hold("Fire1");
    t.frame();
    let("Fire1");
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(mg.currentammo, 3);

    t.seconds(0.2);  // the fire clip is over
    tap("Reload", InputGroup::CrossPlatform);  // 3 left: the short reload
    t.seconds(0.3);
    EXPECT_TRUE(clips(kSmg).isPlaying("reload2"));
    t.seconds(2.0);
    EXPECT_EQ(mg.currentammo, 30);
    // The reload has to bring back the cartridges that were hidden, not only the count.
    EXPECT_EQ(shown(), 8);
}

}  // namespace

}  // namespace player::testing
