// The further firearm kinds, each on the player's real weapon object: the pump and shell loading,
// the bolt, the double barrel's loads, the revolver's chambers, the twin pistols' turns, the minigun's
// barrels and servo, the self-contained automatic's idle clip and dry trigger, the blaster's pump, the
// clip pick-up after running dry, and the flying rocket's first contact.
#include <algorithm>
#include <set>

#include "WeaponFixture.h"
#include "platform/physics/Rigidbody.h"
#include "player/AutoShooter.h"
#include "player/RPG.h"
#include "player/Thumper.h"
#include "player/akimboShooter.h"
#include "player/minigun.h"
#include "player/revolver.h"
#include "player/rocket.h"
#include "progress/MMStatsHolder.h"
#include "scenes/FirearmVariants.h"

namespace player::testing {
namespace {

// These numbers pick the weapon in the scene's table as well as in the carrier's list of reserves.
constexpr int kRevolver = 2, kAkimbo = 3, kAuto = 7, kShotgun = 9, kBlaster = 11, kThumper = 12, kMinigun = 18,
              kSniper = 20;

class Variants : public WeaponFixture {
public:
    // A weapon's sounds are logged under its name, a space and the action, for example "Deadly
    // Shotgun fire".
    int heard(int n, const std::string& what) { return audio().playCount(scenes::weaponByNumber(n)->name + " " + what); }
    void load(int n, int magazine, int reserve) {
        gun(n).currentammo = magazine;
        gun(n).ammo = reserve;
    }
    // This counts the cases that exist at the moment of the call; a case that has been removed
    // since is no longer included.
    int cases() {
        int count = 0;
        for (auto* body : t.world.findObjectsOfType<platform::Rigidbody>())
            if (body->gameObject().name() == std::string(scenes::kShellTemplate) + "(Clone)") ++count;
        return count;
    }
    // Runs frames and lists, without repeats in a row, the clip of `names` that plays in each.
    std::vector<std::string> clipsPlayed(int n, const std::vector<std::string>& names, double seconds) {
        std::vector<std::string> seen;
        for (int f = 0; f < static_cast<int>(seconds * 60.0); ++f) {
            t.frame();
            for (const auto& name : names)
                if (clips(n).isPlaying(name) && (seen.empty() || seen.back() != name)) seen.push_back(name);
        }
        return seen;
    }
};

TEST_F(Variants, TheShotgunPumpsAfterEachShotButTheLastAndLoadsShellByShell) {
    buildReady(kShotgun);
    // Two rounds are the least that show the rule: the first shot is followed by a pump, and the
    // second empties the magazine and leads to the loading instead.
    load(kShotgun, 2, 10);
    audio().clearPlays();
    hold("Fire1");
    t.seconds(1.8);
    EXPECT_EQ(heard(kShotgun, "fire"), 2);
    EXPECT_EQ(heard(kShotgun, "pump"), 1);
    EXPECT_TRUE(gun(kShotgun).isreloading);
    // The pump keeps the trigger waiting: the second shot comes after the fire and pump clips.
    std::vector<double> shots;
    for (const auto& p : audio().plays())
        if (p.clip == "Deadly Shotgun fire") shots.push_back(p.time);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_GE(shots[1] - shots[0], clips(kShotgun).clipLength("fire") + clips(kShotgun).clipLength("pump") - 1e-6);

    // Holding the trigger cannot cut the loading short.
    t.seconds(2.0);
    EXPECT_EQ(heard(kShotgun, "fire"), 2);
    EXPECT_GT(gun(kShotgun).currentammo, 0);
    let("Fire1");
    t.seconds(2.5);
    EXPECT_FALSE(gun(kShotgun).isreloading);
    // Six shells go in one by one, which leaves 10 - 6 = 4 in reserve, and the single closing pump
    // comes after the last of them.
    EXPECT_EQ(gun(kShotgun).currentammo, 6);
    EXPECT_EQ(gun(kShotgun).ammo, 4);
    EXPECT_EQ(carrier().WeaponsAmmo[kShotgun], 4);
    EXPECT_EQ(heard(kShotgun, "shell in"), 6);
    EXPECT_EQ(heard(kShotgun, "pump close"), 1);
}

struct ActionCase {
    int n;
    const char* action;  // the pump's or the bolt's sound
    int expected;        // after two shots
};

class ActionAfterShot : public Variants, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(ActionAfterShot, TheBlasterPumpsEvenAfterItsLastRoundTheSniperDoesNot) {
    const ActionCase c = GetParam();
    buildReady(c.n);
    // With nothing in reserve no reload can follow, so the sounds counted belong to the two shots
    // alone.
    load(c.n, 2, 0);
    audio().clearPlays();
    hold("Fire1");
    t.seconds(3.0);
    let("Fire1");
    EXPECT_EQ(heard(c.n, "fire"), 2);
    EXPECT_EQ(heard(c.n, c.action), c.expected);
}

// The blaster pumps after both shots, which makes two; the sniper works its bolt only while a
// round remains, which makes one.
INSTANTIATE_TEST_SUITE_P(Table, ActionAfterShot,
                         ::testing::Values(ActionCase{kBlaster, "pump", 2}, ActionCase{kSniper, "ready", 1}));

TEST_F(Variants, TheSniperReloadEndsWithTheBolt) {
    buildReady(kSniper);
    // The one round is spent by the shot below, so the reload begins without a button press.
    load(kSniper, 1, 10);
    hold("Fire1");
    t.frame();
    let("Fire1");
    const auto order = clipsPlayed(kSniper, {"fire", "reload", "bolt"}, 5.0);
    // The list leaves out repeats in a row but not later returns, so a clip that played again out
    // of its turn would make the comparison fail.
    EXPECT_EQ(order, (std::vector<std::string>{"fire", "reload", "bolt"}));
    EXPECT_EQ(gun(kSniper).currentammo, 5);
    EXPECT_FALSE(gun(kSniper).isreloading);
}

struct ThumperCase {
    int left, reserve;
    int magazine, reserveAfter, casesOut;
    const char* clip;
};

class ThumperLoads : public Variants, public ::testing::WithParamInterface<ThumperCase> {};

TEST_P(ThumperLoads, LoadHalfAMagazineAtATimeAndNeverOverdrawTheReserve) {
    const ThumperCase c = GetParam();
    buildReady(kThumper);
    // The expected numbers rest on a magazine of two, one load for each barrel, so the size is
    // made certain first.
    ASSERT_EQ(gun(kThumper).clipSize, 2);
    load(kThumper, c.left, c.reserve);
    tap("Reload", platform::InputGroup::CrossPlatform);
    EXPECT_TRUE(clips(kThumper).isPlaying(c.clip));
    t.seconds(3.0);
    EXPECT_EQ(gun(kThumper).currentammo, c.magazine);
    EXPECT_EQ(gun(kThumper).ammo, c.reserveAfter);
    EXPECT_EQ(cases(), c.casesOut);
}

// With one round left the short clip loads one and throws out one case. From empty, both cases go
// and two rounds come in, 10 - 2 = 8. With a single round in reserve both cases still go, but the
// magazine ends at 1 and the reserve at 0, not below.
INSTANTIATE_TEST_SUITE_P(Table, ThumperLoads,
                         ::testing::Values(ThumperCase{1, 10, 2, 9, 1, "reload2"}, ThumperCase{0, 10, 2, 8, 2, "reload"},
                                           ThumperCase{0, 1, 1, 0, 2, "reload"}));

TEST_F(Variants, TheThumperFiresTheLeftBarrelFirstAndTheRightWithTheLastRound) {
    buildReady(kThumper);
    auto& gun2 = *weapon(kThumper).getComponent<Thumper>();
    std::vector<bool> right;
    hold("Fire1");
    for (int f = 0; f < 120 && right.size() < 2; ++f) {
        const int before = gun2.currentammo;
        t.frame();
        // A drop in the magazine marks the frame of a shot, and the right muzzle's state in that
        // same frame tells which barrel fired.
        if (gun2.currentammo < before) right.push_back(gun2.muzzleRight->activeSelf());
    }
    EXPECT_EQ(right, (std::vector<bool>{false, true}));
}

TEST_F(Variants, TheRevolverThrowsOutSixCasesAndFillsTheChambersInItsOrder) {
    buildReady(kRevolver);
    auto& r = *weapon(kRevolver).getComponent<revolver>();
    const Ref<GameObject>* chambers[] = {&r.bullet1, &r.bullet2, &r.bullet3, &r.bullet4, &r.bullet5, &r.bullet6};
    load(kRevolver, 0, 36);
    std::vector<int> appeared;
    std::vector<std::string> chamberClips;
    std::set<int> shown;
    // The chambers may still show cartridges before the cylinder opens. Until all six have been
    // seen hidden at once none is recorded, or the old cartridges would pass for newly loaded
    // ones.
    bool opened = false;  // the cylinder showed empty
    int casesOut = 0;
    for (int f = 0; f < 5 * 60; ++f) {
        t.frame();
        // The highest count seen is kept, so the result does not depend on how long the cases lie
        // there.
        casesOut = std::max(casesOut, cases());
        opened = opened || std::none_of(std::begin(chambers), std::end(chambers), [](auto* c) { return (*c)->activeSelf(); });
        // Inserting into the set succeeds only the first time, so a chamber is listed once, in the
        // order in which it first appears.
        for (int i = 0; i < 6 && opened; ++i)
            if ((*chambers[i])->activeSelf() && shown.insert(i + 1).second) appeared.push_back(i + 1);
        // The clips carry the chamber's number, so the animation's order can be compared with the
        // order in which the cartridges appear.
        for (int b = 1; b <= 6; ++b) {
            const std::string clip = "reloadB" + std::to_string(b);
            if (clips(kRevolver).isPlaying(clip) && (chamberClips.empty() || chamberClips.back() != clip))
                chamberClips.push_back(clip);
        }
    }
    EXPECT_EQ(appeared, (std::vector<int>{5, 6, 3, 4, 2, 1}));
    EXPECT_EQ(chamberClips,
              (std::vector<std::string>{"reloadB5", "reloadB6", "reloadB3", "reloadB4", "reloadB2", "reloadB1"}));
    EXPECT_EQ(casesOut, 6);
    EXPECT_EQ(r.currentammo, 6);
    EXPECT_EQ(r.ammo, 30);
}

TEST_F(Variants, TheTwinPistolsTakeTurnsAcrossAReloadAndKeepTheCrosshairWhileAiming) {
    buildReady(kAkimbo);
    // Three rounds and five shots force a reload after the third. The turns must run on across it:
    // 1, 2, 1, then 2, 1 from the new magazine.
    load(kAkimbo, 3, 10);
    std::vector<std::string> guns;
    hold("Fire1");
    for (int f = 0; f < 5 * 60 && guns.size() < 5; ++f) {
        const int before = gun(kAkimbo).currentammo;
        t.frame();
        // Only a drop of exactly one counts as a shot, so the jump upwards at the end of the
        // reload is passed over.
        if (gun(kAkimbo).currentammo == before - 1) guns.push_back(clips(kAkimbo).isPlaying("fire1") ? "1" : "2");
    }
    let("Fire1");
    EXPECT_EQ(guns, (std::vector<std::string>{"1", "2", "1", "2", "1"}));

    hold("Aim", platform::InputGroup::CrossPlatform);
    t.seconds(1.0);
    EXPECT_TRUE(carrier().AIM->activeSelf());
}

TEST_F(Variants, TheMinigunFiresWhileRunningAndItsBarrelsAndServoFollowTheTrigger) {
    buildReady(kMinigun);
    auto& m = *weapon(kMinigun).getComponent<minigun>();
    // The controller is switched off so that it cannot change the running flag set by hand on the
    // next line.
    pc->setEnabled(false);
    pc->running = true;
    // The magazine is large enough that the two seconds of fire cannot run it dry.
    gun(kMinigun).currentammo = 1000;
    hold("Fire1");
    t.seconds(2.0);
    EXPECT_LT(gun(kMinigun).currentammo, 1000);
    EXPECT_GT(m.wantedspeed, 400.0f);
    EXPECT_FLOAT_EQ(m.servoAudioSource->volume, 1.0f);
    EXPECT_TRUE(m.servoAudioSource->isPlaying());
    let("Fire1");
    t.frame();
    // Sound and barrels stop differently: the servo is silent one frame after the release, while
    // the barrels run down and need two seconds to fall below a tenth of their speed.
    EXPECT_FLOAT_EQ(m.servoAudioSource->volume, 0.0f);
    const float spinning = m.wantedspeed;
    t.seconds(2.0);
    EXPECT_LT(m.wantedspeed, spinning * 0.1f);
}

TEST_F(Variants, TheSelfContainedAutomaticIdlesEveryFourToTwelveSecondsButNotWhileAiming) {
    buildReady(kAuto);
    std::vector<double> starts;
    bool was = false;
    for (int f = 0; f < 90 * 60; ++f) {
        t.frame();
        const bool now = clips(kAuto).isPlaying("ambient");
        // Only the frame in which the clip begins counts, so a clip that plays for many frames
        // gives one entry.
        if (now && !was) starts.push_back(t.time().timeExact());
        was = now;
    }
    // Gaps of at most 12 seconds leave room for at least six starts in 90 seconds, with some to
    // spare for the first wait.
    ASSERT_GE(starts.size(), 6u);
    for (size_t i = 1; i < starts.size(); ++i) {
        EXPECT_GE(starts[i] - starts[i - 1], 4.0 - 1e-6);
        EXPECT_LE(starts[i] - starts[i - 1], 12.0 + 2.0 / 60.0);
    }

    hold("Aim", platform::InputGroup::CrossPlatform);
    t.seconds(1.0);
    // The count is taken after a second of aiming, so an idle clip begun before the weapon was up
    // does not matter. The 30 seconds that follow are more than twice the longest gap.
    const size_t before = starts.size();
    for (int f = 0; f < 30 * 60; ++f) {
        t.frame();
        const bool now = clips(kAuto).isPlaying("ambient");
        if (now && !was) starts.push_back(t.time().timeExact());
        was = now;
    }
    EXPECT_EQ(starts.size(), before);
}

class EachOf : public Variants, public ::testing::WithParamInterface<int> {};

TEST_P(EachOf, ADryRevolverOrSelfContainedAutomaticOnlyClicks) {
    const int n = GetParam();
    buildReady(n);
    load(n, 0, 0);
    audio().clearPlays();
    hold("Fire1");
    t.seconds(2.0);
    let("Fire1");
    // These two have an empty sound of their own; the shared "out of ammo" click and the melee
    // bash that goes with it must both stay away.
    EXPECT_GE(heard(n, "empty"), 1);
    EXPECT_EQ(audio().playCount("out of ammo"), 0);
    EXPECT_FALSE(rig.meleeWeapon->activeSelf());
    EXPECT_EQ(heard(n, "melee bash"), 0);
}

INSTANTIATE_TEST_SUITE_P(DryClickers, EachOf, ::testing::Values(kAuto, kRevolver));

class RunDry : public Variants, public ::testing::WithParamInterface<int> {};

TEST_P(RunDry, AWeaponRunDryReloadsOnceAClipPickUpRefillsItsReserve) {
    const int n = GetParam();
    buildReady(n);
    load(n, 0, 0);
    hold("Fire1");
    t.seconds(0.5);
    let("Fire1");
    // Pulling the trigger on a dry weapon forbids the reload; the pick-up below has to lift that
    // again, or the weapon would stay empty.
    EXPECT_FALSE(gun(n).canreload);
    carrier().WeaponsAmmo[static_cast<size_t>(n)] = 0;
    carrier().PickAmmo(n, 40);
    t.seconds(3.0);
    EXPECT_EQ(gun(n).currentammo, gun(n).clipSize);
    // The magazine was empty, so a full clip is taken from the 40 rounds whatever the weapon's
    // clip size is.
    EXPECT_EQ(gun(n).ammo, 40 - gun(n).clipSize);
}

INSTANTIATE_TEST_SUITE_P(NoRearmOfTheirOwn, RunDry, ::testing::Values(kBlaster, kAuto));

TEST_F(Variants, TheLauncherSendsARocketAndPutsTheNextOnItsTubeAFifthIntoTheReload) {
    constexpr int kLauncher = 23;
    buildReady(kLauncher);
    auto& launcher = *weapon(kLauncher).getComponent<RPG>();
    tap("Reload", platform::InputGroup::CrossPlatform);  // no reload button: the tube is full anyway
    hold("Fire1");
    t.frame();
    let("Fire1");
    EXPECT_FALSE(launcher.rocket->activeSelf());
    EXPECT_EQ(t.world.findObjectsOfType<rocket>().size(), 1u);
    const float reload = clips(kLauncher).clipLength("reload");
    ASSERT_TRUE(t.until([&] { return launcher.isreloading; }, 120));
    // The wait is measured as a share of the reload clip: at 0.15 the tube is still bare, and at
    // 0.25 the new rocket must be there, so the change falls around one fifth.
    t.seconds(reload * 0.15);
    EXPECT_FALSE(launcher.rocket->activeSelf());
    t.seconds(reload * 0.1);
    EXPECT_TRUE(launcher.rocket->activeSelf());
    t.seconds(reload);
    // The single round fired has been replaced from the reserve, which stands at 5 afterwards; the
    // early button press took nothing.
    EXPECT_EQ(launcher.currentammo, 1);
    EXPECT_EQ(launcher.ammo, 5);
}

TEST_F(Variants, InATeamMatchOnlyThePulseGunAndTheRevolverKeepTheirOwnReserve) {
    constexpr int kPulser = 24;
    auto& holder = t.object("MMStatsHolder").addComponent<progress::MMStatsHolder>();
    // The mode is set before the weapons wake, since that is when they take their reserve.
    holder.selectedMode = 1;
    buildReady(kShotgun);
    for (int n : {kPulser, kRevolver, kThumper, kMinigun, kAuto}) {
        carrier().SwitchWeaponWithIndex(n);  // a weapon wakes when it is first drawn
        t.seconds(0.6);
        const bool own = n == kPulser || n == kRevolver;
        // The weapon's number is added to the message because the loop checks several weapons with
        // the same line.
        EXPECT_EQ(gun(n).ammo, own ? scenes::weaponByNumber(n)->tuning.ammo : Firearm::kTeamMatchReserve) << n;
    }
}

// ---- The flying rocket ----------------------------------------------------------------------------

class Rockets : public ::testing::Test {
public:
    platform::testing::TestWorld t;
    int blasts = 0;
    void SetUp() override {
        scenes::registerProjectileTemplates(t.world);
        // The explosion is only a bare object here; what matters is that each time the template is
        // used the count of blasts goes up.
        t.world.registerTemplate(scenes::kProjectileExplosionTemplate, [this](platform::World& w) -> GameObject& {
            ++blasts;
            return w.createObject(scenes::kProjectileExplosionTemplate);
        });
    }
    GameObject* fire(Vec3 at) {
        GameObject* r = nullptr;
        // The rotation is the identity, with w first, so the rocket points along positive z.
        t.build([&] { r = t.world.instantiate(scenes::kRocketTemplate, at, platform::Quat(1, 0, 0, 0)); });
        return r;
    }
};

TEST_F(Rockets, ARocketFiredIntoAWallBurstsOnceOnTheFrameItIsFired) {
    t.build([&] { t.object("Wall").addComponent<platform::BoxCollider>().setSize(Vec3(4.0f, 4.0f, 1.0f)); });
    // The wall is one unit thick around the origin, so its near face lies at z -0.5, exactly where
    // the rocket starts. The contact therefore exists from the beginning and cannot be left to the
    // flight.
    Ref<GameObject> r(fire(Vec3(0.0f, 0.0f, -0.5f)));
    // The extra frames give a second blast the chance to show; the reference turns false once the
    // rocket is destroyed.
    t.frames(10);
    EXPECT_EQ(blasts, 1);
    EXPECT_FALSE(r);
}

TEST_F(Rockets, ARocketInOpenAirFliesNoseFirstAndEndsAfterItsLifeTimeWithoutABlast) {
    Ref<GameObject> r(fire(Vec3(0.0f)));
    t.seconds(1.0);
    ASSERT_TRUE(r);
    EXPECT_GT(r->transform().position().z, 1.0f);
    // This makes 5.5 seconds in all, past the rocket's life time. It has to vanish by itself,
    // without the explosion that a contact would bring.
    t.seconds(4.5);
    EXPECT_FALSE(r);
    EXPECT_EQ(blasts, 0);
}

}  // namespace
}  // namespace player::testing
