// Patrol-and-chase robots: searching and attacking at exactly the attack distance, patrol routes that
// wrap, an empty route, a one-point route that goes back to its post, and the strikes of the attack
// animations with seeded rolls.
#include <gtest/gtest.h>

#include "../platform/ai/AIScene.h"
#include "opponents/EnemyMovement.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"

namespace opponents::testing {
namespace {

using namespace platform;
using platform::testing::AIScene;

// Drives walking robots through a baked navigation scene and reads what they ask of their agent
// and animator. A test bakes, places the player, then has robot() assemble a walker, and tunes its
// fields before frames run. Movement is judged by positions and by the agent's destination, and
// attacks by the frames in which the attack trigger was set. Damage is separate from that trigger:
// the strike methods are called directly or by message, as the animations would do, because the
// test's animator holds a single bare state.
class Robots : public AIScene {
public:
    // Plain pointers into the world, which owns the objects; they must not be used after the robot
    // is destroyed.
    struct Robot {
        EnemyMovement* walker = nullptr;
        NavMeshAgent* agent = nullptr;
        Animator* animator = nullptr;
        GameObject* object = nullptr;
    };
    Player target;
    std::vector<GameObject*> points;

    void SetUp() override {
        AIScene::SetUp();
        clips().add("hit", 0.3f);
    }
    AudioClips& clips() { return t.world.service<AudioClips>(); }

    // Adds and fills the components inside one build block, so the walker has its mode, type and
    // route from the beginning. An empty route leaves patrolPoints empty, which is a case of its
    // own for a patrol.
    Robot robot(Vec3 at, EnemyBehaviour mode, EnemyType type = EnemyType::MeleeRobot,
                std::vector<Vec3> route = {}) {
        Robot r;
        t.build([&] {
            GameObject& o = t.object("Robot");
            o.transform().setPosition(at);
            r.object = &o;
            r.agent = &o.addComponent<NavMeshAgent>();
            r.agent->stoppingDistance = 2.0f;
            r.animator = &o.addComponent<Animator>();
            AnimatorController c;
            c.parameters = {{"walk", AnimatorParameterType::Trigger},
                            {"idle", AnimatorParameterType::Trigger},
                            {"attack", AnimatorParameterType::Trigger}};
            // With one state and no transitions nothing uses up the triggers, so a set one stays
            // readable until attackedThisFrame clears it.
            c.states = {{"Any", 1.0f, true}};
            r.animator->setController(std::move(c));
            o.addComponent<AudioSource>().playOnAwake = false;
            r.walker = &o.addComponent<EnemyMovement>();
            r.walker->enemyBehaviour = mode;
            r.walker->enemy.enemyType = type;
            r.walker->obstaclesLayer = Physics::layerBit(0);
            r.walker->meeleHitSound = clips().get("hit");
            for (size_t i = 0; i < route.size(); ++i) {
                GameObject& p = t.object("Point" + std::to_string(i));
                p.transform().setPosition(route[i]);
                r.walker->patrolPoints.emplace_back(&p);
                points.push_back(&p);
            }
        });
        return r;
    }

    // One frame; whether the robot asked for its attack animation in it.
    bool attackedThisFrame(Robot& r) {
        // Cleared first, so a true below was set by this frame and not left from an earlier one.
        r.animator->resetTrigger("attack");
        t.frame();
        return r.animator->getBool("attack");
    }
    int attacksIn(Robot& r, int frames) {
        int n = 0;
        for (int i = 0; i < frames; ++i) n += attackedThisFrame(r);
        return n;
    }
};

TEST_F(Robots, ASearcherAttacksAPlayerAtExactlyItsAttackDistanceAndChasesOneFurther) {
    bake();
    target = player({0, 0, 10});
    Robot r = robot({0, 0, 0}, EnemyBehaviour::Search);
    t.frame();
    // The attack distance is the distance the robot measures now, to the last bit.
    r.walker->enemy.AttackDistance = glm::distance(target.object->transform().position(), r.object->transform().position());
    ASSERT_NEAR(r.walker->enemy.AttackDistance, 10.0f, 0.3f);
    EXPECT_GT(attacksIn(r, 40), 5);
    EXPECT_LT(flatDistance(r.object->transform().position(), Vec3(0)), 0.1f) << "it stood to strike";

    // Further than its reach: it chases first, and strikes once near enough again.
    r.walker->enemy.AttackDistance -= 3.0f;
    // The robot stands about 10 m away with a reach of about 7 m, so it has some 3 m to walk, too
    // far for ten frames.
    EXPECT_EQ(attacksIn(r, 10), 0);
    t.seconds(2.0);
    EXPECT_GT(r.object->transform().position().z, 2.5f);
    EXPECT_GT(attacksIn(r, 40), 5);
}

TEST_F(Robots, ASearcherWithoutASightLineWalksOnButNeverStrikes) {
    box("Wall", {0, 1.5f, 5}, {6, 3, 0.5f});
    bake();
    target = player({0, 0, 8});
    Robot r = robot({0, 0, 0}, EnemyBehaviour::Search);
    r.walker->enemy.AttackDistance = 20.0f;
    EXPECT_EQ(attacksIn(r, 30), 0);
    EXPECT_FALSE(r.walker->isLineOfSight);
}

TEST_F(Robots, APatrolWalksItsRouteInOrderAndStartsAgain) {
    bake();
    target = player({0, 0, 18});
    box("Screen", {0, 1.5f, 14}, {8, 3, 0.5f});  // the player is far and hidden
    Robot r = robot({-10, 0, -10}, EnemyBehaviour::Patrol, EnemyType::MeleeRobot,
                    {{-10, 0, -10}, {10, 0, -10}, {10, 0, 8}});
    // The nearest the route comes to the player is its last point, about 14 m away, so a distance
    // of 5 m does not start a chase.
    r.walker->enemy.FollowDistance = 5.0f;
    std::vector<Vec3> visited;
    for (int f = 0; f < 60 * 40 && visited.size() < 5; ++f) {
        t.frame();
        Vec3 d = r.agent->destination();
        // A destination is noted only when it lies over 0.5 m from the last one, so a leg of many
        // frames gives one entry.
        if (visited.empty() || flatDistance(visited.back(), d) > 0.5f) visited.push_back(d);
    }
    ASSERT_GE(visited.size(), 4u);
    // The fourth entry repeats the first point, which shows the route wrapping.
    const Vec3 expect[] = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 8}, {-10, 0, -10}};
    for (int i = 0; i < 4; ++i) EXPECT_LT(flatDistance(visited[static_cast<size_t>(i)], expect[i]), 0.5f) << i;
}

TEST_F(Robots, WithAnEmptyRouteItNeverPatrolsAndStrikesAtAFarPlayerItSees) {
    bake();
    target = player({0, 0, 30});
    Robot r = robot({0, 0, 0}, EnemyBehaviour::Patrol);
    r.walker->enemy.FollowDistance = 20.0f;
    int attacks = attacksIn(r, 60);
    EXPECT_GT(attacks, 10) << "a coin each frame";
    EXPECT_LT(attacks, 50);
    EXPECT_LT(flatDistance(r.object->transform().position(), Vec3(0)), 0.1f);
    // Facing the player.
    EXPECT_GT(r.object->transform().forward().z, 0.9f);

    // An untyped walker turns but never plays the attack animation.
    r.walker->enemy.enemyType = EnemyType{0};
    EXPECT_EQ(attacksIn(r, 30), 0);
}

TEST_F(Robots, AOnePointRouteIsAPostItGoesBackToAfterAChase) {
    bake();
    target = player({0, 0, 35});
    Robot r = robot({0, 0, 0}, EnemyBehaviour::Patrol, EnemyType::MeleeRobot, {{0, 0, 0}});
    // The player starts at 35 m, outside this distance, and later comes to 12 m, inside it.
    r.walker->enemy.FollowDistance = 15.0f;
    r.walker->enemy.AttackProbability = 0.0f;
    t.frame();
    EXPECT_TRUE(r.walker->isIdle);
    EXPECT_TRUE(t.log().contains("Idle Mode"));

    // The player comes near: it wakes and chases.
    target.object->transform().setPosition({0, 0, 12});
    t.seconds(1.5);
    EXPECT_FALSE(r.walker->isIdle);
    EXPECT_GT(r.object->transform().position().z, 2.0f);

    // The player goes far away: it walks back to its post and stands there.
    target.object->transform().setPosition({15, 0, 38});
    // The player is now over 15 m away again. The wait ends as soon as the robot idles, or fails
    // after 1800 frames.
    ASSERT_TRUE(t.until([&] { return r.walker->isIdle; }, 60 * 30));
    // The agent may stop its stopping distance short of the post, here 2 m, and 0.5 m of tolerance
    // is added.
    const float reach = r.agent->stoppingDistance + 0.5f;
    EXPECT_LE(flatDistance(r.object->transform().position(), Vec3(0)), reach);
    t.seconds(2.0);
    EXPECT_TRUE(r.walker->isIdle);
    EXPECT_LE(flatDistance(r.object->transform().position(), Vec3(0)), reach);
}

TEST_F(Robots, StrikesDealTheirDamageByRangeAndRoll) {
    struct Case {
        EnemyType type;
        bool inReach;
        float hitAccuracy;
        int hits;
    };
    // In reach a melee robot lands one sure hit and rolls its accuracy for another, hence 1 or 2;
    // out of reach only the roll is left, hence 0 or 1. A short-gun robot hits once in reach and
    // not at all beyond it, even with an accuracy of 1.
    const Case cases[] = {
        {EnemyType::MeleeRobot, true, 0.0f, 1},    {EnemyType::MeleeRobot, true, 1.0f, 2},
        {EnemyType::MeleeRobot, false, 1.0f, 1},   {EnemyType::MeleeRobot, false, 0.0f, 0},
        {EnemyType::ShortGunRobot, true, 1.0f, 1}, {EnemyType::ShortGunRobot, false, 1.0f, 0},
    };
    bake();
    target = player({0, 0, 1.5f});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + std::to_string(c.inReach) + " " +
                     std::to_string(c.hitAccuracy));
        Robot r = robot({0, 0, 0}, EnemyBehaviour::Search, c.type);
        r.walker->enemy.HitAccuracy = c.hitAccuracy;
        r.walker->enemy.playerDamage = 4.0f;
        // The stopping distance doubles as the strike's reach: with the player at 1.5 m, 2 m is in
        // and 1 m is out.
        r.agent->stoppingDistance = c.inReach ? 2.0f : 1.0f;
        r.agent->speed = 0.0f;
        t.frame();
        const int before = target.health->hits;
        if (c.type == EnemyType::MeleeRobot)
            t.world.sendMessage(*r.object, "EndAttackMeleeRobot");
        else
            t.world.sendMessage(*r.object, "EndAttakShortGunRobot");
        EXPECT_EQ(target.health->hits - before, c.hits);
        t.world.destroy(*r.object);
    }
}

TEST_F(Robots, AMeleeStrikeOutOfReachLandsWithItsAccuracyFromTheSeed) {
    bake();
    target = player({0, 0, 6});
    auto landed = [&](uint64_t seed) {
        // Seeded before the robot is made, so draws from its first frame repeat as well.
        t.world.random().setSeed(seed);
        Robot r = robot({0, 0, 0}, EnemyBehaviour::Search);
        r.walker->enemy.HitAccuracy = 0.5f;
        r.agent->speed = 0.0f;
        t.frame();
        const int before = target.health->hits;
        // Each call is one roll at 0.5, so about 200 of the 400 land; the bounds of 160 and 240
        // are four standard deviations off.
        for (int i = 0; i < 400; ++i) r.walker->EndAttackMeleeRobot();
        t.world.destroy(*r.object);
        return target.health->hits - before;
    };
    const int first = landed(3);
    EXPECT_GT(first, 160);
    EXPECT_LT(first, 240);
    EXPECT_EQ(landed(3), first);
    // Both runs hurt the same player for 4 a hit. With 200 landed in each, 100 - 4 * 2 * 200 gives
    // -1500, so health here is not held at zero.
    EXPECT_FLOAT_EQ(target.health->health, 100.0f - 4.0f * 2 * static_cast<float>(first));
}

TEST_F(Robots, TheMeleeHitSoundPlaysAtARolledVolume) {
    bake();
    target = player({0, 0, 1.5f});
    Robot r = robot({0, 0, 0}, EnemyBehaviour::Search);
    r.agent->speed = 0.0f;
    t.frame();
    r.walker->PlayMeeleAttackSoundEffect();
    r.walker->EndAttackMeleeRobot();
    auto& audio = t.world.service<Audio>();
    ASSERT_EQ(audio.playCount("hit"), 2);
    for (const auto& p : audio.plays()) {
        EXPECT_GE(p.volume, 0.7f);
        EXPECT_LE(p.volume, 0.9f);
    }
}

TEST_F(Robots, NothingMovesWhileTheAgentIsOffAndAnAnimationSwitchesItBackOn) {
    bake();
    target = player({0, 0, 8});
    Robot r = robot({0, 0, 0}, EnemyBehaviour::Search);
    // At 8 m the robot has to chase, so standing still below comes from the switched-off agent.
    r.walker->enemy.AttackDistance = 2.0f;
    t.frame();
    r.agent->setEnabled(false);
    t.seconds(1.0);
    EXPECT_LT(flatDistance(r.object->transform().position(), Vec3(0)), 0.05f);
    r.walker->CheckNavMeshStatus();
    EXPECT_TRUE(r.agent->enabled());
    t.seconds(1.0);
    EXPECT_GT(r.object->transform().position().z, 1.0f);
}

}  // namespace
}  // namespace opponents::testing
