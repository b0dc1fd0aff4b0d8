// The droids' attack controllers, motor and health in a small arena, with the game's templates.
#include <cmath>

#include "DroidArena.h"
#include "opponents/DroidHealth.h"
#include "platform/core/MathUtil.h"
#include "opponents/ParticleSystemController.h"
#include "opponents/ProjectileTargetable.h"
#include "opponents/StaticAttackController.h"
#include "opponents/WheelerAttackMoveController.h"
#include "opponents/WheelerMovementMotor.h"
#include "platform/ai/DroidWeapon.h"

namespace opponents::testing {

using Droids = DroidArena;

namespace {
// Places droids made from the game's templates in the arena, moves the player or the wall, lets
// game time pass and reads the outcome from the droid's brain, motor, health or gun. Many tests
// wait a second first, because a new droid has to wake up before it notices the player or takes
// damage. Placing, waiting and then changing the scene is therefore an order to keep. finite()
// serves the tests that put a target where the direction to it has no usable length, since
// normalising such a vector can turn a rotation into NaN.
bool finite(platform::Quat q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }
}  // namespace

TEST_F(Droids, TheWheeledDroidKeepsItsRangeStateBetweenTwoAndThreeMetres) {
    GameObject& d = droid(scenes::kWheelerDroid, {0, 0, 0});
    auto& c = controllerOf<WheelerAttackMoveController>(d);
    t.seconds(1.0);  // awake and past its first notice
    struct Step {
        float distance;
        bool inRange;
    };
    // Out of range it closes in only below 2 m; in range it lets go only beyond 3 m.
    const Step steps[] = {{3.5f, false}, {2.5f, false}, {2.2f, false}, {1.5f, true},
                          {2.5f, true},  {2.8f, true}, {3.3f, false}, {2.5f, false}};
    // The steps depend on their order, since the answer at one distance follows from the state
    // before it: 2.5 m counts as out of range after 3.5 m, as in range after 1.5 m, and as out of
    // range again after 3.3 m.
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.distance << " m, droid at " << d.transform().position().z);
        const Vec3 at = d.transform().position();
        // Measured from where the droid is now, because it goes on driving between the steps.
        placePlayer({at.x, 0.0f, at.z + s.distance});
        t.frame();
        EXPECT_EQ(c.isInRange(), s.inRange);
    }
}

TEST_F(Droids, AWheeledDroidReportsLosingThePlayerOnceUntilItSeesThePlayerAgain) {
    wall->setActive(true);  // the mesh goes round the wall, so the droid cannot drive through it
    bake();
    wall->setActive(false);
    GameObject& d = droid(scenes::kWheelerDroid, {0, 0, -20});
    auto& b = brain(d);
    // The wall stands at z = 5, between the droid's side and the player, so switching it on cuts
    // the line of sight.
    placePlayer({0, 0, 12});
    t.seconds(1.0);
    EXPECT_TRUE(b.hasPlayer());
    wall->setActive(true);
    // The two waits bracket the moment of the report: none after 2.8 s without sight, one after
    // 3.2 s.
    t.seconds(2.8);
    EXPECT_EQ(b.lostTrackCount(), 0);
    t.seconds(0.4);
    EXPECT_EQ(b.lostTrackCount(), 1);
    EXPECT_FALSE(b.hasPlayer());
    t.seconds(10.0);  // still hidden: no second report
    EXPECT_EQ(b.lostTrackCount(), 1);

    wall->setActive(false);
    t.frames(3);
    // Seeing the player again arms the report anew, which is why the next 3.2 s behind the wall
    // bring the count to 2.
    EXPECT_TRUE(b.hasPlayer());
    wall->setActive(true);
    t.seconds(3.2);
    EXPECT_EQ(b.lostTrackCount(), 2);
}

TEST_F(Droids, APlayerStraightAboveKeepsTheDroidsFacingAndNoRotationTurnsNaN) {
    GameObject& wheeler = droid(scenes::kWheelerDroid, {0, 0, 0});
    GameObject& turret = droid(scenes::kStaticDroid, {6, 0, 0});
    auto& motor = *wheeler.getComponent<platform::DroidFreeMotor>();
    motor.walkingSpeed = 0.0f;  // it stays right under the player
    t.seconds(1.0);
    const Vec3 facing = motor.facingDirection();
    // Straight overhead the horizontal direction to the player has zero length and gives no
    // heading, so the motor has to keep its last one.
    placePlayer(wheeler.transform().position() + Vec3(0, 3, 0));
    t.frame();
    EXPECT_EQ(motor.facingDirection(), facing);
    t.seconds(0.5);
    EXPECT_TRUE(finite(wheeler.transform().rotation()));
    placePlayer(turret.transform().position() + Vec3(0, 3, 0));
    t.seconds(0.5);
    GameObject* head = controllerOf<StaticAttackController>(turret).head.get();
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(finite(head->transform().rotation()));
}

TEST_F(Droids, AHomingProjectileOnItsTargetKeepsItsWay) {
    // Launched from inside the player's collider, right at the centre it homes on.
    GameObject* shot = t.world.instantiate(scenes::kDroidLaserProjectile, player->transform().position() + Vec3(0, 1, 0),
                                           platform::Quat(1, 0, 0, 0));
    ASSERT_NE(shot, nullptr);
    auto& homing = *shot->getComponent<ProjectileTargetable>();
    // Without noise nothing hides the case under test: the way to the target has no length, and
    // the flight direction must still come out as a unit vector.
    homing.noise = 0.0f;
    t.frame();
    EXPECT_TRUE(finite(shot->transform().rotation()));
    EXPECT_FLOAT_EQ(glm::length(homing.flightDirection()), 1.0f);
}

TEST_F(Droids, ADroidShotBeforeItsBrainIsReadyTakesNoDamage) {
    GameObject& d = droid(scenes::kWheelerDroid, {0, 0, 0});
    auto& health = *d.getComponent<DroidHealth>();
    health.OnDamage(DamageInfo(DamageType::Bullet, 20.0f));
    EXPECT_FLOAT_EQ(health.health, 100.0f);
    t.frame();  // activated, still waking up
    health.OnDamage(DamageInfo(DamageType::Bullet, 20.0f));
    EXPECT_FLOAT_EQ(health.health, 100.0f);
    // Both earlier shots were ignored, one before the first frame and one just after it. Only the
    // third counts, so health goes from 100 to 80 and not to 40.
    t.seconds(1.0);
    health.OnDamage(DamageInfo(DamageType::Bullet, 20.0f));
    EXPECT_FLOAT_EQ(health.health, 80.0f);
}

TEST_F(Droids, AShotDroidTurnsOnThePlayerItCannotSee) {
    wall->setActive(true);
    GameObject& d = droid(scenes::kWheelerDroid, {0, 0, 0});
    t.seconds(1.0);
    EXPECT_FALSE(brain(d).hasPlayer());
    // The wall stays up, so the brain can only have learned of the player from the damage.
    d.getComponent<DroidHealth>()->OnDamage(DamageInfo(DamageType::Bullet, 20.0f));
    EXPECT_TRUE(brain(d).hasPlayer());
}

TEST_F(Droids, TheWheelsRollForwardTogetherAsTheDroidDrivesStraight) {
    GameObject& d = droid(scenes::kWheelerDroid, {0, 0, 0});
    auto& motor = *d.getComponent<WheelerMovementMotor>();
    t.seconds(1.0);  // it drives straight at the player 10 m ahead
    const Vec3 right = motor.rightWheel->transform().localEulerAngles();
    const Vec3 left = motor.leftWheel->transform().localEulerAngles();
    EXPECT_GT(d.transform().position().z, 1.0f);
    // Two wheels standing still would also agree with each other, so the test first makes sure
    // that the right one has turned at all.
    EXPECT_NE(right, Vec3(0.0f));
    EXPECT_NEAR(right.x, left.x, 1.0f);
}

TEST_F(Droids, TheHoveringDroidFliesAtThePlayerBrakesAndHitsIt) {
    GameObject& d = droid(scenes::kHoverDroid, {0, 0, -10});
    auto& gun = *d.getComponent<platform::DroidGatling>();
    placePlayer({0, 0, 10});
    t.seconds(8.0);
    const float distance = glm::distance(d.transform().position(), player->transform().position());
    // The droid starts 20 m away. Ending between 2 and 6 m shows that it both closed in and held
    // off before reaching the player.
    EXPECT_LT(distance, 6.0f);
    EXPECT_GT(distance, 2.0f);
    EXPECT_GT(d.transform().position().y, 1.0f);  // it hovers
    EXPECT_GT(gun.hits(), 0);
}

TEST_F(Droids, AnEffectGoesOrSwitchesOffOnceItsParticlesEnd) {
    for (bool onlyDeactivate : {false, true}) {
        SCOPED_TRACE(onlyDeactivate);
        GameObject* effect = t.world.instantiate(scenes::kDroidExplosion, Vec3(0.0f), platform::Quat(1, 0, 0, 0));
        ASSERT_NE(effect, nullptr);
        effect->getComponent<ParticleSystemController>()->OnlyDeactivate = onlyDeactivate;
        // The handle tells the two endings apart: it is empty once the effect is destroyed, but
        // still valid when the effect was only switched off.
        const platform::Ref<GameObject> handle(effect);
        t.seconds(0.4);
        EXPECT_TRUE(handle && handle->activeSelf());
        // This makes 1.1 s in all. The effect was still active at 0.4 s, and its particles must
        // have ended by now.
        t.seconds(0.7);
        EXPECT_EQ(static_cast<bool>(handle), onlyDeactivate);
        if (handle) {
            EXPECT_FALSE(handle->activeSelf());
        }
    }
}

TEST(DamageInfo, TheConstructorsFillWhatTheyAreNotGiven) {
    const DamageInfo plain(5.0f);
    EXPECT_EQ(plain.type, DamageType::None);
    EXPECT_EQ(plain.normal, Vec3(0, 0, 1));
    EXPECT_EQ(plain.direction, Vec3(0, -1, 0));
    platform::RaycastHit hit;
    hit.point = {1, 2, 3};
    hit.normal = {0, 1, 0};
    platform::testing::TestWorld t;
    GameObject& attacker = t.object("Attacker");
    const DamageInfo full(DamageType::Laser, 7.0f, Vec3(1, 0, 0), hit, &attacker);
    EXPECT_EQ(full.point, hit.point);
    EXPECT_EQ(full.normal, hit.normal);
    EXPECT_EQ(full.direction, Vec3(1, 0, 0));
    EXPECT_EQ(full.instigator.get(), &attacker);
    // Without a hit to copy from, the point stays at the origin.
    EXPECT_EQ(DamageInfo(DamageType::Melee, 1.0f, Vec3(0, 0, -1)).point, Vec3(0.0f));
}

}  // namespace opponents::testing
