// The walker's action triggers: the reload on the title menu's route, and a fire-on-enemy trigger.
#include <gtest/gtest.h>

#include "levelplay/PlayerActionTriggerScript.h"
#include "menuscene/MMEnemyHandlerScript.h"
#include "menuscene/MMPlayerWeaponHandler.h"
#include "menuscene/WalkThroughFixture.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/testing/TestWorld.h"
#include "player/Headbobber.h"
#include "words/Tags.h"

namespace {

using levelplay::PlayerActionTriggerScript;
using menuscene::MMPlayerWeaponHandler;
using platform::GameObject;
using platform::Vec3;
using walktesting::WalkThrough;

// The wait polls used(), the flag the trigger raises when it reacts, so the clip and agent checks
// come right after the reaction and not once the reload is over.
TEST_F(WalkThrough, TheRoutesReloadPlaysAsTheWalkerPassesAndAgainOnTheNextLap) {
    auto& reload = *setObject("Route/Stop2").getComponent<PlayerActionTriggerScript>();
    ASSERT_TRUE(reload.isRealoadWeapon && reload.isPDR);
    ASSERT_TRUE(within(30, [&] { return reload.used(); }));
    EXPECT_EQ(weapons().pdrAnimation->currentClip(), "PDRreload");
    EXPECT_FALSE(agent().isStopped()) << "reloading on the move";
    EXPECT_TRUE(reload.gameObject().activeSelf());
    // 20 s later it reacts again, ready for the walker's next pass.
    t.seconds(PlayerActionTriggerScript::kReactAgainAfter + 0.1);
    // used() dropping back to false is what readies the trigger for another lap. The extra tenth
    // of a second in the wait puts this check past the delay and not on its edge.
    EXPECT_FALSE(reload.used());
}

// A walker body, a trigger in front of it and a posed enemy, on an empty floor.
struct FireOnEnemy : ::testing::Test {
    platform::testing::TestWorld t;
    GameObject* walker = nullptr;
    PlayerActionTriggerScript* trigger = nullptr;
    MMPlayerWeaponHandler* weapons = nullptr;
    platform::Animator* enemy = nullptr;
    platform::NavMeshAgent* agent = nullptr;
    player::Headbobber* bob = nullptr;
    GameObject* muzzle = nullptr;
    GameObject* reward = nullptr;

    void SetUp() override {
        t.build([&] {
            walker = &t.object("Walker");
            walker->setTag(words::kPlayerTag);
            // Five units before the trigger: the sphere of radius 0.4 reaches z -4.6, while the
            // box below, 2 deep around z 0, begins at z -1. The walker is clear of it until
            // walkIn.
            walker->transform().setPosition(Vec3(0, 1, -5));
            // Kinematic, so gravity and contacts do not move the body and the tests can place it
            // by hand.
            walker->addComponent<platform::Rigidbody>().setKinematic(true);
            walker->addComponent<platform::SphereCollider>().setRadius(0.4f);
            agent = &walker->addComponent<platform::NavMeshAgent>();
            bob = &t.object("Head", walker).addComponent<player::Headbobber>();
            muzzle = &t.object("PlayerMuzzle", walker);
            muzzle->setActive(false);
            weapons = &walker->addComponent<MMPlayerWeaponHandler>();
            GameObject& pdr = t.object("PDR", walker);
            auto& clips = pdr.addComponent<platform::Animation>();
            // Far shorter than the two to three seconds of firing, so the clip has to loop to fill
            // them.
            clips.addClip({"PDRfire", 0.1f});
            clips.addClip({"PDRreload", 1.0f});
            weapons->pdrAnimation = clips;

            GameObject& posed = t.object("Enemy");
            posed.transform().setPosition(Vec3(0, 0, 8));
            platform::AnimatorController c;
            c.parameters = {{"isFire", platform::AnimatorParameterType::Bool},
                            {"isDie", platform::AnimatorParameterType::Trigger}};
            c.states = {{"Idle", 1.0f, true}, {"Die", 1.0f}};
            // Death is the one transition here. isFire drives no state change, so the tests read
            // it straight back as the sign that the trigger has reacted.
            c.transitions = {{"", "Die", {{"isDie"}}}};
            enemy = &posed.addComponent<platform::Animator>();
            enemy->setController(std::move(c));
            auto& handler = posed.addComponent<menuscene::MMEnemyHandlerScript>();
            handler.enemyMuzzle = &t.object("EnemyMuzzle", &posed);

            GameObject& volume = t.object("Trigger");
            volume.transform().setPosition(Vec3(0, 1, 0));
            auto& box = volume.addComponent<platform::BoxCollider>();
            box.setSize(Vec3(4, 2, 2));
            box.setTrigger(true);
            trigger = &volume.addComponent<PlayerActionTriggerScript>();
            trigger->player = walker;
            trigger->playerMuzzle = muzzle;
            trigger->agent = agent;
            trigger->mmPlayerWeaponHandler = weapons;
            // With this set the agent is expected to stop and the Headbobber to be disabled on
            // entry, and both to be restored when the enemy falls.
            trigger->isPlayerStoped = true;
            trigger->playerHeadbobber = bob;
            trigger->isFireOnEnemy = true;
            trigger->enemyAnimator = enemy;
            trigger->isPDR = true;
            reward = &t.object("ShownOnDeath");
            // Starts hidden, so finding it active after the fall shows that the objects listed for
            // the enemy's death were switched on.
            reward->setActive(false);
            trigger->objectEnableOnEnemyDie = {reward};
        });
    }
    // Jumps to the centre of the box, then runs two frames so that the overlap is noticed before
    // the caller checks anything.
    void walkIn() {
        walker->transform().setPosition(Vec3(0, 1, 0));
        t.frames(2);
    }
    // The body has to leave the box before the next walkIn, or that call would find it already
    // inside and make no new entry.
    void walkOut() {
        walker->transform().setPosition(Vec3(0, 1, -5));
        t.frames(2);
    }
};

TEST_F(FireOnEnemy, TheWalkerStandsAndFiresUntilTheEnemyFallsTwoOrThreeSecondsLater) {
    walkIn();
    ASSERT_TRUE(trigger->used());
    EXPECT_TRUE(agent->isStopped());
    EXPECT_FALSE(bob->enabled());
    EXPECT_TRUE(enemy->getBool("isFire"));
    EXPECT_EQ(weapons->pdrAnimation->state("PDRfire")->wrapMode, platform::WrapMode::Loop);

    ASSERT_TRUE(t.until([&] { return enemy->isInState("Die"); }, 4 * 60));
    // The clock counts from the start of the world, not from the entry, so the two frames of
    // walkIn are included. The bound of 3.2 leaves room for them above three seconds.
    const double fellAt = t.time().time();
    EXPECT_TRUE(fellAt >= 2.0 && fellAt < 3.2) << fellAt;
    EXPECT_FALSE(agent->isStopped());
    EXPECT_TRUE(bob->enabled());
    EXPECT_EQ(weapons->pdrAnimation->state("PDRfire")->wrapMode, platform::WrapMode::Once);
    EXPECT_TRUE(reward->activeSelf());
    EXPECT_FALSE(muzzle->activeSelf());
}

TEST_F(FireOnEnemy, ItReactsAgainOnlyTwentySecondsAfterTheFirstTime) {
    walkIn();
    t.seconds(4.0);
    walkOut();
    // The first reaction left its mark on this flag. Clearing it by hand means that a later true
    // can come only from a new reaction.
    enemy->setBool("isFire", false);
    walkIn();
    EXPECT_FALSE(enemy->getBool("isFire")) << "too soon";
    walkOut();
    // Four seconds are already spent, so this brings the total since the first reaction to just
    // over the full delay. It also shows that the refused entry did not restart the wait: counted
    // from there, about 16 seconds would have passed.
    t.seconds(PlayerActionTriggerScript::kReactAgainAfter - 4.0);
    walkIn();
    EXPECT_TRUE(enemy->getBool("isFire"));
    EXPECT_TRUE(agent->isStopped());
}

}  // namespace
