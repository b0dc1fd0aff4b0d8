// The droid AI's health: death once, regeneration after a quiet spell, the damage value shown.
#include <gtest/gtest.h>

#include "platform/ai/DroidBaseHealth.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {

namespace {
class CountingHealth : public DroidBaseHealth {
public:
    int deaths = 0;

private:
    void onDeath() override {
        ++deaths;
        applyDamage(50.0f);  // a hit that lands while it dies changes nothing
    }
};
}  // namespace

TEST(DroidBaseHealth, DiesOnceAndRegrowsOnlyAfterAQuietSpell) {
    TestWorld t;
    auto& health = t.object("Droid").addComponent<CountingHealth>();
    health.regenerationRate = 10.0f;
    health.regenerationDelay = 1.0f;
    health.applyDamage(40.0f);
    t.seconds(0.5);
    EXPECT_FLOAT_EQ(health.health, 60.0f);
    EXPECT_NEAR(health.damageValue(), 0.4f, 1e-4f);  // shown at 10 per second: there already
    t.seconds(1.0);
    EXPECT_GT(health.health, 60.0f);
    EXPECT_LT(health.health, 70.0f);
    t.seconds(10.0);
    EXPECT_FLOAT_EQ(health.health, health.maxHealth);

    health.applyDamage(150.0f);
    health.applyDamage(10.0f);
    EXPECT_TRUE(health.isDead());
    EXPECT_EQ(health.deaths, 1);
    t.seconds(5.0);
    EXPECT_FLOAT_EQ(health.health, 0.0f);  // the dead do not regrow
}

}  // namespace platform::testing
