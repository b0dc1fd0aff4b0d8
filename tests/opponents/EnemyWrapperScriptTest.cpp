// What a soldier shows and leaves: the floating health bar, the gun, the layers, smoke and coins,
// and the weapon pick-up of last-man-standing levels.
#include <gtest/gtest.h>

#include <functional>

#include "SoldierFixture.h"
#include "opponents/LookAtPlayerScript.h"
#include "platform/core/MathUtil.h"
#include "player/InGameWeaponPickupScript.h"

namespace opponents::testing {
namespace {

// Tells what its object looked like when it went.
class GoneWatch : public platform::Behaviour {
public:
    std::function<void(GameObject&)> seen;

private:
    void onDestroy() override {
        if (seen) seen(gameObject());
    }
};

class Wrapper : public SoldierFixture {
public:
    platform::Image* bar(Soldier& s) { return s.wrapper->hBar.get(); }
    GameObject* canvas(Soldier& s) { return s.wrapper->HBCanvas.get(); }
    int pickups() { return static_cast<int>(copies(scenes::kWeaponPickupDrop).size()); }
};

// ---- The health bar --------------------------------------------------------------------------------

TEST_F(Wrapper, TheBarShowsOnTheFirstHitAndHidesTwoSecondsLater) {
    play(0, 1);
    Soldier s = spawn();
    EXPECT_FLOAT_EQ(s.wrapper->maxAmount, 100.0f);
    EXPECT_FALSE(canvas(s)->activeSelf());
    hitBox(s.torso, 25.0f);
    EXPECT_TRUE(canvas(s)->activeSelf());
    t.frame();
    EXPECT_FLOAT_EQ(bar(s)->fillAmount(), 0.75f);
    t.seconds(1.0);
    hitBox(s.torso, 25.0f);  // within the burst: the bar just stays
    t.frame();
    EXPECT_FLOAT_EQ(bar(s)->fillAmount(), 0.5f);
    t.seconds(1.0);
    EXPECT_FALSE(canvas(s)->activeSelf());
}

TEST_F(Wrapper, TheBarHidesAtOnceWhenItEmpties) {
    play(0, 1);
    Soldier s = spawn();
    s.health->health = 10.0f;
    s.wrapper->EnablingPlayerHBCanvas();
    s.health->ReduceHealthAndShields(10.0f);  // no death check: only the bar sees it
    t.frame();
    EXPECT_FLOAT_EQ(bar(s)->fillAmount(), 0.0f);
    EXPECT_FALSE(canvas(s)->activeSelf());
}

TEST_F(Wrapper, ABarWithoutAFullAmountShowsEmpty) {
    play(0, 1);
    Soldier s = spawn();
    s.wrapper->maxAmount = 0.0f;
    s.wrapper->EnablingPlayerHBCanvas();
    t.frame();
    EXPECT_FLOAT_EQ(bar(s)->fillAmount(), 0.0f);
    EXPECT_FALSE(canvas(s)->activeSelf());
}

TEST_F(Wrapper, TheBarTurnsTowardThePlayer) {
    play(0, 1);
    L.player->transform().setPosition({0, 0, 0});
    Soldier s = spawn(scenes::kRifleSoldier, {10, 0, 0});
    s.wrapper->EnablingPlayerHBCanvas();
    t.frame();
    Vec3 facing = canvas(s)->transform().forward();
    EXPECT_LT(facing.x, -0.9f);
}

// ---- What a dying soldier leaves ---------------------------------------------------------------

TEST_F(Wrapper, ADeadSoldierDropsItsGunLeavesTheEnemyLayerAndBurstsIntoCoinsOnce) {
    play(0, 1);
    Soldier s = spawn();
    Ref<GameObject> smoke = s.wrapper->smokeVFX;
    // The gun is let go, off the enemy layer, and removed (at once, between frames).
    bool detached = false;
    int gunLayer = -1;
    s.gun->addComponent<GoneWatch>().seen = [&](GameObject& gun) {
        detached = gun.transform().parent() == nullptr;
        gunLayer = gun.layer();
    };
    s.gun->setLayer(14);
    s.wrapper->DropEnemyGun();
    EXPECT_TRUE(detached);
    EXPECT_EQ(gunLayer, 0);
    EXPECT_FALSE(s.gun);
    EXPECT_TRUE(smoke->activeSelf());
    for (const auto& part : {s.body, s.head, s.torso}) EXPECT_EQ(part->layer(), 0);
    EXPECT_TRUE(t.log().contains("RUN"));
    t.frame();
    EXPECT_EQ(coinBursts(), 0);
    t.seconds(0.25);
    ASSERT_EQ(coinBursts(), 1);
    EXPECT_LT(glm::distance(copies(scenes::kEnemyCoinBurst)[0]->transform().position(),
                            s.wrapper->coinVFXSpawnPoint->transform().position()),
              1e-4f);
    s.wrapper->DropEnemyGun();
    t.seconds(0.25);
    EXPECT_EQ(coinBursts(), 1);
    t.seconds(2.0);
    EXPECT_EQ(coinBursts(), 0) << "the burst clears itself away";
}

TEST_F(Wrapper, InALastManStandingLevelOnlyAFirstDeathWithNoPickUpLyingAroundMayDropOne) {
    play(0, 1);
    gm().isLastManStanding = true;
    // Whether a death drops one is one 50 % draw from the run's random source.
    int dropped = 0, deaths = 0;
    while (dropped == 0 && deaths < 20) {
        Soldier s = spawn();
        s.wrapper->DropEnemyGun();
        s.wrapper->DropEnemyGun();  // the second call of the same death decides nothing
        ++deaths;
        dropped = pickups();
        EXPECT_LE(dropped, 1);
    }
    ASSERT_EQ(dropped, 1);
    EXPECT_TRUE(t.log().contains("Weapon Pickup Spawned from Enemy"));
    // While it lies there, no other soldier drops one.
    for (int i = 0; i < 10; ++i) spawn().wrapper->DropEnemyGun();
    EXPECT_EQ(pickups(), 1);
    // Its offer was drawn at its set-up, never offer 6, with its model shown.
    auto* pickup = copies(scenes::kWeaponPickupDrop)[0]->getComponent<player::InGameWeaponPickupScript>();
    EXPECT_NE(pickup->weaponID, player::InGameWeaponPickupScript::kNeverOffered);
    EXPECT_TRUE(pickup->weaponModels[static_cast<size_t>(pickup->weaponID)]->activeSelf());
}

TEST_F(Wrapper, EachDeathIsOneFiftyPercentChanceFromTheSeed) {
    auto spawnsOutOf = [&](int tries) {
        play(0, 1);
        Soldier s = spawn();
        int n = 0;
        for (int i = 0; i < tries; ++i) {
            s.wrapper->SpawnWeapon();
            for (GameObject* o : copies(scenes::kWeaponPickupDrop)) {
                ++n;
                t.world.destroy(*o);
            }
        }
        return n;
    };
    t.world.random().setSeed(11);
    const int first = spawnsOutOf(400);
    EXPECT_GT(first, 160);
    EXPECT_LT(first, 240);
    t.world.random().setSeed(11);
    EXPECT_EQ(spawnsOutOf(400), first) << "the same seed drops the same pick-ups";
}

TEST_F(Wrapper, OutsideLastManStandingLevelsNoPickUpIsLeft) {
    play(0, 1);
    for (int i = 0; i < 10; ++i) spawn().wrapper->DropEnemyGun();
    EXPECT_EQ(pickups(), 0);
}

}  // namespace
}  // namespace opponents::testing
