// The camera feel: the weapon's sway and spring behind the view's turns, the showcase camera's
// circling, and the start-up tweens, which play on while the game is paused.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/MathUtil.h"
#include "platform/effects/Tween.h"
#include "platform/testing/TestWorld.h"
#include "player/CamRotate.h"
#include "player/ItweeEffectGenerator.h"
#include "player/gunSpring.h"
#include "player/gunsway.h"

namespace player {
namespace {

using platform::GameObject;
using platform::Vec3;

// The scalar part of a unit quaternion is the cosine of half its angle, so the angle is twice the
// arc cosine. Taking the absolute value treats q and -q as the same rotation, and the cap at 1
// stops a rounding excess from turning the result into NaN. A w of 0.866 gives 30 degrees doubled,
// 60.
float angleFromRest(const GameObject& o) {
    const platform::Quat q = o.transform().localRotation();
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(q.w))));
}

struct SwayCase {
    float turnPerFrame;  // degrees of yaw
    bool sways;
};

class Sway : public ::testing::TestWithParam<SwayCase> {};

TEST_P(Sway, OnlyTurnsOfHalfADegreeAFrameOrMoreSwayTheWeapon) {
    platform::testing::TestWorld t;
    GameObject* view = nullptr;
    GameObject* weapon = nullptr;
    t.build([&] {
        view = &t.object("View");
        // The weapon hangs below the view, so its local rotation holds the sway alone and not the
        // view's own turn.
        weapon = &t.object("Weapon", view);
        weapon->addComponent<gunsway>().root = view;
    });
    t.frame();  // the sway takes the view's angles at rest
    // The angle set is absolute and grows by the same step each frame; f + 1 makes the first pass
    // turn already. At 0.6 degrees a frame the view ends at 18 degrees.
    for (int f = 0; f < 30; ++f) {
        view->transform().setLocalEulerAngles(Vec3(0.0f, GetParam().turnPerFrame * static_cast<float>(f + 1), 0.0f));
        t.frame();
    }
    // Comparing the two booleans lets one line check both outcomes; the angle is printed because a
    // failed comparison would show only true and false.
    EXPECT_EQ(angleFromRest(*weapon) > 0.5f, GetParam().sways) << angleFromRest(*weapon);
}

// The cases at 0.4 and 0.6 sit on either side of the half-degree limit, and the -5 case shows that
// the direction of the turn does not matter.
INSTANTIATE_TEST_SUITE_P(Turns, Sway,
                         ::testing::Values(SwayCase{0.0f, false}, SwayCase{0.4f, false}, SwayCase{0.6f, true},
                                           SwayCase{5.0f, true}, SwayCase{-5.0f, true}));

TEST(GunSpring, ATurnSwingsTheWeaponAndItComesBackToRestExactly) {
    platform::testing::TestWorld t;
    GameObject* body = nullptr;
    GameObject* weapon = nullptr;
    gunSpring* spring = nullptr;
    t.build([&] {
        body = &t.object("Body");
        weapon = &t.object("Weapon", body);
        // A rest yaw other than zero tells a return to the weapon's own rest apart from a return
        // to zero.
        weapon->transform().setLocalEulerAngles(Vec3(0.0f, 2.0f, 0.0f));
        spring = &weapon->addComponent<gunSpring>();
        spring->yrotator = body;
        spring->xrotator = body;
    });
    t.frames(2);
    // The whole 10 degrees come in a single step, after two frames in which the body stood still.
    body->transform().setLocalEulerAngles(Vec3(0.0f, 10.0f, 0.0f));
    t.frames(3);
    EXPECT_GT(std::fabs(spring->yposition), 0.01f);
    EXPECT_LE(std::fabs(spring->yposition), 0.3f);  // the spring's reach
    t.seconds(10.0);
    // The comparison is exact on purpose: a spring that only crept towards zero would leave a
    // small remainder and fail here.
    EXPECT_EQ(spring->yposition, 0.0f);
    EXPECT_EQ(spring->y, 0.0f);
    EXPECT_NEAR(weapon->transform().localEulerAngles().y, 2.0f, 1e-3f);
}

TEST(CamRotateTest, WithNoInputTheShowcaseCameraCirclesItsCentreAQuarterDegreeAFrame) {
    platform::testing::TestWorld t;
    GameObject* cam = nullptr;
    CamRotate* orbit = nullptr;
    t.build([&] {
        GameObject& centre = t.object("Centre");
        centre.transform().setPosition(Vec3(1.0f, 0.0f, 1.0f));
        cam = &t.object("ShowcaseCamera");
        cam->setTag("MainCamera");
        // The view starts narrower than its normal 60 degrees, so that the widening checked below
        // has something to do.
        cam->addComponent<platform::Camera>().fieldOfView = 30.0f;
        cam->transform().setPosition(Vec3(1.0f, 1.0f, -4.0f));
        orbit = &cam->addComponent<CamRotate>();
        orbit->vehicleRoot = &centre;
    });
    t.seconds(10.0);
    // x is the step of one frame, not the angle reached: it is still a quarter degree after 600
    // frames, by which time the camera has turned about 150 degrees.
    EXPECT_NEAR(orbit->x, 0.25f, 1e-3f);
    const Vec3 p = cam->transform().position();
    // The camera starts at z -4 and the centre lies at z 1, both at x 1, so the circle's radius is
    // 5. The radius and the height must survive the whole run without drift.
    EXPECT_NEAR(std::hypot(p.x - 1.0f, p.z - 1.0f), 5.0f, 1e-3f);
    EXPECT_NEAR(p.y, 1.0f, 1e-4f);
    EXPECT_GT(cam->getComponent<platform::Camera>()->fieldOfView, 55.0f);  // widening back to 60

    // A finger dragged to the right turns it the other way.
    t.input().setAxis(platform::InputGroup::Touch, "Mouse X", 1.0f);
    for (int f = 0; f < 120; ++f) {
        // The touch is set again before each frame, moving 30 to the right each time, so the drag
        // lasts for the whole loop.
        t.input().setTouches({platform::Touch{0, {600.0f, 300.0f}, {30.0f, 0.0f}, platform::TouchPhase::Moved}});
        t.frame();
    }
    EXPECT_LT(orbit->x, -9.0f);
}

class StartUpTween : public ::testing::Test {
public:
    platform::testing::TestWorld t;
    GameObject* panel = nullptr;
    ItweeEffectGenerator* tween = nullptr;
    // The caller's settings are applied last, inside the world's build, so they can replace the
    // one-second duration set here.
    void build(const std::function<void(ItweeEffectGenerator&)>& set) {
        t.build([&] {
            panel = &t.object("Panel");
            tween = &panel->addComponent<ItweeEffectGenerator>();
            tween->time = 1.0f;
            set(*tween);
        });
    }
};

TEST_F(StartUpTween, MovesTurnsAndScalesInRealTimeWhileTheGameIsPaused) {
    build([](ItweeEffectGenerator& g) {
        g.effectType1 = ItweeEffectGenerator::EffectType::MoveTo;
        g.effectType2 = ItweeEffectGenerator::EffectType::RotateTo;
        g.effectType3 = ItweeEffectGenerator::EffectType::ScaleTo;
        g.movePosition = Vec3(0.0f, 2.0f, 0.0f);
        g.angle = "y";
        g.angleRotaion = 90.0f;
        g.scaleVector = Vec3(2.0f);
    });
    // At this scale 1.5 seconds amount to 0.000015 seconds of game time, so a one-second tween can
    // finish only if it runs on real time.
    t.time().setTimeScale(0.00001f);
    t.seconds(1.5);
    EXPECT_NEAR(panel->transform().position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(panel->transform().eulerAngles().y, 90.0f, 1e-2f);
    EXPECT_NEAR(panel->transform().localScale().x, 2.0f, 1e-4f);
}

TEST_F(StartUpTween, AMoveFromLeadsOnlyInTheFirstSlotAndThreeNonesOnlyWait) {
    build([](ItweeEffectGenerator& g) {
        // The first slot keeps its default, so the move-from in the second slot has no leading
        // effect and must not reach the tween service at all.
        g.effectType2 = ItweeEffectGenerator::EffectType::MoveFrom;
        g.movePosition = Vec3(5.0f, 0.0f, 0.0f);
    });
    t.seconds(2.0);
    EXPECT_EQ(t.world.service<platform::Tween>().requestCount(), 0u);
    EXPECT_EQ(panel->transform().position(), Vec3(0.0f));
}

TEST_F(StartUpTween, AMoveFromComesBackFromItsPlaceToWhereTheObjectStood) {
    build([](ItweeEffectGenerator& g) {
        g.effectType1 = ItweeEffectGenerator::EffectType::MoveFrom;
        g.movePosition = Vec3(5.0f, 0.0f, 0.0f);
        g.startDelayDuration = 0.5f;
    });
    t.seconds(0.4);
    EXPECT_EQ(panel->transform().position().x, 0.0f);  // still waiting
    // This makes 0.6 seconds in all, 0.1 into the tween: the object has jumped to x 5 and is only
    // beginning its way back to 0.
    t.seconds(0.2);
    EXPECT_GT(panel->transform().position().x, 3.0f);
    // The tween ends at 1.5 seconds, the delay plus its duration, and the clock now stands at 1.6.
    t.seconds(1.0);
    EXPECT_NEAR(panel->transform().position().x, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace player
