// The floating combat text overlay: styles, following the target, expiry.
#include <gtest/gtest.h>

#include "platform/effects/FloatingCombatText.h"
#include "platform/testing/TestWorld.h"

using namespace platform;

// Shows numbers over an enemy through the world's overlay service and steps time to see them
// follow, rise and expire. Live texts sit in entries(), oldest first, while shown() and
// shownCount() still cover those that have expired. The second test destroys the target and
// expects the text to stay at its last place.
TEST(FloatingCombatText, ShowsHitAndCriticalHitNumbersThatExpire) {
    platform::testing::TestWorld t;
    auto& overlay = t.world.service<FloatingCombatText>();
    overlay.lifetime = 1.0f;
    GameObject& enemy = t.object("Enemy");
    enemy.transform().setPosition({4, 0, 0});

    overlay.show(enemy, 17, CombatTextStyle::Hit);
    t.seconds(0.5);
    overlay.show(enemy, 20, CombatTextStyle::CriticalHit);
    ASSERT_EQ(overlay.entries().size(), 2u);
    EXPECT_EQ(overlay.entries()[0].text, "17");
    EXPECT_EQ(overlay.entries()[1].style, CombatTextStyle::CriticalHit);

    // It follows the enemy and rises.
    enemy.transform().setPosition({6, 0, 0});
    Vec3 p = overlay.positionOf(overlay.entries()[0]);
    EXPECT_FLOAT_EQ(p.x, 6.0f);
    // The first text is 0.5 s old here, so it has risen by half of riseSpeed above the offset.
    EXPECT_NEAR(p.y, overlay.offset.y + overlay.riseSpeed * 0.5f, 1e-4f);

    t.seconds(0.5);  // the first has lived its second
    ASSERT_EQ(overlay.entries().size(), 1u);
    EXPECT_EQ(overlay.entries()[0].text, "20");
    // The second text was shown half a second after the first, so it expires at 1.5 s.
    t.seconds(0.5);
    EXPECT_TRUE(overlay.entries().empty());
    EXPECT_EQ(overlay.shownCount(), 2u);
    EXPECT_EQ(overlay.shown().back().style, CombatTextStyle::CriticalHit);
}

TEST(FloatingCombatText, StaysWhereItWasWhenTheTargetIsGone) {
    platform::testing::TestWorld t;
    auto& overlay = t.world.service<FloatingCombatText>();
    GameObject& enemy = t.object("Enemy");
    enemy.transform().setPosition({1, 0, 0});
    overlay.show(enemy, "13");
    // This text has a fixed point and no target, so the destruction must not move it.
    overlay.show(Vec3(0, 5, 0), 20, CombatTextStyle::CriticalHit);
    t.world.destroy(enemy);
    t.frame();
    ASSERT_EQ(overlay.entries().size(), 2u);
    EXPECT_FLOAT_EQ(overlay.positionOf(overlay.entries()[0]).x, 1.0f);
    EXPECT_FLOAT_EQ(overlay.positionOf(overlay.entries()[1]).x, 0.0f);
}
