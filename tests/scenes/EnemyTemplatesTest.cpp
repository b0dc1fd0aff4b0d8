// The enemy templates: what each is made of, and whole fights of a template soldier and a template
// robot against a stand-in player on a small baked map.
#include <gtest/gtest.h>

#include "../platform/ai/AIScene.h"
#include "opponents/EnemyMovement.h"
#include "opponents/EnemyWrapperScript.h"
#include "opponents/HealthScript.h"
#include "opponents/HitBox.h"
#include "platform/core/ShapeRenderer.h"
#include "scenes/EnemyTemplates.h"
#include "scenes/SceneCatalog.h"
#include "words/Layers.h"

namespace scenes {
namespace {

using namespace platform;
using platform::testing::AIScene;

// Builds enemies from the registered templates and checks them first at rest, then in fights on a
// baked floor. The fight tests keep one order: place any obstacles, bake, add the player,
// instantiate the enemy, then run frames until something happens or the time is up. The player's
// health object records the damage and the number of hits, which is how an attack is noticed.
class EnemyTemplates : public AIScene {
public:
    void SetUp() override {
        AIScene::SetUp();
        registerAll(t.world);
    }
};

TEST_F(EnemyTemplates, EveryEnemyIsShapesWithHitBoxesOnTheEnemyLayerAndAHeadshotHead) {
    for (const char* name : {kRifleSoldier, kBossSoldier, kMeleeRobot, kShotgunRobot}) {
        SCOPED_TRACE(name);
        GameObject* o = t.world.instantiate(name, Vec3(0), Quat(1, 0, 0, 0));
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->name(), std::string(name) + "(Clone)");
        auto boxes = o->getComponentsInChildren<opponents::HitBox>();
        ASSERT_GE(boxes.size(), 2u);
        int heads = 0;
        for (auto* b : boxes) {
            EXPECT_EQ(b->gameObject().layer(), words::kEnemyLayer);
            EXPECT_TRUE(b->gameObject().compareTag("HitBox") || b->gameObject().compareTag("Headshot"));
            // The tag test adds 0 or 1, so the sum below proves that one box, and no more, counts
            // as the head.
            heads += b->gameObject().compareTag("Headshot");
            EXPECT_NE(b->gameObject().getComponent<ShapeRenderer>(), nullptr);
            // Each box points at the health script on the enemy's root, so hits on different
            // pieces drain the same health.
            EXPECT_EQ(b->myScript.get(), o->getComponent<opponents::HealthScript>());
        }
        EXPECT_EQ(heads, 1);
        auto* health = o->getComponent<opponents::HealthScript>();
        auto* wrapper = o->getComponent<opponents::EnemyWrapperScript>();
        ASSERT_NE(health, nullptr);
        ASSERT_NE(wrapper, nullptr);
        EXPECT_TRUE(health->Head);
        EXPECT_TRUE(health->Head->compareTag("Headshot"));
        EXPECT_TRUE(wrapper->HBCanvas && wrapper->hBar && wrapper->Enemy);
        // The two numbers are held in separate components, so a change to a template's health has
        // to be made in both.
        EXPECT_FLOAT_EQ(wrapper->maxAmount, health->health);
        EXPECT_EQ(health->rigidbodies.size(), boxes.size());
        // The next enemy is placed at the same origin, so this one is removed first.
        t.world.destroy(*o);
    }
}

TEST_F(EnemyTemplates, TheEnemyListsNameRegisteredTemplatesWithTheBossesAtFourAndFive) {
    for (const auto& list : {soldierEnemyList(), robotEnemyList()}) {
        ASSERT_EQ(list.size(), 6u);
        for (const auto& name : list) EXPECT_TRUE(t.world.hasTemplate(name)) << name;
    }
    // Indexes count from 0, so the bosses are the last two of the six. The robot list has no such
    // rule here; its names only have to be registered.
    EXPECT_EQ(soldierEnemyList()[4], kBossSoldier);
    EXPECT_EQ(soldierEnemyList()[5], kBossSoldier);
}

TEST_F(EnemyTemplates, ARifleSoldierFindsApproachesAndShootsThePlayer) {
    box("Crate", {-6, 1, 0}, {2, 2, 2});
    box("Wall", {6, 1.5f, 4}, {4, 3, 0.5f});
    // The boxes have to stand before the bake, or the navigation mesh would lead straight through
    // them.
    bake();
    Player p = player({0, 0, 15});
    GameObject* soldier = t.world.instantiate(kRifleSoldier, Vec3(2, 0, -16), Quat(1, 0, 0, 0));
    auto* controller = soldier->getComponent<AIController>();
    const Vec3 start = soldier->transform().position();
    ASSERT_TRUE(t.until([&] { return controller->state() == AIState::Fight; }, 60 * 20));
    // Soldier and player start about 31 apart, so a fight begun after more than 15 of movement
    // shows a real approach, not a shot from the starting place.
    EXPECT_GT(glm::distance(start, soldier->transform().position()), 15.0f);
    const float before = p.health->health;
    t.seconds(6.0);
    EXPECT_LT(p.health->health, before - 20.0f);
    // Rounding removes float error before the remainder is taken. A loss of 24 is three bullets
    // and passes, while 30 would leave 6 and fail.
    EXPECT_EQ(static_cast<int>(std::round(before - p.health->health)) % 8, 0) << "8 a bullet";
}

TEST_F(EnemyTemplates, AMeleeRobotHuntsThePlayerAndItsAttackAnimationStrikes) {
    bake();
    Player p = player({0, 0, 12});
    GameObject* robot = t.world.instantiate(kMeleeRobot, Vec3(0, 0, -10), Quat(1, 0, 0, 0));
    ASSERT_TRUE(t.until([&] { return p.health->hits > 0; }, 60 * 20));
    // The wait ends with the first hit, so this is the distance at the strike, down from 22 at the
    // start.
    EXPECT_LT(glm::distance(robot->transform().position(), p.object->transform().position()), 3.5f);
    t.seconds(4.0);
    EXPECT_LE(p.health->health, 100.0f - 20.0f);
}

TEST_F(EnemyTemplates, AShotgunRobotStrikesFromAfar) {
    bake();
    Player p = player({0, 0, 12});
    GameObject* robot = t.world.instantiate(kShotgunRobot, Vec3(0, 0, -10), Quat(1, 0, 0, 0));
    ASSERT_TRUE(t.until([&] { return p.health->hits > 0; }, 60 * 20));
    // The layout is that of the melee test, but here the first hit has to land while the robot is
    // still more than 6 away.
    EXPECT_GT(glm::distance(robot->transform().position(), p.object->transform().position()), 6.0f);
}

TEST_F(EnemyTemplates, AKilledRobotStopsHuntingAndLeavesTheEnemyLayer) {
    bake();
    Player p = player({0, 0, 12});
    GameObject* robot = t.world.instantiate(kMeleeRobot, Vec3(0, 0, -10), Quat(1, 0, 0, 0));
    t.seconds(1.0);
    GameObject& head = robot->transform().find("Body/Head")->gameObject();
    t.world.sendMessageUpwards(head, "Damage", 1000.0f);
    // No frame has run since the message, so the agent has to be switched off within the damage
    // call itself.
    EXPECT_FALSE(robot->getComponent<NavMeshAgent>()->enabled());
    const Vec3 at = robot->transform().position();
    const int hits = p.health->hits;
    t.seconds(3.0);
    EXPECT_LT(glm::distance(at, robot->transform().position()), 0.05f);
    // An attack already under way when the robot dies must not land afterwards either.
    EXPECT_EQ(p.health->hits, hits);
    EXPECT_EQ(head.layer(), 0);
}

}  // namespace
}  // namespace scenes
