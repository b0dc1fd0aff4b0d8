// Droids in the first map's robot invasion: their death, their wreck and their fire on the player.
#include <set>

#include "../levelplay/LevelFixture.h"
#include "opponents/DroidDestroyer.h"
#include "opponents/DroidHealth.h"
#include "opponents/ScifiBulletDamageHanderScript.h"
#include "platform/ai/DroidWeapon.h"
#include "platform/core/MathUtil.h"
#include "platform/effects/MeshShatter.h"
#include "scenes/DroidTemplates.h"

namespace opponents::testing {

using platform::GameObject;
using platform::Vec3;

// Kills droids with direct damage and lets droid fire reach the player, in a level started through
// the level fixture. Each test starts its level first, because the droid helper measures its place
// from that level's player. Counts are compared with readings taken just before the hit, so what
// earlier cases left behind does not matter. A dead droid is gone a frame after the deadly hit,
// and from then on its wreck or the shatter service is asked instead.
class DroidLevel : public levelplay::testing::LevelFixture {
public:
    // A droid `ahead` metres in front of the player, turned toward it, awake.
    GameObject& droid(const char* name, float ahead) {
        const platform::Transform& p = L.player->transform();
        const Vec3 at = p.position() + p.forward() * ahead;
        GameObject* d = t.world.instantiate(name, at, platform::math::lookRotation(-p.forward()));
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // Sums the plays over the whole list, so a test need not know which of the lines a death
    // picked.
    int surprises() {
        int n = 0;
        for (const auto& clip : director->surpriseVO) n += played(clip.name);
        return n;
    }
    player::playercontroller& pc() { return *L.player->getComponent<player::playercontroller>(); }
};

TEST_F(DroidLevel, EveryDeathCountsOneKillWithTheSurpriseLineAndShattersOrLeavesAWreck) {
    struct Case {
        const char* droid;
        size_t wrecks;
        size_t shatters;
    };
    const Case cases[] = {{scenes::kWheelerDroid, 1, 0}, {scenes::kHoverDroid, 0, 1}, {scenes::kStaticDroid, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.droid);
        play(2, 3);
        GameObject& d = droid(c.droid, 8.0f);
        t.seconds(1.0);
        const int kills = gm().totalKilledEnemies, onField = flow().aliveEnemies, lines = surprises();
        const size_t shattered = t.world.service<platform::MeshShatter>().requestCount();
        auto& health = *d.getComponent<DroidHealth>();
        // The plain reference d dangles once the droid is destroyed, while this one can still be
        // asked and then turns false.
        const platform::Ref<GameObject> alive(&d);
        // A hit of 30 must leave the droid alive, so the kill below belongs to the second hit
        // alone.
        health.OnDamage(DamageInfo(DamageType::Bullet, 30.0f));
        EXPECT_EQ(gm().totalKilledEnemies, kills);
        health.OnDamage(DamageInfo(DamageType::Bullet, 1000.0f));
        EXPECT_EQ(gm().totalKilledEnemies, kills + 1);
        EXPECT_EQ(flow().aliveEnemies, onField - 1);  // the counter was refreshed once
        EXPECT_EQ(L.counter->text, std::to_string(kills + 1) + "/" + std::to_string(gm().totalInLevelEnemy));
        EXPECT_EQ(surprises(), lines + 1);
        t.frame();
        EXPECT_FALSE(alive);
        const std::string wreckPrefix = std::string(c.droid) + "Wreck";
        EXPECT_EQ(copies(wreckPrefix).size(), c.wrecks);
        EXPECT_EQ(t.world.service<platform::MeshShatter>().requestCount() - shattered, c.shatters);
    }
}

TEST_F(DroidLevel, TheWreckTakesTheDroidsPlaceBurnsOutAndGoes) {
    play(2, 3);
    GameObject& d = droid(scenes::kWheelerDroid, 8.0f);
    t.seconds(1.0);
    // Copied before the deadly hit, since the droid is gone when the wreck's place is compared.
    const Vec3 where = d.transform().position();
    d.getComponent<DroidHealth>()->OnDamage(DamageInfo(DamageType::Bullet, 1000.0f));
    t.frames(2);
    ASSERT_EQ(copies(scenes::kWheelerDroidWreck).size(), 1u);
    GameObject& wreck = *copies(scenes::kWheelerDroidWreck)[0];
    EXPECT_TRUE(wreck.activeSelf());
    EXPECT_LT(glm::distance(wreck.transform().position(), where), 1e-3f);
    auto& burning = *wreck.getComponent<DroidDestroyer>();
    EXPECT_TRUE(burning.effect->activeSelf());
    EXPECT_GT(burning.burning()._BurnLevel, 0.0f);
    GameObject& turret = wreck.transform().find("Turret")->gameObject();
    // One over the speed is the length of the burn, with 0.2 s to spare: a speed of 0.5 would give
    // 2.2 s.
    t.seconds(1.0 / burning.destructionSpeed + 0.2);
    EXPECT_FALSE(turret.activeSelf());
    EXPECT_TRUE(burning.burnEffects[0]->activeSelf());
    EXPECT_EQ(wreck.transform().find("Body")->gameObject().getComponent<platform::Collider>(), nullptr);
    t.seconds(4.0);
    EXPECT_FALSE(copies(scenes::kWheelerDroidWreck).empty());
    // The wreck is still there after 4.0 s and gone after 5.5 s, which brackets its removal. It is
    // looked up by name again because the earlier reference may no longer be valid.
    t.seconds(1.5);
    EXPECT_TRUE(copies(scenes::kWheelerDroidWreck).empty());
}

TEST_F(DroidLevel, GatlingHitsDealZeroOrOneAndLaserExplosionsTenThroughPlayerDamageScifi) {
    play(2, 3);
    GameObject& route = *gm().playerDamageScifi;
    ASSERT_TRUE(route.activeInHierarchy());
    std::set<float> losses;
    // A hundred hits make it all but certain that both outcomes turn up. No frame runs between the
    // two readings, so only the message can change the hitpoints.
    for (int i = 0; i < 100; ++i) {
        const float before = pc().hitpoints;
        t.world.sendMessageUpwards(route, kGatlingHitMessage);
        losses.insert(before - pc().hitpoints);
    }
    EXPECT_EQ(losses, (std::set<float>{0.0f, 1.0f}));
    const float before = pc().hitpoints;
    t.world.sendMessageUpwards(route, kLaserHitMessage);
    EXPECT_FLOAT_EQ(before - pc().hitpoints, 10.0f);
}

TEST_F(DroidLevel, ADroidsOwnFireReachesThePlayer) {
    struct Case {
        const char* droid;
        float ahead;
    };
    for (const Case& c : {Case{scenes::kWheelerDroid, 2.5f}, Case{scenes::kStaticDroid, 8.0f}}) {
        SCOPED_TRACE(c.droid);
        play(2, 3);
        GameObject& d = droid(c.droid, c.ahead);
        pc().regen = 0.0f;  // the player's own healing would hide the gatling's small hits
        const float before = pc().hitpoints;
        t.seconds(6.0);
        // Tells a droid that never fired from one whose shots missed.
        EXPECT_GT(d.getComponent<platform::DroidWeapon>()->shotsFired(), 0);
        EXPECT_LT(pc().hitpoints, before);
    }
}

}  // namespace opponents::testing
