// What the player's screen shows of a fight on the first map's level: the crosshair's marker for a
// hit, a headshot and a kill, the arc toward whoever shot the player with the red edge of the hurt,
// the low-health vignette below three tenths of the hit points, and what each surface of the map
// throws when a shot strikes it.
#include <cmath>
#include <optional>

#include "../levelplay/LevelFixture.h"
#include "opponents/HealthScript.h"
#include "platform/core/MathUtil.h"
#include "platform/effects/ParticleEmitter.h"
#include "platform/effects/ScreenFeedback.h"
#include "scenes/EnemyTemplates.h"
#include "scenes/PlayerWeapons.h"

namespace player::testing {

using levelplay::testing::LevelFixture;
using platform::GameObject;
using platform::HitMarkerKind;
using platform::ScreenFeedback;
using platform::Vec3;

// Loads a level, then causes real hits, hurts and health changes and reads what the shared
// ScreenFeedback service holds afterwards. Shots leave the player's own raycastfire, enemy bullets
// are instantiated beside the player, and health is set through the level fixture. Feedback
// persists between steps, so the tests let it fade or clear it before the next case, and the
// surface test removes each impact copy for the same reason.
class ScreenFeedbackLevel : public LevelFixture {
public:
    void SetUp() override {
        LevelFixture::SetUp();
        play(0, 2);
        t.frames(5);
    }
    ScreenFeedback& feedback() { return t.world.service<ScreenFeedback>(); }
    platform::Transform& eye() { return L.mainCamera->transform(); }

    // One projectile of the player's weapon straight at `point`.
    void shootAt(Vec3 point) {
        raycastfire& shots = *L.rFire;
        // Without spread the shot follows the forward axis exactly. The value is not restored, so
        // later shots in the same test are exact too.
        shots.inaccuracy = 0.0f;
        // The direction is taken from the shooter's own position rather than the eye's, so that
        // the ray passes through the point.
        shots.transform().setRotation(platform::math::lookRotation(point - shots.transform().position()));
        shots.firebullet();
    }
    // A soldier standing eight metres ahead of the view, facing the player.
    GameObject& soldierAhead() {
        // Dropping y keeps the soldier level with the player's feet when the view is pitched. A
        // view straight up or down would leave a zero vector, which cannot be normalized.
        const Vec3 ahead = glm::normalize(Vec3(eye().forward().x, 0.0f, eye().forward().z));
        const Vec3 feet = L.player->transform().position() + ahead * 8.0f;
        GameObject* soldier =
            t.world.instantiate(scenes::kRifleSoldier, feet, platform::math::lookRotation(-ahead));
        EXPECT_NE(soldier, nullptr);
        t.frame();
        return *soldier;
    }
    // Depth first, with the root itself tested before its children; returns the first match, or
    // null if the whole subtree has none.
    static GameObject* tagged(GameObject& root, const char* tag) {
        if (root.compareTag(tag)) return &root;
        for (int i = 0; i < root.transform().childCount(); ++i)
            if (GameObject* found = tagged(root.transform().child(i)->gameObject(), tag)) return found;
        return nullptr;
    }
    // Reduces the marker to its kind, so one comparison covers both a wrong kind and no marker.
    std::optional<HitMarkerKind> marker() {
        const auto& m = feedback().marker();
        return m ? std::optional(m->kind) : std::nullopt;
    }
};

TEST_F(ScreenFeedbackLevel, TheCrosshairMarksAHitAHeadshotAndAKill) {
    GameObject& soldier = soldierAhead();
    GameObject* body = tagged(soldier, words::kHitBoxTag);
    GameObject* head = tagged(soldier, words::kHeadshotTag);
    ASSERT_TRUE(body && head);
    auto* health = soldier.getComponentInChildren<opponents::HealthScript>();
    ASSERT_NE(health, nullptr);
    // Enough hit points to outlast the next three shots, so none of them can turn into a kill.
    health->health = 1e6f;

    shootAt(body->transform().position());
    EXPECT_EQ(marker(), HitMarkerKind::Hit);
    t.seconds(0.2);
    EXPECT_EQ(marker(), std::nullopt) << "the hit marker is a blink, not a lasting mark";

    shootAt(head->transform().position());
    EXPECT_EQ(marker(), HitMarkerKind::Headshot);
    // No frame runs between the two shots, so the headshot marker is still showing when the body
    // hit arrives.
    shootAt(body->transform().position());
    EXPECT_EQ(marker(), HitMarkerKind::Headshot) << "a body hit right after does not hide the headshot";
    t.seconds(0.2);

    health->health = 1.0f;
    shootAt(body->transform().position());
    EXPECT_EQ(marker(), HitMarkerKind::Kill);
    // The kill marker has to run out first, or it would still show after the next shot and hide
    // whether that shot marked anything.
    t.seconds(0.5);
    shootAt(body->transform().position());
    EXPECT_EQ(marker(), std::nullopt) << "a shot into the fallen body marks nothing";
}

TEST_F(ScreenFeedbackLevel, ABulletThatHurtsThePlayerPointsTheArcBackAtWhereItCameFrom) {
    t.seconds(4.5);  // past the countdown
    auto* pc = L.player->getComponent<player::playercontroller>();
    const Vec3 chest = L.player->transform().position() + Vec3(0.0f, 1.3f, 0.0f);
    // The directions come from the view, flattened, because the expected angles are relative to
    // where the player looks.
    const Vec3 right = glm::normalize(Vec3(eye().right().x, 0.0f, eye().right().z));
    const Vec3 ahead = glm::normalize(Vec3(eye().forward().x, 0.0f, eye().forward().z));
    const float pi = 3.14159265f;
    const struct {
        Vec3 way;
        float angle;  // on the screen, clockwise from straight up
    } cases[] = {{right, pi / 2.0f}, {-right, -pi / 2.0f}, {-ahead, pi}};
    for (const auto& c : cases) {
        // Clears the previous case's arcs, so the wait below ends on this bullet's arc and front()
        // returns it.
        feedback().onBeforeSceneUnload();
        const float before = pc->hitpoints;
        const Vec3 from = chest + c.way * 3.0f;
        t.world.instantiate(scenes::kSoldierBullet, from, platform::math::lookRotation(chest - from));
        ASSERT_TRUE(t.until([&] { return !feedback().arcs().empty(); }, 60)) << "no arc for a bullet";
        EXPECT_LT(pc->hitpoints, before);
        EXPECT_GT(feedback().pain(), 0.0f) << "the hurt's red edge";
        const platform::DamageArc arc = feedback().arcs().front();
        const float angle = ScreenFeedback::arcAngle(eye().position(), eye().rotation(), arc.from);
        // The remainder folds the difference into -pi to pi. For the bullet from behind, an angle
        // of -3.13 against 3.14 differs by -6.27 but folds to about 0.01.
        EXPECT_NEAR(std::remainder(angle - c.angle, 2.0f * pi), 0.0f, 0.1f) << "way " << c.angle;
    }
    t.seconds(1.1);
    EXPECT_TRUE(feedback().arcs().empty()) << "an arc fades in about a second";
    EXPECT_EQ(feedback().pain(), 0.0f);
}

TEST_F(ScreenFeedbackLevel, TheScreensEdgeDarkensRedBelowThreeTenthsOfTheHitPoints) {
    const struct {
        float health;
        bool shown;
    } cases[] = {{1.0f, false}, {0.5f, false}, {0.31f, false}, {0.29f, true}, {0.1f, true}, {0.01f, true}};
    // Holds the previous case's vignette. The fractions fall down the table, so each shown value
    // must exceed the one before; 0.29 is compared with the zero left by 0.31.
    float last = 0.0f;
    for (const auto& c : cases) {
        leaveHealth(c.health);
        t.frame();
        const float vignette = feedback().lowHealth();
        EXPECT_EQ(vignette > 0.0f, c.shown) << c.health;
        if (c.shown) {
            EXPECT_GT(vignette, last) << "deeper as health falls, at " << c.health;
        }
        last = vignette;
    }
    leaveHealth(0.9f);
    t.frame();
    EXPECT_EQ(feedback().lowHealth(), 0.0f) << "healed, the edge clears";

    leaveHealth(0.0f);  // the fallen player's object goes, and the edge with it
    t.frames(3);
    EXPECT_FALSE(L.player) << "the player still stands";
    EXPECT_EQ(feedback().lowHealth(), 0.0f) << "the failure screen under a red edge";
}

TEST_F(ScreenFeedbackLevel, EachSurfaceOfTheMapThrowsItsOwnImpact) {
    const struct {
        const char* object;
        const char* impact;
    } cases[] = {
        {"WallNorth", scenes::kImpactConcreteTemplate},
        {"Container1", scenes::kImpactMetalTemplate},
        {"Ground", scenes::kImpactConcreteTemplate},
    };
    for (const auto& c : cases) {
        GameObject* surface = t.world.find(c.object);
        ASSERT_NE(surface, nullptr) << c.object;
        // Stand six metres south of the surface's middle and shoot it.
        const Vec3 middle = surface->transform().position();
        L.player->transform().setPosition(Vec3(middle.x, 0.0f, middle.z - 6.0f));
        t.frame();
        // The ground is hit two metres ahead of the player's feet; the upright surfaces are hit
        // one metre up, at their middle.
        const Vec3 aim = std::string(c.object) == "Ground" ? L.player->transform().position() + Vec3(0, 0, 2)
                                                           : Vec3(middle.x, 1.0f, middle.z);
        shootAt(aim);
        GameObject* copy = nullptr;
        t.world.forEachObject([&](GameObject& o) {
            // Objects waiting to be destroyed are still visited, so they are skipped to avoid
            // taking an old impact for a new one.
            if (!o.isDestroyPending() && o.name() == std::string(c.impact) + "(Clone)") copy = &o;
        });
        ASSERT_NE(copy, nullptr) << c.object << " leaves no " << c.impact;
        auto* burst = copy->getComponent<platform::ParticleEmitter>();
        ASSERT_NE(burst, nullptr);
        EXPECT_TRUE(burst->isPlaying()) << c.impact;
        EXPECT_GT(burst->burst.count, 0);
        // WallNorth and Ground share the concrete template, so a copy left from the wall would let
        // the ground case pass without an impact of its own.
        t.world.destroy(*copy);
        t.frame();
    }
}

}  // namespace player::testing
