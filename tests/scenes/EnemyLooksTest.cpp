// The robots' and droids' looks on the real templates in the first map's robot invasion: each kind
// wears its own parts (the enemy's red, a glowing eye) hung from the pieces that are hit, with no
// collider of their own, and still dies and counts its kill.
#include "../levelplay/LevelFixture.h"
#include "opponents/DroidHealth.h"
#include "opponents/HitBox.h"
#include "platform/core/MathUtil.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/physics/Collider.h"
#include "scenes/DroidTemplates.h"
#include "scenes/EnemyTemplates.h"
#include "scenes/LookParts.h"

namespace scenes {
namespace {

using platform::GameObject;
using platform::ShapeRenderer;
using platform::Vec3;

class EnemyLooks : public levelplay::testing::LevelFixture {
public:
    GameObject& place(const char* name) {
        const platform::Transform& p = L.player->transform();
        GameObject* o = t.world.instantiate(name, p.position() + p.forward() * 9.0f,
                                            platform::math::lookRotation(-p.forward()));
        EXPECT_NE(o, nullptr);
        return *o;
    }
};

bool under(const GameObject& o, const GameObject& ancestor) {
    for (const platform::Transform* at = o.transform().parent(); at; at = at->parent())
        if (&at->gameObject() == &ancestor) return true;
    return false;
}

template <class T>
bool belowA(const GameObject& o) {
    for (const platform::Transform* at = o.transform().parent(); at; at = at->parent())
        if (at->gameObject().getComponent<T>()) return true;
    return false;
}

TEST_F(EnemyLooks, EachKindWearsItsOwnPartsFromWhatIsHitAndStillDiesAndCountsItsKill) {
    struct Case {
        const char* name;
        const char* hitPiece;   // what the player's shots hit, the look hangs from it
        const char* ownPart;    // a part of that kind's own
        bool robot;
    };
    const Case cases[] = {
        {kMeleeRobot, "Body/Chassis", "Body/Chassis/ShoulderR/Blade", true},
        {kShotgunRobot, "Body/Chassis", "Body/Chassis/GunArm/Barrel", true},
        {kWheelerDroid, "Body", "RightWheel/Spoke", false},
        {kHoverDroid, "Mesh", "Mesh/Rotor", false},
        {kStaticDroid, "Body", "Head/Muzzle/LaserTube", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play(2, 3);
        GameObject& enemy = place(c.name);
        t.seconds(1.0);  // a droid takes hits once its brain is ready
        ASSERT_NE(enemy.transform().find(c.ownPart), nullptr);
        GameObject& hit = enemy.transform().find(c.hitPiece)->gameObject();
        int parts = 0, red = 0, eyes = 0, underHit = 0;
        for (ShapeRenderer* r : enemy.getComponentsInChildren<ShapeRenderer>(true)) {
            GameObject& o = r->gameObject();
            if (!r->enabled() || o.getComponent<platform::Collider>()) continue;
            if (belowA<platform::Canvas>(o) || o.name() == "Smoke") continue;  // the bar and the death smoke
            ++parts;
            red += r->color == kEnemyRed;
            eyes += o.name().starts_with("Eye") || o.name().starts_with("Lamp") || o.name().starts_with("LaserTip");
            underHit += under(o, hit);
            if (c.robot) {
                EXPECT_TRUE(belowA<opponents::HitBox>(o)) << o.path() << " hangs from no hit box";
            }
        }
        EXPECT_GE(parts, 8) << "a figure, not a box";
        EXPECT_GE(underHit, 3) << "parts move with what is hit";
        EXPECT_GT(red, 0) << "the enemy's red";
        EXPECT_GT(eyes, 0) << "a glowing eye";
        if (c.robot) {  // the hit boxes are no longer drawn, the look is
            for (auto* box : enemy.getComponentsInChildren<opponents::HitBox>())
                EXPECT_FALSE(box->gameObject().getComponent<ShapeRenderer>()->enabled());
        }

        const int kills = gm().totalKilledEnemies;
        const platform::Ref<GameObject> alive(&enemy);
        if (c.robot)
            t.world.sendMessageUpwards(enemy.transform().find("Body/Head")->gameObject(), "Damage", 1000.0f);
        else
            enemy.getComponent<opponents::DroidHealth>()->OnDamage(
                opponents::DamageInfo(opponents::DamageType::Bullet, 1000.0f));
        t.seconds(0.2);
        EXPECT_EQ(gm().totalKilledEnemies, kills + 1);
        if (!c.robot) {
            EXPECT_FALSE(alive) << "a dead droid is gone";
        }
    }
}

}  // namespace
}  // namespace scenes
