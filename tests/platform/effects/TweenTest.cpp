// Tweens: exact arrival, on-complete, cancelling, pause, real time, delays, loops and replacement.
#include <gtest/gtest.h>

#include "platform/effects/Tween.h"
#include "platform/testing/TestWorld.h"

using namespace platform;

namespace {

// Each test starts tweens through the world's Tween service, steps the TestWorld by frames or
// seconds, and compares the object's transform with the value due at that moment. Options built by
// opts() share one completion counter, which tells finished tweens from cancelled, replaced or
// waiting ones. The name and curve checks at the end use static calls and need no world.
struct TweenFixture : ::testing::Test {
    platform::testing::TestWorld t;
    // Members are initialised in declaration order, so t has to stay above the two references
    // taken from it.
    Tween& tweens = t.world.service<Tween>();
    GameObject& panel = t.object("Panel");
    int completed = 0;
    TweenOptions opts(float time, EaseType ease = EaseType::Linear) {
        TweenOptions o;
        o.time = time;
        o.ease = ease;
        o.onComplete = [this] { ++completed; };
        return o;
    }
    Vec3 pos() const { return panel.transform().position(); }
};

TEST_F(TweenFixture, ReachesItsTargetExactlyAtItsDurationAndCompletesOnce) {
    for (EaseType ease : {EaseType::Linear, EaseType::EaseOutExpo, EaseType::EaseOutBack, EaseType::Spring}) {
        panel.transform().setPosition({0, 0, 0});
        completed = 0;
        tweens.moveTo(panel, {3, 1, -7}, opts(1.0f, ease));
        // Frame 59 falls one step short of 1 s and frame 60 reaches it. The comparison there is
        // exact, so the last step must land on the target itself, even for curves that overshoot.
        t.frames(59);
        EXPECT_NE(pos(), Vec3(3, 1, -7)) << static_cast<int>(ease);
        EXPECT_EQ(completed, 0);
        t.frame();
        EXPECT_EQ(pos(), Vec3(3, 1, -7)) << static_cast<int>(ease);
        EXPECT_EQ(completed, 1);
        t.seconds(1.0);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(tweens.isTweening(panel));
    }
}

TEST_F(TweenFixture, LinearMoveIsHalfwayAtHalfTime) {
    tweens.moveTo(panel, {10, 0, 0}, opts(2.0f));
    t.seconds(1.0);
    EXPECT_NEAR(pos().x, 5.0f, 1e-4f);
}

TEST_F(TweenFixture, CancelStopsWhereItIsWithoutCompleting) {
    tweens.moveTo(panel, {10, 0, 0}, opts(1.0f));
    tweens.scaleTo(panel, {2, 2, 2}, opts(1.0f));
    t.seconds(0.5);
    // Cancelling by object ends both the move and the scale, hence no active tweens; the overload
    // further down takes the id of a single tween.
    tweens.cancel(panel);
    Vec3 stopped = pos();
    t.seconds(1.0);
    EXPECT_EQ(pos(), stopped);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens.activeCount(), 0u);

    uint64_t id = tweens.moveTo(panel, {0, 0, 0}, opts(1.0f));
    EXPECT_TRUE(tweens.isRunning(id));
    tweens.cancel(id);
    EXPECT_FALSE(tweens.isRunning(id));
}

TEST_F(TweenFixture, PauseHoldsAScaledTweenAndNotARealTimeOne) {
    GameObject& icon = t.object("Icon");
    tweens.moveTo(panel, {10, 0, 0}, opts(1.0f));
    TweenOptions real = opts(1.0f);
    real.ignoreTimeScale = true;
    tweens.moveTo(icon, {10, 0, 0}, real);
    t.time().setTimeScale(Time::kPauseScale);
    t.seconds(1.0);
    EXPECT_LT(pos().x, 0.01f);
    EXPECT_EQ(icon.transform().position(), Vec3(10, 0, 0));
    // Both tweens raise the same counter, so 1 means that only the real-time one finished.
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, DelayWaitsAndTakesTheStartWhenItEnds) {
    TweenOptions o = opts(1.0f);
    o.delay = 0.5f;
    tweens.moveTo(panel, {10, 0, 0}, o);
    t.seconds(0.25);
    panel.transform().setPosition({4, 0, 0});  // moved during the delay: the tween starts from here
    t.seconds(0.25);
    EXPECT_FLOAT_EQ(pos().x, 4.0f);
    t.seconds(0.5);
    // Halfway from 4 to 10 is 7; a start taken when moveTo was called would give 5.
    EXPECT_NEAR(pos().x, 7.0f, 1e-3f);
    t.seconds(0.5);
    EXPECT_EQ(pos().x, 10.0f);
}

TEST_F(TweenFixture, PingPongGoesBackAndCompletesEveryPass) {
    TweenOptions o = opts(1.0f);
    o.loop = LoopType::PingPong;
    tweens.moveTo(panel, {10, 0, 0}, o);
    t.seconds(1.0);
    EXPECT_EQ(pos().x, 10.0f);
    t.seconds(0.5);
    EXPECT_NEAR(pos().x, 5.0f, 1e-3f);
    t.seconds(0.5);
    EXPECT_EQ(pos().x, 0.0f);
    // One completion at 10 after the first second and another back at 0 after the second.
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(tweens.isTweening(panel));
}

TEST_F(TweenFixture, RotatesOneNamedAxisTheShortWayAndScales) {
    // From 350 to 10 the short way is 20 degrees up through 360, so the midpoint reads 0; the long
    // way would pass 180.
    panel.transform().setEulerAngles({0, 350, 0});
    TweenOptions o = opts(1.0f);
    o.speed = 20.0f;  // 20 degrees to turn at 20 degrees a second
    tweens.rotateTo(panel, "y", 10.0f, o);
    t.seconds(0.5);
    EXPECT_NEAR(panel.transform().eulerAngles().y, 0.0f, 1e-2f);
    t.seconds(0.5);
    EXPECT_NEAR(panel.transform().eulerAngles().y, 10.0f, 1e-3f);

    // Id 0 stands for no tween started.
    EXPECT_EQ(tweens.rotateTo(panel, "w", 10.0f), 0u);
    EXPECT_TRUE(t.log().contains("\"w\""));

    TweenOptions local = opts(0.5f);
    local.isLocal = true;
    tweens.scaleTo(panel, {2, 3, 4}, local);
    t.seconds(0.5);
    EXPECT_EQ(panel.transform().localScale(), Vec3(2, 3, 4));
}

TEST_F(TweenFixture, MoveFromJumpsThereAndComesBack) {
    panel.transform().setPosition({1, 1, 1});
    // The position held at the call becomes the end point, so it must be set beforehand.
    tweens.moveFrom(panel, {1, 5, 1}, opts(0.5f));
    EXPECT_EQ(pos(), Vec3(1, 5, 1));
    t.seconds(0.5);
    EXPECT_EQ(pos(), Vec3(1, 1, 1));
}

TEST_F(TweenFixture, ANewTweenOfTheSameKindReplacesTheOld) {
    tweens.moveTo(panel, {10, 0, 0}, opts(1.0f));
    t.seconds(0.5);
    tweens.moveTo(panel, {0, 10, 0}, opts(1.0f));
    t.seconds(1.0);
    EXPECT_EQ(pos(), Vec3(0, 10, 0));
    // The first move was replaced halfway and never completes, though requestCount still includes
    // it.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.requestCount(), 2u);
}

TEST_F(TweenFixture, WaitsWhileItsObjectIsOffAndEndsWithIt) {
    tweens.moveTo(panel, {10, 0, 0}, opts(1.0f));
    panel.setActive(false);
    // Two seconds would outlast the tween if its time ran while the object is off.
    t.seconds(2.0);
    EXPECT_EQ(pos().x, 0.0f);
    panel.setActive(true);
    t.seconds(1.0);
    EXPECT_EQ(pos().x, 10.0f);

    tweens.moveTo(panel, {0, 0, 0}, opts(1.0f));
    t.world.destroy(panel);
    t.seconds(1.0);
    // The 1 is left from the first move; destroying the panel drops the second without a callback.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST(TweenNames, ScenesNameCurvesAndLoops) {
    EaseType e{};
    LoopType l{};
    EXPECT_TRUE(Tween::easeFromName("easeInOutSine", e));
    EXPECT_EQ(e, EaseType::EaseInOutSine);
    // Names match whatever their case, and e holds another curve here, so the call must overwrite
    // it.
    EXPECT_TRUE(Tween::easeFromName("LINEAR", e));
    EXPECT_EQ(e, EaseType::Linear);
    EXPECT_FALSE(Tween::easeFromName("punch", e));
    EXPECT_TRUE(Tween::loopFromName("pingPong", l));
    EXPECT_EQ(l, LoopType::PingPong);
    // Relies on Spring being the last enumerator; a curve added after it would not be covered.
    for (int i = 0; i <= static_cast<int>(EaseType::Spring); ++i) {
        EXPECT_FLOAT_EQ(Tween::ease(static_cast<EaseType>(i), 0.0f), 0.0f) << i;
        EXPECT_NEAR(Tween::ease(static_cast<EaseType>(i), 1.0f), 1.0f, 1e-6f) << i;
    }
}

}  // namespace
