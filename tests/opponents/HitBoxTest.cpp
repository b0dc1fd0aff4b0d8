// Hit boxes: the three ways damage reaches a soldier (a bullet to the hit box alone, a shot sent up
// through the soldier, a blast that counts once a frame), the per-frame sum, and the push.
#include <gtest/gtest.h>

#include "SoldierFixture.h"
#include "platform/physics/Rigidbody.h"

namespace opponents::testing {
namespace {

class HitBoxes : public SoldierFixture {};

TEST_F(HitBoxes, EachWayOfDamageTakesItsOwnShare) {
    // The rifle soldier's multipliers: head 2, torso 1, legs 0.75. Its shields do not block.
    struct Case {
        const char* part;
        const char* way;
        float damage;
        float taken;
    };
    const Case cases[] = {
        {"Head", "bullet", 10, 20},  {"Legs", "bullet", 8, 6},       // d x m
        {"Head", "shot", 10, 30},    {"Torso", "shot", 10, 20},      // d x m + d
        {"Head", "blast", 10, 10},   {"Legs", "blast", 8, 8},        // d
    };
    play(0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " " + c.way);
        Soldier s = spawn();
        Ref<GameObject> part = &s.body->transform().find(c.part)->gameObject();
        const std::string way = c.way;
        if (way == "bullet") {
            BulletScript& b = t.object("Bullet").addComponent<BulletScript>();
            b.damage = c.damage;
            platform::RaycastHit hit;
            hit.collider = part->getComponent<platform::Collider>();
            b.reportHit(hit);
        } else if (way == "shot") {
            shoot(part, c.damage);
        } else {
            t.world.sendMessage(*part, "SingleHitBoxDamage", c.damage);
        }
        EXPECT_FLOAT_EQ(100.0f - s.health->health, c.taken);
    }
}

TEST_F(HitBoxes, ABlastOnManyHitBoxesCountsOnceAFrame) {
    play(0, 1);
    Soldier s = spawn();
    for (const auto& part : {s.head, s.torso, s.legs}) t.world.sendMessage(*part, "SingleHitBoxDamage", 10.0f);
    EXPECT_FLOAT_EQ(s.health->health, 90.0f);
    t.frame();
    t.world.sendMessage(*s.torso, "SingleHitBoxDamage", 10.0f);
    EXPECT_FLOAT_EQ(s.health->health, 80.0f);
    // Without the once-a-frame rule each hit box passes the blast on in full, as ordinary damage.
    s.torso->getComponent<HitBox>()->canDoSingleHealthBoxDamage = false;
    t.world.sendMessage(*s.torso, "SingleHitBoxDamage", 10.0f);
    EXPECT_FLOAT_EQ(s.health->health, 70.0f);
}

TEST_F(HitBoxes, DamageTakenThisFrameIsTheFramesSumAndPushesComeAFrameLater) {
    play(0, 1);
    withoutPlacedLevels();  // a ragdoll needs a map without placed levels
    Soldier s = spawn();
    HitBox* box = s.torso->getComponent<HitBox>();
    box->Damage(10.0f);
    box->ApplyDamage(5.0f);
    EXPECT_FLOAT_EQ(box->damageTakenThisFrame, 15.0f);
    t.frame();
    EXPECT_FLOAT_EQ(box->damageTakenThisFrame, 0.0f);

    // A push needs a body that moves: after the soldier's death its ragdoll does.
    box->Damage(1000.0f);
    auto* body = s.torso->getComponent<platform::Rigidbody>();
    ASSERT_FALSE(body->isKinematic());
    box->Damage(1.0f, 500.0f, Vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f);
    t.frames(3);
    EXPECT_GT(body->velocity().x, 0.5f);
}

TEST_F(HitBoxes, AHitBoxWithoutItsSoldierTakesNothing) {
    play(0, 1);
    HitBox& loose = t.object("Loose").addComponent<HitBox>();
    loose.Damage(10.0f);
    loose.SingleHitBoxDamage(10.0f);
    loose.RecordhitByEnemyID(3);
    EXPECT_FLOAT_EQ(loose.damageTakenThisFrame, 0.0f);
}

}  // namespace
}  // namespace opponents::testing
