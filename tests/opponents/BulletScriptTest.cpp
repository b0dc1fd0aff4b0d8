// The soldier bullet's hit report: the shooter before the damage, the friendly tag, and a real
// bullet fired into a soldier.
#include <gtest/gtest.h>

#include "SoldierFixture.h"
#include "platform/ai/AIBullet.h"
#include "platform/physics/BoxCollider.h"
#include "platform/core/MathUtil.h"

namespace opponents::testing {
namespace {

// Checks what a bullet tells the thing it hits, in two ways. First reportHit() is called by hand
// on a target whose Recorder notes the messages in order, which covers the team flags and the
// friendly tag without any flight. Then a bullet made from the game's template flies at a soldier,
// and the soldier's health shows what arrived through the hit box.
class Bullets : public SoldierFixture {};

// Records the order of the named messages its object gets.
class Recorder : public platform::Behaviour {
public:
    std::vector<std::string> got;
    Recorder() {
        // The bullet reaches its target by message name, so these strings must match the ones it
        // sends or nothing is recorded.
        answer("RecordhitByEnemyID", &Recorder::Report);
        answer("Damage", &Recorder::Damage);
    }
    void Report(int id) { got.push_back("report " + std::to_string(id)); }
    void Damage(float d) { got.push_back("damage " + std::to_string(static_cast<int>(d))); }
};

TEST_F(Bullets, TheShooterIsReportedBeforeTheDamageAndFriendsAreSpared) {
    struct Case {
        bool isTDM, isTDM_1;
        const char* tag;
        std::vector<std::string> got;
    };
    const Case cases[] = {
        {true, true, "HitBox", {"report 3", "damage 16"}},
        {false, true, "HitBox", {"report 5", "damage 16"}},
        {false, false, "HitBox", {"damage 16"}},
        {true, false, "Friend", {}},
    };
    // With both flags set only ID 3 is reported, so isTDM goes before isTDM_1. With neither, the
    // damage arrives without a report. The friendly tag stops both messages even though isTDM is
    // set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        GameObject& target = t.object("Target");
        target.setTag(c.tag);
        auto& recorder = target.addComponent<Recorder>();
        auto& collider = target.addComponent<platform::BoxCollider>();
        BulletScript& b = t.object("Bullet").addComponent<BulletScript>();
        b.friendlyTag = "Friend";
        b.isTDM = c.isTDM;
        b.enemyID = 3;
        b.isTDM_1 = c.isTDM_1;
        b.enemyID_1 = 5;
        platform::RaycastHit hit;
        hit.collider = &collider;
        b.reportHit(hit);
        EXPECT_EQ(recorder.got, c.got);
        t.world.destroy(target);
    }
}

TEST_F(Bullets, AFiredSoldierBulletHurtsTheSoldierItHitsThroughItsHitBox) {
    play(0, 1);
    Soldier s = spawn(scenes::kRifleSoldier, {0, 0, 20});
    t.frame();
    const Vec3 from(0, 1.72f, 10), to = s.head->transform().position();
    GameObject* bullet = t.world.instantiate(scenes::kSoldierBullet, from, platform::math::lookRotation(to - from));
    ASSERT_NE(bullet, nullptr);
    auto* report = bullet->getComponent<BulletScript>();
    // A tag that the soldier does not carry, so that the friendly check cannot spare it.
    report->friendlyTag = "Nobody";
    report->damage = 8.0f;
    // The bullet has to cover the 10 m to the head in this time. From 100 health, 16 are lost; a
    // further direct hit for 8 would leave 76.
    t.seconds(0.5);
    // 8 damage on the head (x2), nothing on the soldier directly.
    EXPECT_FLOAT_EQ(s.health->health, 84.0f);
}

}  // namespace
}  // namespace opponents::testing
