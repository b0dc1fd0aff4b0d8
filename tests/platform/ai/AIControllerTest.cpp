// The soldier AI's behaviour controller: walking to a target and stopping at the fighting distance,
// hunting where a target was last seen, taking cover behind static geometry, dodging, staggering,
// and stopping for good with "OnAIDeath" and the removal of the soldier.
#include "AIScene.h"

namespace platform::testing {
namespace {

class Controller : public AIScene {};

TEST_F(Controller, WalksToTheTargetAndStopsAtItsFightingDistance) {
    bake();
    Soldier s = soldier({0, 0, -15});
    s.gun->setEnabled(false);
    s.controller->fightDistance = 10.0f;
    Player p = player({0, 0, 12});
    t.seconds(1.0);
    EXPECT_EQ(s.controller->state(), AIState::Approach);
    ASSERT_TRUE(t.until([&] { return s.controller->state() == AIState::Fight; }, 60 * 20));
    t.seconds(1.0);
    float d = flatDistance(s.object->transform().position(), p.object->transform().position());
    EXPECT_LE(d, 10.0f);
    EXPECT_GT(d, 8.0f) << "it stops near its fighting distance, not on the player";
    EXPECT_LT(glm::length(s.agent->velocity()), 0.2f);

    // The player walks away: it follows.
    p.object->transform().setPosition({0, 0, -30});
    t.seconds(1.0);
    EXPECT_EQ(s.controller->state(), AIState::Approach);
}

TEST_F(Controller, BacksOffFromATargetTooNear) {
    bake();
    Soldier s = soldier({0, 0, 0});
    s.gun->setEnabled(false);
    s.controller->minFightDistance = 5.0f;
    Player p = player({0, 0, 2});
    t.seconds(3.0);
    EXPECT_GT(flatDistance(s.object->transform().position(), p.object->transform().position()), 4.5f);
}

TEST_F(Controller, HuntsWhereTheTargetWasLastSeen) {
    box("Wall", {0, 1.5f, 0}, {10, 3, 0.5f});
    bake();
    Soldier s = soldier({-3, 0, -8});
    s.gun->setEnabled(false);
    Player p = player({-3, 0, 8});  // hidden behind the wall
    t.seconds(1.0);
    ASSERT_EQ(s.finder->target(), nullptr);
    // Shot from behind the wall, it notices the player and walks around to find it.
    s.finder->checkAwareness(true);
    ASSERT_TRUE(t.until([&] { return s.finder->canSeeTarget(); }, 60 * 20));
    EXPECT_NE(s.controller->state(), AIState::Idle);
    (void)p;
}

TEST_F(Controller, TakesCoverOnTheFarSideOfAWallFromTheTarget) {
    box("Cover", {4, 1.0f, 0}, {3, 2, 0.6f});
    bake();
    Soldier s = soldier({0, 0, -3});
    s.gun->setEnabled(false);
    s.controller->fightDistance = 30.0f;
    s.controller->coverSeconds = 1.0f;
    Player p = player({4, 0, 14});
    t.seconds(1.0);
    ASSERT_TRUE(s.finder->canSeeTarget());
    ASSERT_TRUE(s.controller->takeCover());
    EXPECT_EQ(s.controller->state(), AIState::TakeCover);
    EXPECT_FALSE(s.controller->wantsToFire());
    ASSERT_TRUE(t.until([&] { return s.controller->hasCover(); }, 60 * 8));
    Vec3 at = s.object->transform().position();
    EXPECT_LT(at.z, -0.3f) << "behind the wall, away from the player";
    EXPECT_TRUE(physics.linecast(p.target->aimPosition(), at + Vec3(0, 1, 0), Physics::layerBit(0)));

    // In cover it may fire only while firing from cover is allowed; with it forbidden it stays hidden.
    s.controller->setFireFromCover(false);
    t.seconds(2.0);
    EXPECT_TRUE(s.controller->hasCover());
    EXPECT_FALSE(s.controller->wantsToFire());
    s.controller->setFireFromCover(true);
    t.seconds(0.2);
    EXPECT_FALSE(s.controller->hasCover()) << "its cover time is long over: it fights again";
}

TEST_F(Controller, WithoutCoverNearByADodgeIsASideStep) {
    bake();
    Soldier s = soldier({0, 0, 0});
    s.gun->setEnabled(false);
    s.controller->fightDistance = 30.0f;
    s.controller->dodgeChance = 1.0f;
    Player p = player({0, 0, 12});
    t.seconds(1.0);
    EXPECT_FALSE(s.controller->takeCover());
    s.controller->checkDodge();
    EXPECT_EQ(s.controller->state(), AIState::Dodge);
    t.seconds(1.5);
    EXPECT_GT(std::abs(s.object->transform().position().x), 1.5f);
    // The cool-down: a second hit right after does not dodge again.
    s.controller->checkDodge();
    EXPECT_NE(s.controller->state(), AIState::Dodge);
    (void)p;
}

TEST_F(Controller, AStaggerHoldsItAndTriggersTheAnimation) {
    bake();
    Soldier s = soldier({0, 0, -10});
    s.gun->setEnabled(false);
    s.controller->staggerSeconds = 0.5f;
    Player p = player({0, 0, 12});
    t.seconds(1.0);
    s.controller->stagger();
    EXPECT_EQ(s.controller->state(), AIState::Staggered);
    EXPECT_FALSE(s.controller->wantsToFire());
    t.seconds(0.6);
    EXPECT_NE(s.controller->state(), AIState::Staggered);
    (void)p;
}

TEST_F(Controller, StopSendsOnAIDeathOnceAndRemovesTheBodyAfterItsDelay) {
    bake();
    Soldier s = soldier({0, 0, 0});
    GameObject& bodyObject = t.object("Body", s.object);
    s.controller->body = &bodyObject;
    s.controller->bodyRemovalDelay = 2.0f;
    auto& listener = s.object->addComponent<DeathListener>();
    Ref<GameObject> body = &bodyObject, root = s.object;
    s.controller->stop();
    s.controller->stop();
    EXPECT_EQ(listener.deaths, 1);
    EXPECT_TRUE(s.controller->isStopped());
    EXPECT_FALSE(s.agent->enabled());
    EXPECT_FALSE(s.target->enabled()) << "nobody targets a fallen soldier";
    t.seconds(1.9);
    EXPECT_TRUE(body);
    t.seconds(0.2);
    EXPECT_FALSE(body);
    EXPECT_TRUE(root);
}

TEST_F(Controller, WhereTheGameSaysSoTheWholeSoldierGoesOneSecondAfterItStops) {
    bake();
    Soldier s = soldier({0, 0, 0});
    s.controller->removeWholeSoldier = true;
    Ref<GameObject> root = s.object;
    s.controller->stop();
    t.seconds(0.95);
    EXPECT_TRUE(root);
    t.seconds(0.1);
    EXPECT_FALSE(root);
}

}  // namespace
}  // namespace platform::testing
