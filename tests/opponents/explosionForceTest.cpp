// The blasts on the first map: what a soldier, a droid and a loose body take from the common blast,
// the graded droid blast by distance, and the blast's own sound and removal.
#include "opponents/Explosion.h"
#include "opponents/explosionForce.h"

#include "SoldierFixture.h"
#include "opponents/DroidHealth.h"
#include "platform/core/MathUtil.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/DroidTemplates.h"
#include "scenes/ExplosionTemplates.h"
#include "words/Layers.h"

namespace opponents::testing {

class Blasts : public SoldierFixture {
public:
    // A soldier that stands still and outlives any blast.
    Soldier standing(Vec3 at) {
        Soldier s = spawn(scenes::kRifleSoldier, at);
        s.ai->setEnabled(false);
        s.health->health = 100000.0f;
        s.health->shields = 0.0f;
        t.frame();
        return s;
    }
    explosionForce& blast(Vec3 at, float radius) {
        GameObject* o = t.world.instantiate(scenes::kGrenadeExplosion, at, platform::Quat(1, 0, 0, 0));
        auto& b = *o->getComponent<explosionForce>();
        b.radius = radius;
        return b;
    }
    platform::Rigidbody& looseBox(Vec3 at) {
        GameObject& o = t.object("Loose");
        o.transform().setPosition(at);
        o.addComponent<platform::BoxCollider>().setSize(Vec3(0.4f));
        auto& body = o.addComponent<platform::Rigidbody>();
        body.setMass(2.0f);
        body.setUseGravity(false);
        return body;
    }
};

// Each hit box in reach passes 150 on with its multiplier and the soldier itself takes 150 more.
TEST_F(Blasts, ASoldierTakesTheBlastOncePerHitBoxInReach) {
    play(0, 0);
    struct Case {
        const char* reach;
        float sideways, radius, loss;
    };
    const Case cases[] = {
        {"the torso alone", 0.6f, 0.4f, 150.0f * 1.0f + 150.0f},
        {"legs, torso and head", 0.0f, 3.0f, (150.0f * 0.75f + 150.0f) + (150.0f + 150.0f) + (150.0f * 2.0f + 150.0f)},
        {"nothing", 6.0f, 5.0f, 0.0f},
    };
    float x = -10.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reach);
        Soldier s = standing({x, 0, 0});
        x += 10.0f;
        const float before = s.health->health;
        blast(s.torso->transform().position() + Vec3(c.sideways, 0, 0), c.radius);
        t.frame();
        EXPECT_FLOAT_EQ(before - s.health->health, c.loss);
    }
}

TEST_F(Blasts, ABlastKillsTheSoldiersInReachPushesLooseBodiesAndGoesAfterItsTime) {
    play(0, 0);
    Soldier near = spawn(scenes::kRifleSoldier, {0, 0, 2});
    Soldier far = spawn(scenes::kRifleSoldier, {0, 0, 12});
    platform::Rigidbody& box = looseBox({2, 0.5f, 0});
    t.frame();
    const int kills = gm().totalKilledEnemies;
    const int surprises = [&] {
        int n = 0;
        for (const auto& clip : director->surpriseVO) n += played(clip.name);
        return n;
    }();
    explosionForce& b = blast({0, 0.5f, 0}, 5.0f);
    const Ref<GameObject> blastObject(&b.gameObject());
    t.frames(3);
    EXPECT_LE(near.health->health, 0.0f);
    EXPECT_GT(far.health->health, 0.0f);
    EXPECT_EQ(gm().totalKilledEnemies, kills + 1);
    EXPECT_GT(box.velocity().x, 0.5f);
    int nowSurprises = 0;
    for (const auto& clip : director->surpriseVO) nowSurprises += played(clip.name);
    EXPECT_EQ(nowSurprises, surprises + 1);
    EXPECT_TRUE(played("explosion1") + played("explosion2") == 1 && played("explosion0") == 0);
    t.seconds(5.1);
    EXPECT_FALSE(blastObject);
}

// A blast authored with one sound has none to choose: it goes off silent, and still hurts and pushes.
TEST_F(Blasts, ABlastWithOneSoundStillHurtsAndPushes) {
    play(0, 0);
    Soldier s = standing({0, 0, 4});
    platform::Rigidbody& box = looseBox({s.torso->transform().position().x - 1.0f, 1.0f, 4});
    const float before = s.health->health;
    explosionForce& b = blast(s.torso->transform().position() + Vec3(-0.5f, 0, 0), 2.0f);
    b.explodeSounds.resize(1);
    t.frames(2);
    EXPECT_LT(s.health->health, before);
    EXPECT_LT(box.velocity().x, -0.1f);
    EXPECT_EQ(played("explosion0") + played("explosion1") + played("explosion2"), 0);
}

class DroidBlasts : public Blasts {
public:
    GameObject& awakeDroid(Vec3 at) {
        scenes::registerDroidTemplates(t.world);
        GameObject* d = t.world.instantiate(scenes::kStaticDroid, at, platform::Quat(1, 0, 0, 0));
        d->getComponent<DroidHealth>()->maxHealth = 1000.0f;
        d->getComponent<DroidHealth>()->health = 1000.0f;
        return *d;
    }
};

TEST_F(DroidBlasts, ADroidInReachTakesExactlyAHundredHoweverClose) {
    play(2, 3);
    GameObject& d = awakeDroid({0, 0, 6});
    t.seconds(1.0);
    auto& health = *d.getComponent<DroidHealth>();
    for (float off : {0.5f, 3.0f}) {
        SCOPED_TRACE(off);
        const float before = health.health;
        blast(d.transform().position() + Vec3(off, 1.0f, 0), 4.0f);
        t.frame();
        EXPECT_FLOAT_EQ(before - health.health, 100.0f);
    }
}

// The graded blast: k falls from 1 at the centre to 0 at the edge with the squared distance; its
// push is level.
TEST_F(DroidBlasts, TheGradedBlastHurtsByTheSquaredDistanceAndPushesLevel) {
    play(2, 3);
    GameObject& d = awakeDroid({0, 0, 6});
    t.seconds(1.0);
    auto& health = *d.getComponent<DroidHealth>();
    GameObject& volume = d.transform().find("Body")->gameObject();
    const Vec3 centreOfVolume = volume.transform().position();
    for (float distance : {0.0f, 3.0f, 5.0f}) {
        SCOPED_TRACE(distance);
        const float before = health.health;
        GameObject& o = t.object("Graded");
        o.setActive(false);
        o.transform().setPosition(centreOfVolume - Vec3(distance, 0, 0));
        auto& graded = o.addComponent<Explosion>();
        graded.effectRadius = 5.0f;
        graded.effectDamage = 50.0f;
        graded.effectLayers = platform::Physics::layerBit(words::kEnemyLayer);
        o.setActive(true);
        EXPECT_NEAR(before - health.health, 50.0f * (1.0f - distance * distance / 25.0f), 1e-3f);
        t.world.destroy(o);
        t.frame();
    }
    platform::Rigidbody& box = looseBox({3, 1.0f, -20});
    GameObject& o = t.object("GradedPush");
    o.setActive(false);
    o.transform().setPosition({0, 0, -20});
    auto& graded = o.addComponent<Explosion>();
    graded.effectForce = 50.0f;
    o.setActive(true);
    t.frames(2);
    EXPECT_GT(box.velocity().x, 0.1f);
    EXPECT_NEAR(box.velocity().y, 0.0f, 1e-4f);
}

}  // namespace opponents::testing
