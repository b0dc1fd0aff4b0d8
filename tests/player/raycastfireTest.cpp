// The shot resolution on a real physics world: headshots and their window, what a hit does by the
// tag of what was hit, blood, the shot line and tracer, impacts, pushes, the auto-fire latch and the
// melee strike.
#include "player/raycastfire.h"

#include "WeaponFixture.h"
#include "audio/SoundHandlerScript.h"
#include "levelplay/GameManagerScript.h"
#include "levelplay/TutorialHandlerScript.h"
#include "levelplay/UIManagerScript.h"
#include "opponents/BarrelExplotionHandlerScript.h"
#include "opponents/DroidHealth.h"
#include "opponents/EnemyWrapperScript.h"
#include "opponents/HealthScript.h"
#include "opponents/HitBox.h"
#include "platform/ai/DroidBrain.h"
#include "platform/effects/FloatingCombatText.h"
#include "platform/ui/Image.h"
#include "platform/effects/LineRenderer.h"
#include "platform/physics/Rigidbody.h"
#include "progress/MMStatsHolder.h"

namespace player::testing {

namespace {

// Fires single shots and melee strikes by direct call at boxes set in front of the view, then
// reads the outcome from the damage takers, the copies of effect templates in the world, the
// combat texts and the sounds. The boxes share one line of sight, so the nearest active one takes
// the hit and a test switches a box off to reach the next. Shots also share the state of one
// raycastfire: a headshot changes what later shots deal, so the order of shots within a test
// matters.
class Shots : public WeaponFixture {
public:
    levelplay::GameManagerScript* gm = nullptr;

    void SetUp() override {
        gm = &t.object("GameManager").addComponent<levelplay::GameManagerScript>();
        buildReady(kRifle);
    }
    raycastfire& shots() { return *rig.shots; }
    platform::BulletTracer& rayfirerTracer() { return *rig.rayfirer->getComponent<platform::BulletTracer>(); }
    // One projectile straight along the view.
    void shoot() {
        // Without spread the shot follows the view exactly, so a box one unit wide cannot be
        // missed by chance.
        shots().inaccuracy = 0.0f;
        shots().firebullet();
    }
    // A target straight ahead whose near face is `distance` from the view.
    GameObject& ahead(const std::string& name, float distance, const std::string& tag = "Untagged", int layer = 0) {
        // The box is one unit deep, so its centre lies half a unit further: distance 4 puts the
        // centre at 4.5 and the near face at 4. The position is in world space and takes the view
        // to be at height 1.75 looking along +z, so it holds only while the player has neither
        // moved nor turned.
        return box(name, Vec3(0.0f, 1.75f, distance + 0.5f), Vec3(1.0f), tag, layer);
    }
    int copiesNamed(const std::string& name) {
        int n = 0;
        // The name must match in full, "(Clone)" included. Objects already waiting to be destroyed
        // are still visited and must not count.
        t.world.forEachObject([&](GameObject& o) { n += (o.name() == name && !o.isDestroyPending()) ? 1 : 0; });
        return n;
    }
    int impacts() {
        int n = 0;
        t.world.forEachObject([&](GameObject& o) {
            // rfind from position 0 tests for a prefix, so every kind of impact counts here, blood
            // included.
            n += (o.name().rfind("Impact", 0) == 0 && !o.isDestroyPending()) ? 1 : 0;
        });
        return n;
    }
    size_t criticalTexts() {
        size_t n = 0;
        for (const auto& e : t.world.service<platform::FloatingCombatText>().shown())
            n += e.style == platform::CombatTextStyle::CriticalHit ? 1 : 0;
        return n;
    }
    // Whatever is not a critical hit counts as a body text, so a further style would be counted
    // here too.
    size_t bodyTexts() { return t.world.service<platform::FloatingCombatText>().shownCount() - criticalTexts(); }
};

TEST_F(Shots, HeadshotsCountOnceInOneAndAHalfSeconds) {
    GameObject& head = ahead("Head", 4.0f, "Headshot");
    auto& hits = head.addComponent<DamageTaker>();
    shoot();
    EXPECT_EQ(gm->totalHeadshot, 1);
    EXPECT_EQ(criticalTexts(), 1u);
    EXPECT_FLOAT_EQ(hits.last(), 1000.0f);

    // Half a second on, the hit still deals 1000 but adds neither to the count nor to the texts.
    t.seconds(0.5);
    shoot();
    EXPECT_EQ(gm->totalHeadshot, 1);
    EXPECT_EQ(criticalTexts(), 1u);
    EXPECT_FLOAT_EQ(hits.last(), 1000.0f);

    // This shot comes only 1.1 s after the second one and still counts, so the window runs from
    // the last counted headshot and an uncounted one does not restart it.
    t.seconds(1.1);  // 1.6 s after the first
    shoot();
    EXPECT_EQ(gm->totalHeadshot, 2);
    EXPECT_EQ(criticalTexts(), 2u);
}

TEST_F(Shots, AfterAHeadshotEveryHitDealsAThousandUntilTheNextDraw) {
    GameObject& head = ahead("Head", 4.0f, "Headshot");
    // The body stands behind the head, near faces at 8 and 4, and can be hit only once the head is
    // switched off.
    auto& body = ahead("Body", 8.0f).addComponent<DamageTaker>();
    shoot();
    head.setActive(false);
    shoot();
    EXPECT_FLOAT_EQ(body.last(), 1000.0f);
    EXPECT_FLOAT_EQ(shots().force, 2000.0f);
    // Two seconds outlast the headshot window, which shows that the raised damage does not end
    // with it.
    t.seconds(2.0);
    shoot();
    EXPECT_FLOAT_EQ(body.last(), 1000.0f);

    // A new weapon comes out half a second after the switch, so each 0.6 s wait lets the draw
    // happen. Drawing the rifle again is what puts its own damage and force back.
    carrier().SwitchWeaponWithIndex(kSmg);
    t.seconds(0.6);
    carrier().SwitchWeaponWithIndex(kRifle);
    t.seconds(0.6);
    shoot();
    EXPECT_FLOAT_EQ(body.last(), gun(kRifle).damage);
    EXPECT_FLOAT_EQ(shots().force, gun(kRifle).force);
}

// One target carries every component a hit could act on, so the tag alone decides which of them
// reacts.
TEST_F(Shots, WhatAHitDoesFollowsTheTagOfWhatWasHit) {
    GameObject& target = ahead("Target", 4.0f);
    auto& hits = target.addComponent<DamageTaker>();
    auto& barrel = target.addComponent<opponents::BarrelExplotionHandlerScript>();
    barrel.health = 100.0f;
    auto& tutorial = t.object("Tutorial").addComponent<levelplay::TutorialHandlerScript>();
    auto& soldier = t.object("Soldier").addComponent<opponents::HealthScript>();
    // Enough health to outlive every shot of the table.
    soldier.health = 1e6f;
    target.addComponent<opponents::HitBox>().myScript = soldier;
    // A droid whose brain is ready takes the shot in its health.
    auto& droid = target.addComponent<opponents::DroidHealth>();
    auto& brain = target.addComponent<platform::DroidBrain>();
    brain.wakeUpSeconds = 0.0f;
    brain.activate(true);
    shots().playerID = 3;

    // The state expected after the row's shot. The healths, the recorded shooter and the text
    // count carry over from row to row, while the tutorial step is expected for that row alone.
    struct Row {
        const char* tag;
        bool tutorialStep;
        float barrelHealth;
        float droidHealth;
        int soldierHitBy;  // the shooter recorded on the soldier behind the hit box
        size_t bodyTexts;
    };
    // The order of the rows matters, as the values build on each other. The barrel drops from 100
    // to 80 in the second row and stays there, the droid does the same in the third, and the
    // shooter 3 and the single text of the fourth row must remain unchanged in the last.
    const Row rows[] = {
        {"DemoEnemy", true, 100.0f, 100.0f, 0, 0},
        {"Barrel", false, 80.0f, 100.0f, 0, 0},
        {"DroidsAI", false, 80.0f, 80.0f, 0, 0},
        {"HitBox", false, 80.0f, 80.0f, 3, 1},
        {"Untagged", false, 80.0f, 80.0f, 3, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        // Clears the call scheduled by an earlier row, so that isInvoking() speaks for this shot
        // only. The log is cleared for the same reason.
        tutorial.cancelInvoke();
        t.log().clear();
        target.setTag(row.tag);
        const size_t damageBefore = hits.taken.size();
        shoot();
        EXPECT_EQ(tutorial.isInvoking(), row.tutorialStep);
        EXPECT_FLOAT_EQ(barrel.health, row.barrelHealth);
        EXPECT_FLOAT_EQ(droid.health, row.droidHealth);
        EXPECT_EQ(t.log().contains("Fire on droids!"), std::string(row.tag) == "DroidsAI");
        EXPECT_EQ(soldier.hitBy, row.soldierHitBy);
        EXPECT_EQ(bodyTexts(), row.bodyTexts);
        ASSERT_EQ(hits.taken.size(), damageBefore + 1);  // every hit sends "Damage" up
        EXPECT_FLOAT_EQ(hits.last(), gun(kRifle).damage);
    }
}

TEST_F(Shots, DamageGoesUpThroughTheParentsOfWhatWasHit) {
    GameObject& soldier = t.object("Soldier");
    auto& health = soldier.addComponent<DamageTaker>();
    GameObject& limb = ahead("Arm", 4.0f, "HitBox");
    // Only the parent has a damage taker, so the damage can arrive in no other way than up from
    // the limb.
    limb.transform().setParent(&soldier.transform());
    shoot();
    EXPECT_FLOAT_EQ(health.last(), gun(kRifle).damage);
}

TEST_F(Shots, BloodNeedsAHolderAndNeverShowsInRobotInvasion) {
    ahead("Flesh", 4.0f, "flesh");
    shoot();  // a level started directly: no holder
    EXPECT_EQ(copiesNamed("ImpactBlood(Clone)"), 0);

    auto& holder = t.object("MMStatsHolder").addComponent<progress::MMStatsHolder>();
    // Mode 2 is the one that suppresses blood; the loop below goes through its neighbours on both
    // sides.
    holder.selectedMode = 2;
    shoot();
    EXPECT_EQ(copiesNamed("ImpactBlood(Clone)"), 0);

    for (int mode : {0, 1, 3, 4}) {
        SCOPED_TRACE(mode);
        holder.selectedMode = mode;
        // Counted afresh for each mode, because blood from earlier shots may still be in the
        // world.
        const int before = copiesNamed("ImpactBlood(Clone)");
        shoot();
        EXPECT_EQ(copiesNamed("ImpactBlood(Clone)"), before + 1);
    }
}

TEST_F(Shots, AnUntaggedSurfaceGetsTheShotLineAndTracerButNoImpact) {
    GameObject& wall = ahead("Wall", 4.0f);
    const size_t tracers = rayfirerTracer().requestCount();
    // The shot is called directly, so the test names the muzzle itself; the line must start there
    // and end on the wall's near face at z = 4.
    shots().currentmuzzle = gun(kRifle).muzzle;
    shoot();
    GameObject* line = t.world.find("ShotLine(Clone)");
    ASSERT_NE(line, nullptr);
    const auto& points = line->getComponent<platform::LineRenderer>()->positions();
    EXPECT_EQ(points[0], gun(kRifle).muzzle->transform().position());
    EXPECT_NEAR(points[1].z, 4.0f, 1e-3f);
    EXPECT_EQ(rayfirerTracer().requestCount(), tracers + 1);
    EXPECT_TRUE(rayfirerTracer().requests().back().isPlayer);
    EXPECT_EQ(impacts(), 0);

    // A tagged surface gets its effect, standing on the surface and stuck to it.
    wall.setTag("concrete");
    shoot();
    GameObject* mark = t.world.find("ImpactConcrete(Clone)");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->transform().parent(), &wall.transform());
    // The near face looks back at the shooter, along -z, so an effect standing on it has its up
    // axis at z = -1.
    EXPECT_NEAR(mark->transform().up().z, -1.0f, 1e-4f);
    EXPECT_NEAR(mark->transform().position().z, 4.0f, 1e-3f);

    wall.setTag("impact");
    shoot();
    GameObject* puff = t.world.find("ImpactNormal(Clone)");
    ASSERT_NE(puff, nullptr);
    EXPECT_TRUE(puff->getComponent<platform::AudioSource>()->isPlaying());
}

TEST_F(Shots, ShotsKnockPlantPotsOverAndAMateInTheWayComplains) {
    GameObject& pot = ahead("Pot", 4.0f, "PlantPot", 2);  // on a layer the shot itself does not see
    auto& body = pot.addComponent<platform::Rigidbody>();
    // Without gravity the pot stays in the line of fire.
    body.setUseGravity(false);
    shoot();
    t.frames(3);
    EXPECT_GT(body.velocity().z, 0.0f);
    // The mate is placed at the same distance, so the pot has to leave first.
    pot.setActive(false);

    GameObject& d = t.object("SoundHandler");
    auto& director = d.addComponent<audio::SoundHandlerScript>();
    director.otherSource = &d.addComponent<platform::AudioSource>();
    director.friendHitVO = {t.world.service<platform::AudioClips>().add("friend hit", 1.0f)};
    GameObject& mate = ahead("Mate", 4.0f, "HitBox", platform::physics().nameToLayer("CompanionLayer"));
    auto& box = mate.addComponent<opponents::HitBox>();
    // Three shots at the same box differ only in what is behind it: no soldier, a soldier not
    // marked as a friend, then a friend. Only the last may play the voice line.
    shoot();  // a hit box without a soldier
    GameObject& soldier = t.object("MateSoldier");
    auto& health = soldier.addComponent<opponents::HealthScript>();
    health.health = 1e6f;
    auto& wrapper = soldier.addComponent<opponents::EnemyWrapperScript>();
    box.myScript = health;
    shoot();  // a soldier of the other side
    EXPECT_EQ(audio().playCount("friend hit"), 0);
    wrapper.isfriend = true;
    shoot();
    EXPECT_EQ(audio().playCount("friend hit"), 1);
}

TEST_F(Shots, AutoFireLatchesOnAnEnemyUntilTheAimMeetsSomethingElse) {
    auto& screens = t.object("Screens").addComponent<levelplay::UIManagerScript>();
    auto& part = t.object("CrosshairPart").addComponent<platform::Image>();
    screens.customCrossHair = {&part};
    shots().isAutoFire = true;
    GameObject& enemy = ahead("Enemy", 6.0f, "HitBox", 14);
    t.frame();
    EXPECT_TRUE(shots().startFire);
    EXPECT_EQ(part.color, platform::Vec4(1, 0, 0, 1));

    enemy.setActive(false);  // open sky: the latch holds and the weapon keeps firing
    // Earlier shots are forgotten, so those heard below were fired with no enemy in view.
    audio().clearPlays();
    t.seconds(0.5);
    EXPECT_TRUE(shots().startFire);
    EXPECT_GT(shotsHeard(kRifle), 0);

    shots().isAutoFire = false;  // switching it off does not let go either
    // With auto-fire off, the wall turns the crosshair from red back to white but leaves startFire
    // set: the colour and the latch are released under different conditions.
    GameObject& wall = ahead("Wall", 6.0f);
    t.frame();
    EXPECT_TRUE(shots().startFire);
    EXPECT_EQ(part.color, platform::Vec4(1, 1, 1, 1));

    shots().isAutoFire = true;  // only an aim on something else, with auto-fire on
    t.frame();
    EXPECT_FALSE(shots().startFire);
    (void)wall;
}

TEST_F(Shots, TheMeleeStrikeReachesThreeUnitsAndAlwaysDealsAThousand) {
    GameObject& near = ahead("Near", 2.9f, "flesh");
    auto& body = near.addComponent<platform::Rigidbody>();
    body.setUseGravity(false);
    body.setMass(1000.0f);  // pushed, but not out of reach
    auto& hits = near.addComponent<DamageTaker>();
    shots().fireMelee();
    ASSERT_EQ(hits.taken.size(), 1u);
    EXPECT_FLOAT_EQ(hits.last(), 1000.0f);
    EXPECT_EQ(copiesNamed("ImpactBlood(Clone)"), 1);  // flesh bleeds from a blade with or without a holder
    t.frames(3);
    EXPECT_GT(body.velocity().z, 0.0f);

    // A blade leaves its own mark on an untagged surface, where a bullet leaves no impact.
    near.setTag("Untagged");
    shots().fireMelee();
    EXPECT_EQ(copiesNamed("ImpactMelee(Clone)"), 1);

    // The near box would otherwise take the strikes meant for the far one, whose face at 3.1 is
    // just beyond the reach of 3.
    near.setActive(false);
    auto& far = ahead("Far", 3.1f).addComponent<DamageTaker>();
    for (int i = 0; i < 10; ++i) shots().fireMelee();
    EXPECT_TRUE(far.taken.empty());
}

}  // namespace

}  // namespace player::testing
