// The level's time keeper on the first map: normal speed at scene start, slow motion eased back in
// real time while play goes on, and no easing while paused or while the player is away.
#include "levelplay/TimeManagerScript.h"

#include "levelplay/LevelFixture.h"

namespace levelplay::testing {
namespace {

class TimeManager : public LevelFixture {
public:
    TimeManagerScript& keeper() { return *TimeManagerScript::Instance.get(); }
    float scale() { return t.time().timeScale(); }
};

TEST_F(TimeManager, ALevelLoadedFromAPausedSceneStartsAtNormalSpeed) {
    t.time().setTimeScale(0.00001f);
    play(0, 0);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    ASSERT_NE(TimeManagerScript::Instance.get(), nullptr);
}

TEST_F(TimeManager, SlowMotionEasesBackToFullSpeedWithinTwoRealSeconds) {
    play(0, 0);
    t.seconds(0.5);
    keeper().DoSlowMotion();
    EXPECT_FLOAT_EQ(scale(), 0.05f);
    EXPECT_NEAR(t.time().fixedDeltaTime(), 0.01f, 1e-6f) << "the slow step is the scale times 0.2 s";
    t.seconds(1.0);
    EXPECT_NEAR(scale(), 0.55f, 0.02f) << "half a step per real second, whatever the scale";
    t.seconds(0.8);
    EXPECT_LT(scale(), 1.0f);
    t.seconds(0.15);
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "and never past full speed";
    t.seconds(1.0);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

TEST_F(TimeManager, NoEasingWhilePausedOrWhileThePlayerIsAway) {
    play(0, 0);
    t.seconds(0.5);
    keeper().DoSlowMotion();
    ui().isGamePause = true;
    t.seconds(3.0);
    EXPECT_FLOAT_EQ(scale(), 0.05f);
    ui().isGamePause = false;
    L.player->setActive(false);
    t.seconds(3.0);
    EXPECT_FLOAT_EQ(scale(), 0.05f);
    L.player->setActive(true);
    t.time().setTimeScale(platform::Time::kPauseScale);  // the window out of focus
    t.seconds(3.0);
    EXPECT_FLOAT_EQ(scale(), platform::Time::kPauseScale);
    t.time().setTimeScale(0.05f);
    t.seconds(2.1);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

}  // namespace
}  // namespace levelplay::testing
