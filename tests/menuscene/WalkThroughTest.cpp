// The walk-and-shoot loop behind the title menu: its stops, its laps and the enemies' falls.
#include <gtest/gtest.h>

#include "menuscene/PlayerMOvementInMMScript.h"
#include "menuscene/WalkThroughFixture.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "words/Tags.h"

namespace {

using walktesting::WalkThrough;

constexpr int kEnemies = 9;

TEST_F(WalkThrough, AStopWithAnEnemyHoldsTheWalkerUntilTheEnemyFalls) {
    auto& first = stop(0);
    ASSERT_TRUE(within(10, [&] { return first.used(); }));
    EXPECT_TRUE(agent().isStopped());
    EXPECT_TRUE(director().doRotate);
    EXPECT_TRUE(enemy(0).startLookAt);
    EXPECT_TRUE(weapons().pdrAnimation->isPlaying("PDRfire"));
    EXPECT_EQ(weapons().pdrAnimation->state("PDRfire")->wrapMode, platform::WrapMode::Loop);

    // The gun turns toward the enemy while they fight.
    const platform::Vec3 toEnemy = glm::normalize(enemy(0).transform().position() - walker().transform().position());
    t.seconds(1.0);
    EXPECT_GT(glm::dot(walker().transform().forward(), toEnemy), 0.99f);
    EXPECT_TRUE(agent().isStopped());

    // 1.5 s after the first shot the enemy falls, the gun stops and the walker goes on.
    t.seconds(0.6);
    EXPECT_FALSE(agent().isStopped());
    EXPECT_EQ(director().rotatePointID, 1);
    EXPECT_FALSE(director().doRotate);
    EXPECT_FALSE(weapons().pdrAnimation->isPlaying("PDRfire"));
    // Once past, the stop is put away until the next lap.
    ASSERT_TRUE(within(5, [&] { return !first.gameObject().activeSelf(); }));
    EXPECT_TRUE(t.log().contains("EXIT"));
}

TEST_F(WalkThrough, AStopWithoutAnEnemyChangesTheWeaponAndNeverStopsTheWalker) {
    auto& change = stop(3);  // the PDR is put away for the SMG
    ASSERT_TRUE(fallen(2));
    bool stood = false;
    ASSERT_TRUE(within(20, [&] {
        if (change.used()) stood = stood || agent().isStopped();
        return !change.gameObject().activeSelf();
    }));
    EXPECT_FALSE(stood);
    EXPECT_EQ(director().rotatePointID, 2);
    EXPECT_TRUE(t.log().contains("PDR Hide!"));
    // The put-away clip hands over to the SMG, which draws.
    ASSERT_TRUE(within(2, [&] { return weaponModel("SMG").activeSelf(); }));
    EXPECT_FALSE(weaponModel("PDR").activeSelf());
}

TEST_F(WalkThrough, ASecondEntryIntoAUsedStopBeforeLeavingDoesNothing) {
    auto& first = stop(0);
    ASSERT_TRUE(within(10, [&] { return first.used(); }));
    t.seconds(1.0);
    ASSERT_TRUE(agent().isStopped());
    // Another body tagged as the walker comes into the same volume.
    platform::GameObject& twin = t.object("Twin");
    twin.setTag(words::kPlayerTag);
    twin.transform().setPosition(first.transform().position());
    twin.addComponent<platform::Rigidbody>().setKinematic(true);
    twin.addComponent<platform::SphereCollider>().setRadius(0.4f);
    t.log().clear();
    t.seconds(0.6);
    // Only the first entry's fight ended: one fall, one restart, no second stop.
    EXPECT_EQ(director().rotatePointID, 1);
    EXPECT_FALSE(agent().isStopped());
    EXPECT_FALSE(t.log().contains("Stop Player"));
}

TEST_F(WalkThrough, AfterTheNinthEnemyEveryStopAndEnemyComesBackForTheNextLap) {
    ASSERT_TRUE(fallen(kEnemies));
    EXPECT_TRUE(t.log().contains("Start Player"));
    // 2.5 s after the last restart the route comes back, counting from its first stop.
    ASSERT_TRUE(within(3, [&] { return director().rotatePointID == 0; }));
    for (auto& o : director().allObj) EXPECT_TRUE(o->activeSelf()) << o->name();
    // The carbine handed back to the PDR on the way.
    EXPECT_TRUE(weaponModel("PDR").activeSelf());
    EXPECT_FALSE(weaponModel("Carbine").activeSelf());

    // The next lap stops at the same nine enemies, in the same order.
    t.log().clear();
    for (int n = 1; n <= kEnemies; ++n) {
        ASSERT_TRUE(fallen(n)) << "enemy " << n;
        EXPECT_TRUE(enemy(n - 1).startLookAt) << "enemy " << n << " fought at its own stop";
    }
    ASSERT_TRUE(within(3, [&] { return director().rotatePointID == 0; }));
    EXPECT_TRUE(enemy(0).gameObject().activeSelf());
}

TEST_F(WalkThrough, TheWalkerHeadsForEachCornerInTurnAndStartsOver) {
    auto& walk = *walker().getComponent<menuscene::PlayerMOvementInMMScript>();
    ASSERT_EQ(walk.points.size(), 4u);
    // Heading for the first corner once it started.
    EXPECT_EQ(walk.nextPoint(), 1);
    std::vector<int> heads;
    ASSERT_TRUE(within(120, [&] {
        if (heads.empty() || heads.back() != walk.nextPoint()) heads.push_back(walk.nextPoint());
        return heads.size() == 6;
    }));
    EXPECT_EQ(heads, (std::vector<int>{1, 2, 3, 0, 1, 2}));
}

TEST_F(WalkThrough, ARagdollEnemyFallsLooseAndStandsAgainAtItsPlaceForTheNextLap) {
    auto& ragdoll = enemy(0);
    ASSERT_TRUE(ragdoll.isRagdollDie);
    platform::Transform& torso = *ragdoll.transform().find("Body/Torso");
    const platform::Vec3 standingTorso = torso.localPosition();
    const platform::Vec3 place = ragdoll.playerRepos->transform().position();
    for (auto& c : ragdoll.col) EXPECT_FALSE(c->enabled());

    ASSERT_TRUE(fallen(1));
    EXPECT_FALSE(ragdoll.getComponent<platform::Animator>()->enabled());
    for (auto& b : ragdoll.rigid) EXPECT_FALSE(b->isKinematic());
    for (auto& c : ragdoll.col) EXPECT_TRUE(c->enabled());
    t.seconds(1.0);
    EXPECT_LT(torso.position().y, ragdoll.transform().position().y + standingTorso.y - 0.3f) << "the body drops";

    // Four seconds after the fall it is put away, standing again where it waits.
    ASSERT_TRUE(within(3.5, [&] { return !ragdoll.gameObject().activeSelf(); }));
    EXPECT_TRUE(ragdoll.getComponent<platform::Animator>()->enabled());
    for (auto& b : ragdoll.rigid) EXPECT_TRUE(b->isKinematic());
    for (auto& c : ragdoll.col) EXPECT_FALSE(c->enabled());
    EXPECT_NEAR(glm::distance(torso.localPosition(), standingTorso), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(ragdoll.transform().position(), place), 0.0f, 1e-4f);
    EXPECT_FALSE(ragdoll.startLookAt);
}

TEST_F(WalkThrough, AnAnimatedDeathPlaysItsSoundAndPutsTheEnemyAwayTwoSecondsLater) {
    auto& shot = enemy(1);
    ASSERT_FALSE(shot.isRagdollDie);
    ASSERT_TRUE(fallen(2));
    auto* animator = shot.getComponent<platform::Animator>();
    ASSERT_TRUE(within(0.5, [&] { return animator->isInState("Die"); }));
    EXPECT_TRUE(animator->enabled());
    for (auto& c : shot.col) EXPECT_FALSE(c->enabled());
    t.seconds(0.9);
    EXPECT_LT(shot.transform().find("Body")->up().y, 0.2f) << "the body lies on its back";
    // The death clip calls TriggerDeathSFX near its end; the enemy goes 2 s later.
    ASSERT_TRUE(within(4, [&] { return !shot.gameObject().activeSelf(); }));
    EXPECT_FALSE(shot.enemyMuzzle->activeSelf());
}

}  // namespace
