// The soldier AI's gun and its bullets: the fire rate and bursts, the spread drawn from the world's
// seed, bullets that fly in steps, pass through their shooter, hit what is in the way, and end at
// their range; and the whole fight of one soldier against a stand-in player.
#include "AIScene.h"
#include "platform/core/MathUtil.h"

namespace platform::testing {
namespace {

// Two kinds of test share the scene's world. The Gun cases either let a soldier's own components
// decide when to shoot and read shotsFired(), or call fireAt() directly and look at the bullet it
// returns. The Bullet cases spawn bullets from the registered template with no gun involved, then
// follow them frame by frame. Where a soldier takes part, bake() runs before it is created.
// Expected counts and distances follow from simulated time, at 60 frames a second.
class Gun : public AIScene {};

TEST_F(Gun, FiresAtItsRateInBurstsWhileItSeesAndAimsAtItsTarget) {
    bake();
    Soldier s = soldier({0, 0, 0});
    s.agent->speed = 0.0f;  // it stays where it stands, whatever it sees
    s.gun->shotsPerSecond = 5.0f;
    s.gun->burstLength = 5;
    s.gun->burstPause = 1.0f;
    Player p = player({0, 0, 8});
    // At 1e9 neighbouring floats are 64 apart, so a hit of 16 rounds away and leaves this value as
    // it was; only the hits counter would show it.
    p.health->health = 1e9f;
    ASSERT_TRUE(t.until([&] { return s.gun->shotsFired() > 0; }, 120));
    int first = s.gun->shotsFired();
    // The rest of a burst of five, 0.2 s apart; then a pause of a second before the next burst.
    t.seconds(1.9);
    EXPECT_EQ(s.gun->shotsFired() - first, 4);
    // Four gaps of 0.2 s end the burst at 0.8 s. The next shot falls between 1.9 s and 2.1 s, so
    // the pause comes on top of a normal shot interval: 0.8 + 0.2 + 1.0 = 2.0 s.
    t.seconds(0.2);
    EXPECT_EQ(s.gun->shotsFired() - first, 5);
    // Out of sight it stops firing.
    box("Wall", {0, 1.5f, 4}, {6, 3, 0.5f});
    t.seconds(0.5);
    int later = s.gun->shotsFired();
    // Longer than the gap between two bursts, so an unchanged count cannot be just the pause.
    t.seconds(2.0);
    EXPECT_EQ(s.gun->shotsFired(), later);
}

TEST_F(Gun, SpreadComesFromTheWorldsSeed) {
    auto directions = [](uint64_t seed) {
        TestWorld w(seed);
        // SetUp registered the template in the fixture's world only; this world is a new one and
        // needs its own, or fireAt() would return null and the loop below would dereference it.
        w.world.registerTemplate(kBullet, [](World& world) -> GameObject& {
            GameObject& o = world.createObject(kBullet);
            o.addComponent<AIBullet>();
            return o;
        });
        AIGun& gun = w.object("Gun").addComponent<AIGun>();
        gun.bulletTemplate = kBullet;
        gun.spreadDegrees = 5.0f;
        std::vector<Vec3> out;
        for (int i = 0; i < 5; ++i) out.push_back(gun.fireAt({0, 1.4f, 20})->transform().forward());
        return out;
    };
    std::vector<Vec3> a = directions(7), b = directions(7), c = directions(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    for (Vec3 d : a) {
        // The limit is 7.1 degrees, just above 5 times the square root of two (7.07). The clamp
        // keeps acos from returning NaN when rounding pushes z past 1.
        EXPECT_LE(glm::degrees(std::acos(glm::clamp(d.z, -1.0f, 1.0f))), 5.0f * 1.42f);
        EXPECT_NE(d, Vec3(0, 0, 1));
    }
}

TEST_F(Gun, AMissingBulletTemplateIsToldOnce) {
    AIGun& gun = t.object("Gun").addComponent<AIGun>();
    gun.bulletTemplate = "NoSuchBullet";
    EXPECT_EQ(gun.fireAt({0, 0, 10}), nullptr);
    EXPECT_EQ(gun.fireAt({0, 0, 10}), nullptr);
    EXPECT_EQ(t.log().count(Log::Level::Error), 1);
    EXPECT_TRUE(t.log().contains("register it"));
}

class Bullet : public AIScene {
public:
    AIBullet& shoot(Vec3 from, Vec3 dir, GameObject* owner = nullptr) {
        GameObject* o = t.world.instantiate(kBullet, from, math::lookRotation(dir));
        AIBullet& b = *o->getComponent<AIBullet>();
        b.owner = owner;
        return b;
    }
};

TEST_F(Bullet, FliesInStepsAndSendsItsDamageUpFromWhatItHits) {
    Player p = player({0, 0, 10});
    AIBullet& b = shoot({0, 1.4f, 0}, {0, 0, 1});
    b.speed = 30.0f;
    Ref<AIBullet> alive = &b;
    t.frames(5);
    ASSERT_TRUE(alive);
    EXPECT_NEAR(b.travelled(), 2.5f, 1e-3f);
    EXPECT_EQ(p.health->hits, 0);
    t.seconds(0.5);
    EXPECT_FALSE(alive);
    EXPECT_EQ(p.health->hits, 1);
    EXPECT_FLOAT_EQ(p.health->health, 100.0f - 16.0f);
}

TEST_F(Bullet, PassesThroughItsShooterAndEndsAtItsRange) {
    GameObject& shooter = box("Shooter", {0, 1.4f, 0.5f}, {1, 1, 1});
    // The box spans z 0 to 1, so the bullet starts on its face and has to cross it. The speed is
    // left at its default, which must cover less than 5 m in 4 frames and at least 5 m in 6, so
    // from 50 to below 75 m/s.
    AIBullet& b = shoot({0, 1.4f, 0}, {0, 0, 1}, &shooter);
    b.maxDistance = 5.0f;
    Ref<AIBullet> alive = &b;
    t.frames(4);
    ASSERT_TRUE(alive);
    EXPECT_FALSE(b.hasHit());
    t.frames(2);
    EXPECT_FALSE(alive);
}

TEST_F(Bullet, AHitReportOnTheBulletDeliversInsteadOfTheDefault) {
    struct Report : AIHitReport {
        std::string* sink = nullptr;
        void reportHit(const RaycastHit& hit) override { *sink = hit.gameObject()->name(); }
    };
    Player p = player({0, 0, 6});
    std::string seen;
    Ref<GameObject> bullet;
    t.build([&] {
        GameObject& b = t.object("ReportingBullet");
        b.transform().setPosition({0, 1.4f, 0});
        b.addComponent<Report>().sink = &seen;
        b.addComponent<AIBullet>();
        bullet = &b;
    });
    t.seconds(0.5);
    EXPECT_FALSE(bullet);
    EXPECT_EQ(seen, "Player");
    EXPECT_EQ(p.health->hits, 0) << "the report decides what the hit does";
}

// ---- the whole fight ------------------------------------------------------------------------------

TEST_F(Gun, ASoldierFindsApproachesAndShootsThePlayer) {
    box("Crate", {6, 1, 0}, {2, 2, 2});
    bake();
    Soldier s = soldier({-2, 0, -16});
    s.controller->fightDistance = 12.0f;
    Player p = player({2, 0, 14});
    Vec3 start = s.object->transform().position();
    ASSERT_TRUE(t.until([&] { return s.controller->state() == AIState::Fight; }, 60 * 20));
    EXPECT_EQ(s.finder->target(), p.target);
    Vec3 now = s.object->transform().position();
    EXPECT_GT(glm::distance(start, now), 10.0f) << "it walked up to fight";
    EXPECT_LE(flatDistance(now, p.object->transform().position()), 12.0f);
    float before = p.health->health;
    t.seconds(5.0);
    // One hit takes 16, so a loss of more than 30 needs at least two hits.
    EXPECT_LT(p.health->health, before - 30.0f) << "it keeps shooting from where it stands";
    EXPECT_GT(s.gun->shotsFired(), 10);
}

}  // namespace
}  // namespace platform::testing
