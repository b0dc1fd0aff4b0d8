// How a figure stands, read from its animator: the real soldier's and melee robot's templates,
// posed from the parameters and states their behaviours set.
#include <gtest/gtest.h>

#include "../platform/ai/AIScene.h"
#include "frontend/FigureMotion.h"
#include "opponents/EnemyMovement.h"
#include "platform/ai/AIAnimationDriver.h"
#include "platform/ai/AIGun.h"
#include "platform/animation/Animator.h"
#include "platform/animation/PoseParameters.h"
#include "platform/core/ShapeRenderer.h"
#include "scenes/EnemyTemplates.h"
#include "scenes/SceneCatalog.h"

namespace {

using namespace platform;
using frontend::figureMatrix;

// Checks figureMatrix() by where it draws a figure's parts. SetUp() registers and bakes the
// scenes, and make() places one template and switches off what would drive its animator, so a pose
// comes only from the parameters, triggers and states a test sets. A test usually records a part's
// drawn centre first, makes a change, lets frames or seconds pass, and compares. The pose lives in
// the drawn matrix and not in the part's transform, which is why drawnAsItStands() can compare the
// two.
class FigureMotionTest : public platform::testing::AIScene {
public:
    GameObject* figure = nullptr;
    Animator* animator = nullptr;

    void SetUp() override {
        AIScene::SetUp();
        scenes::registerAll(t.world);
        bake();
    }
    // The figure stands alone at the origin facing +z; its animator is driven by the test alone.
    void make(const char* name) {
        figure = t.world.instantiate(name, Vec3(0), Quat(1, 0, 0, 0));
        ASSERT_NE(figure, nullptr);
        figure->getComponent<AIAnimationDriver>()->setEnabled(false);
        // The walker is optional, so templates without one can be used; the animation driver above
        // is required.
        if (auto* walker = figure->getComponent<opponents::EnemyMovement>()) walker->setEnabled(false);
        animator = figure->getComponent<Animator>();
        // One frame runs before anything is measured, so rest positions come from a figure that
        // has been updated once.
        t.frame();
    }
    // Where the centre of the shape at `path` is drawn now.
    Vec3 drawn(const char* path) const {
        const Transform* at = figure->transform().find(path);
        EXPECT_NE(at, nullptr) << path;
        const auto* shape = at ? at->gameObject().getComponent<ShapeRenderer>() : nullptr;
        // A missing part has already failed with its path; returning the origin lets the test go
        // on instead of following a null pointer.
        if (!shape) return Vec3(0.0f);
        // The offset is in the shape's own space, and the w of 1 makes the matrix's translation
        // apply to it.
        return Vec3(figureMatrix(*shape) * Vec4(shape->offset, 1.0f));
    }
    // Compares exactly, with no tolerance: a part with no pose on it must get its own matrix back
    // unchanged. The path must exist and carry a shape.
    bool drawnAsItStands(const char* path) const {
        const auto* shape = figure->transform().find(path)->gameObject().getComponent<ShapeRenderer>();
        return figureMatrix(*shape) == shape->transform().localToWorldMatrix();
    }
};

// Soldier parts, as paths below the figure's root. The boot hangs under the knee, so it moves with
// both hip and knee.
constexpr const char* kLeftBoot = "Body/Legs/LegL/KneeL/Boot";
constexpr const char* kRightBoot = "Body/Legs/LegR/KneeR/Boot";
constexpr const char* kThigh = "Body/Legs/LegL/Thigh";
constexpr const char* kRightThigh = "Body/Legs/LegR/Thigh";
constexpr const char* kBelt = "Body/Torso/Belt";
constexpr const char* kFace = "Body/Head/Face";
constexpr const char* kGun = "Body/GunArm/Gun";

TEST_F(FigureMotionTest, StandingStillTheSoldierIsDrawnWhereHisPartsAre) {
    make(scenes::kRifleSoldier);
    // Without this the gun is held at the low ready, which is itself a pose, and would not be
    // drawn where its transform puts it.
    animator->setBool(pose::kEngaging, true);
    t.frames(10);
    for (const char* part : {kLeftBoot, kThigh, kFace, kGun, "Body/Torso/Vest"})
        EXPECT_TRUE(drawnAsItStands(part)) << part;
}

TEST_F(FigureMotionTest, RunningTheLegsSwingInTurnsWiderAtSpeed) {
    make(scenes::kRifleSoldier);
    const float rest = drawn(kLeftBoot).z;
    auto widestStride = [&](float speed) {
        animator->setFloat(pose::kSpeed, speed);
        float widest = 0.0f;
        for (int i = 0; i < 40; ++i) {
            t.frame();
            // The figure stands at the origin, so thighs swung opposite ways have z of opposite
            // sign: 0.1 and -0.1 give -0.01 and pass, 0.1 and 0.1 give 0.01 and fail. The small
            // allowance covers the moment they pass each other.
            EXPECT_LE(drawn(kThigh).z * drawn(kRightThigh).z, 1e-5f) << "both legs forward at once, frame " << i;
            // The absolute distance counts the swing backwards as well as forwards.
            widest = std::max(widest, std::abs(drawn(kLeftBoot).z - rest));
        }
        return widest;
    };
    const float run = widestStride(3.2f);
    EXPECT_GT(run, 0.3f) << "a run's stride";
    const float walk = widestStride(0.5f);
    EXPECT_GT(walk, 0.05f);
    EXPECT_LT(walk, run) << "a walk's stride is shorter";
}

TEST_F(FigureMotionTest, InCoverTheSoldierCrouchesOnBentLegsAndADeadOneIsLeftToHisFall) {
    make(scenes::kRifleSoldier);
    const Vec3 hip = drawn(kBelt), face = drawn(kFace), gun = drawn(kGun);
    animator->setBool(pose::kCrouch, true);
    t.frame();
    EXPECT_LT(drawn(kBelt).y, hip.y - 0.3f) << "the hips sink";
    EXPECT_LT(drawn(kFace).y, face.y - 0.3f) << "and the head and gun with them";
    EXPECT_LT(drawn(kGun).y, gun.y - 0.3f);
    for (const char* boot : {kLeftBoot, kRightBoot}) {
        // The hips drop by more than 0.3, and straight legs would take the boots down with them.
        // Staying between -0.1 and 0.25 shows that the bent knees take up the drop.
        EXPECT_LT(drawn(boot).y, 0.25f) << boot << " stays on the ground";
        EXPECT_GT(drawn(boot).y, -0.1f) << boot;
    }
    EXPECT_GT(drawn("Body/Legs/LegL/KneeL/Shin").z, 0.1f) << "the front knee comes forward";

    // The crouch parameter is still set here, so a thigh back at its own matrix shows that death
    // overrides the crouch.
    animator->setTrigger("isDie");
    t.frame();
    EXPECT_TRUE(drawnAsItStands(kThigh));
}

TEST_F(FigureMotionTest, TheGunRisesToTheShoulderToAimAndKicksBackAtEachShot) {
    make(scenes::kRifleSoldier);
    const Vec3 low = drawn(kGun);
    animator->setBool(pose::kEngaging, true);
    t.frame();
    const Vec3 aimed = drawn(kGun);
    EXPECT_GT(aimed.y, low.y + 0.08f) << "raised from the low ready";

    figure->getComponent<AIGun>()->fireAt(Vec3(0, 1.4f, 20));
    // Read with no frame in between: the kick is there as soon as the shot is fired.
    const Vec3 kicked = drawn(kGun);
    EXPECT_LT(kicked.z, aimed.z - 0.04f) << "the shot pushes the gun back";
    t.seconds(0.05);
    EXPECT_LT(drawn(kGun).z, aimed.z - 0.005f);
    EXPECT_GT(drawn(kGun).z, kicked.z) << "the kick dies away";
    // By now 0.25 s have passed since the shot, and the gun must be back at the aimed position,
    // not at the low ready.
    t.seconds(0.2);
    EXPECT_NEAR(glm::distance(drawn(kGun), aimed), 0.0f, 1e-4f);
}

TEST_F(FigureMotionTest, AHitMakesTheFigureFlinchForAMoment) {
    make(scenes::kRifleSoldier);
    const Vec3 face = drawn(kFace);
    // The message starts at the torso and travels up the hierarchy, so the flinch must work for a
    // hit on a part below the root.
    t.world.sendMessageUpwards(figure->transform().find("Body/Torso")->gameObject(), "Damage", 5.0f);
    EXPECT_LT(drawn(kFace).z, face.z - 0.05f) << "jolted back";
    t.seconds(0.5);
    EXPECT_NEAR(glm::distance(drawn(kFace), face), 0.0f, 1e-4f);
}

TEST_F(FigureMotionTest, TheMeleeRobotRaisesItsBladesOverheadAndSlashesDownThroughItsAttack) {
    make(scenes::kMeleeRobot);
    constexpr const char* kBlade = "Body/Chassis/ShoulderR/Blade";
    const Vec3 rest = drawn(kBlade);
    animator->play("Attack");  // one second long
    t.seconds(0.42);
    const Vec3 raised = drawn(kBlade);
    EXPECT_GT(raised.y, rest.y + 1.2f) << "raised overhead";
    // Now 0.75 s into the one-second attack, after the downward slash.
    t.seconds(0.33);
    const Vec3 slashed = drawn(kBlade);
    EXPECT_LT(slashed.y, raised.y - 0.6f) << "brought down";
    EXPECT_GT(slashed.z, rest.z + 0.3f) << "in front";
    // At 1.15 s the attack is over, so the blade must be back near its rest position.
    t.seconds(0.4);
    EXPECT_NEAR(glm::distance(drawn(kBlade), rest), 0.0f, 0.05f) << "and back at its side";
}

TEST_F(FigureMotionTest, TheShotgunRobotRaisesItsGunToStrikeAndItKicksAsTheBlastGoesOff) {
    make(scenes::kShotgunRobot);
    constexpr const char* kBarrel = "Body/Chassis/GunArm/Barrel";
    const Vec3 low = drawn(kBarrel);
    animator->play("Attack");  // 1.2 s, the blast halfway
    // Still 0.1 s before the blast at 0.6 s, so this records the aimed gun without any kick.
    t.seconds(0.5);
    const Vec3 aimed = drawn(kBarrel);
    EXPECT_GT(aimed.y, low.y + 0.1f) << "raised to aim";
    // 0.62 s in, just after the blast, while the kick is still strong.
    t.seconds(0.12);
    EXPECT_LT(drawn(kBarrel).z, aimed.z - 0.03f) << "the blast kicks it back";
    // At 0.82 s the kick has died away but the attack still runs, so the barrel returns to its
    // aimed position and not to its low one.
    t.seconds(0.2);
    EXPECT_NEAR(glm::distance(drawn(kBarrel), aimed), 0.0f, 1e-3f);
}

}  // namespace
