// Soldiers of the first map against the real player: their shots hurt it, and a dead soldier is a
// body and no longer an enemy.
#include "SoldierFixture.h"

#include "platform/ai/AITarget.h"
#include "platform/physics/Physics.h"

namespace opponents::testing {
namespace {

class SoldierOnTheLevel : public SoldierFixture {
public:
    // A rifle soldier on open ground `distance` m in front of the player, facing it.
    Soldier facingThePlayer(float distance) {
        const Vec3 at = L.player->transform().position();
        const Vec3 ahead = L.player->transform().forward();
        Soldier s = spawn(scenes::kRifleSoldier, at + glm::normalize(Vec3(ahead.x, 0.0f, ahead.z)) * distance);
        return s;
    }
};

TEST_F(SoldierOnTheLevel, ASoldierInTheOpenAtTenMetresBringsThePlayerToTheFailurePath) {
    play(0, 0);
    t.seconds(4.5);  // past the countdown
    facingThePlayer(10.0f);
    Ref<player::playercontroller> pc = L.player->getComponent<player::playercontroller>();
    ASSERT_FLOAT_EQ(pc->hitpoints, pc->maxhitpoints);
    EXPECT_TRUE(t.until([&] { return !pc || pc->hitpoints < pc->maxhitpoints; }, 60 * 10))
        << "the soldier's bullets never reached the player's body";
    EXPECT_TRUE(t.until([&] { return screenOpen(levelplay::UIManagerScript::kMissionFailedScreen); }, 60 * 90))
        << "the player still stands with " << (pc ? pc->hitpoints : 0.0f) << " hit points";
}

TEST_F(SoldierOnTheLevel, TheSoldiersAimAtThePlayersBodyNotItsFeet) {
    play(0, 0);
    auto* target = L.player->getComponent<platform::AITarget>();
    ASSERT_NE(target, nullptr);
    const float feet = L.player->transform().position().y;
    EXPECT_GT(target->aimPosition().y - feet, 1.0f);
    EXPECT_LT(target->aimPosition().y - feet, 1.75f);
}

TEST_F(SoldierOnTheLevel, ADeadSoldierTakesNoMoreHitsLeavesTheEnemiesAndItsBodyGoes) {
    play(0, 3);
    Soldier s = facingThePlayer(30.0f);
    s.health->shields = 0.0f;
    shoot(s.torso, 200.0f);
    ASSERT_TRUE(s.health->killCounted());
    const float afterDeath = s.health->health;
    for (int i = 0; i < 3; ++i) {
        shoot(s.torso, 30.0f);
        hitBox(s.head, 30.0f);
        t.frame();
    }
    EXPECT_FLOAT_EQ(s.health->health, afterDeath) << "the body went on taking hits";
    EXPECT_NE(s.root->tag(), std::string(words::kEnemyTag));
    bool listed = false;
    t.world.forEachObject([&](GameObject& o) { listed |= !o.isDestroyPending() && o.tag() == words::kEnemyTag && &o == s.root.get(); });
    EXPECT_FALSE(listed);
    for (auto* target : t.world.service<platform::AITargets>().all()) EXPECT_NE(&target->gameObject(), s.root.get());
    t.seconds(8.0);
    EXPECT_FALSE(s.body) << "the body stays after its removal time";
}

}  // namespace
}  // namespace opponents::testing
