// The fly-through camera path: start delay, the hold by a huge delay, and the end of the flight.
#include <gtest/gtest.h>

#include "platform/effects/CameraPathAnimator.h"
#include "platform/testing/TestWorld.h"

using namespace platform;

namespace {

struct CameraPathFixture : ::testing::Test {
    platform::testing::TestWorld t;
    GameObject& camera = t.object("FlyCamera");
    CameraPathAnimator& path = camera.addComponent<CameraPathAnimator>();
    CameraPathFixture() {
        camera.setTag("CameraPath");
        // 10 units along x, then 10 along z: 20 units in 2 s.
        path.points = {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 0, 10}}};
        path.duration = 2.0f;
    }
    Vec3 at() const { return camera.transform().position(); }
};

TEST_F(CameraPathFixture, WaitsItsStartDelayThenFliesAtEvenSpeed) {
    path.startDelay = 1.0f;
    t.frame();  // start: plays from the first point
    EXPECT_TRUE(path.isPlaying());
    t.seconds(0.5);
    EXPECT_TRUE(path.isHeld());
    EXPECT_FLOAT_EQ(path.progress(), 0.0f);

    t.seconds(1.0 - 1.0 / 60.0);  // 1.5 s after play: 0.5 s flown
    EXPECT_NEAR(path.elapsed(), 0.5f, 1e-4f);
    EXPECT_NEAR(at().x, 5.0f, 1e-3f);
    t.seconds(1.0);  // 1.5 s flown: halfway along the second leg
    EXPECT_NEAR(at().x, 10.0f, 1e-3f);
    EXPECT_NEAR(at().z, 5.0f, 1e-3f);
    t.seconds(0.5);
    EXPECT_FALSE(path.isPlaying());
    EXPECT_TRUE(path.finished());
    EXPECT_EQ(at(), Vec3(10, 0, 10));
}

TEST_F(CameraPathFixture, AHugeDelayHoldsTheFlightAndZeroReleasesIt) {
    t.frame();
    t.seconds(0.5);
    Vec3 held = at();
    // The mission description holds the fly-through; its OK button releases it.
    t.world.findWithTag("CameraPath")->getComponent<CameraPathAnimator>()->startDelay = 1000000.0f;
    t.seconds(5.0);
    EXPECT_EQ(at(), held);
    EXPECT_TRUE(path.isPlaying());
    path.startDelay = 0.0f;
    t.seconds(0.5);
    EXPECT_NEAR(path.elapsed(), 61.0f / 60.0f, 1e-4f);  // 31 frames before the hold, 30 after
}

TEST_F(CameraPathFixture, StopsWhereItIsAndLogsAPathWithoutPoints) {
    t.frame();
    t.seconds(0.5);
    path.stop();
    Vec3 stopped = at();
    t.seconds(1.0);
    EXPECT_EQ(at(), stopped);
    EXPECT_FALSE(path.isPlaying());

    path.points.clear();
    path.play();
    EXPECT_FALSE(path.isPlaying());
    EXPECT_TRUE(t.log().contains("without points"));
}

}  // namespace
