// The player's shots reach a soldier through its hit boxes: the shooter is recorded on the soldier,
// and a soldier on the player's side is known as a friend.
#include <gtest/gtest.h>

#include "opponents/EnemyWrapperScript.h"
#include "opponents/HealthScript.h"
#include "opponents/HitBox.h"
#include "platform/testing/TestWorld.h"
#include "player/raycastfire.h"

using namespace platform;

TEST(ShotRoutes, MarkTheShooterOnTheSoldierAndKnowFriendsByTheirWrapper) {
    platform::testing::TestWorld t;
    GameObject& soldier = t.object("Soldier");
    auto& health = soldier.addComponent<opponents::HealthScript>();
    auto& wrapper = soldier.addComponent<opponents::EnemyWrapperScript>();
    GameObject& chest = t.object("Chest", &soldier);
    chest.setTag("HitBox");
    chest.addComponent<opponents::HitBox>().myScript = health;
    GameObject& loose = t.object("LooseBox");
    loose.addComponent<opponents::HitBox>();

    auto& routes = player::raycastfire::routes;
    ASSERT_TRUE(routes.markSoldierHitBy && routes.isFriendHitBox);
    routes.markSoldierHitBy(chest, 3);
    EXPECT_EQ(health.hitBy, 3);
    routes.markSoldierHitBy(loose, 5);  // a hit box without a soldier is skipped
    EXPECT_FALSE(routes.isFriendHitBox(chest));
    wrapper.isfriend = true;
    EXPECT_TRUE(routes.isFriendHitBox(chest));
    EXPECT_FALSE(routes.isFriendHitBox(loose));
}
