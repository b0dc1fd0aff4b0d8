// Same seed, same game; the random source's ranges; the maths helpers the game leans on.
#include <gtest/gtest.h>

#include "platform/core/MathUtil.h"
#include "platform/testing/TestWorld.h"
#include "scenes/SceneCatalog.h"
#include "words/SceneNames.h"

using namespace platform;
using platform::testing::TestWorld;

namespace {

// Plays the demo scene for 240 frames in a world of its own and returns every object's position
// per frame as one flat list. Nothing carries over between runs but the seed.
std::vector<float> runDemo(uint64_t seed) {
    TestWorld t(seed);
    scenes::registerAll(t.world);
    t.world.loadScene(words::kDemoScene);
    std::vector<float> trace;
    for (int i = 0; i < 240; ++i) {
        t.frame();
        // Positions are appended in visiting order with no names, so a change in the order or
        // number of objects alters the trace as well as a change in movement.
        t.world.forEachObject([&](GameObject& o) {
            Vec3 p = o.transform().position();
            trace.insert(trace.end(), {p.x, p.y, p.z});
        });
    }
    trace.push_back(static_cast<float>(t.world.objectCount()));
    return trace;
}

TEST(Determinism, TwoRunsWithTheSameSeedGiveTheSameGame) {
    // Compared exactly, with no tolerance, so the smallest drift counts as a difference. The
    // second check shows that the seed really affects the scene.
    EXPECT_EQ(runDemo(7), runDemo(7));
    EXPECT_NE(runDemo(7), runDemo(8));
}

TEST(Random, IntegerRangesExcludeTheTopFloatRangesIncludeBoth) {
    Random r(3);
    bool saw2 = false, saw3 = false;
    for (int i = 0; i < 1000; ++i) {
        // The argument types choose the rule: integers 2 and 4 can give 2 or 3, while the float
        // range may return either end.
        int v = r.range(2, 4);
        ASSERT_TRUE(v == 2 || v == 3);
        saw2 |= v == 2;
        saw3 |= v == 3;
        float f = r.range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
    }
    EXPECT_TRUE(saw2 && saw3);
    // An empty integer range returns its lower bound.
    EXPECT_EQ(r.range(5, 5), 5);
}

TEST(MathHelpers, RoundHalfToEvenAndSafeNormalise) {
    struct Case { float in; int out; };
    // Ties go to the even neighbour: 12.5 gives 12 but 13.5 gives 14. The last two cases aren't
    // ties and round to the nearest.
    for (Case c : {Case{12.5f, 12}, {13.5f, 14}, {0.5f, 0}, {1.5f, 2}, {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}})
        EXPECT_EQ(math::roundToInt(c.in), c.out) << c.in;
    // A zero vector has no direction, so it comes back as zero and not as the result of a division
    // by zero.
    EXPECT_EQ(math::normalized(Vec3(0.0f)), Vec3(0.0f));
    EXPECT_NEAR(glm::length(math::normalized(Vec3(3, 4, 0))), 1.0f, 1e-6f);
    EXPECT_EQ(math::moveTowards(1.0f, 2.0f, 5.0f), 2.0f) << "no overshoot";
}

TEST(MathHelpers, EulerAnglesAndLookRotationFollowTheGameAxes) {
    Quat yaw90 = math::quatFromEuler(Vec3(0, 90, 0));
    Vec3 f = yaw90 * Vec3(0, 0, 1);
    EXPECT_NEAR(f.x, 1.0f, 1e-5f);  // turning right by 90 degrees faces +x
    Quat pitchDown = math::quatFromEuler(Vec3(30, 0, 0));
    EXPECT_LT((pitchDown * Vec3(0, 0, 1)).y, 0.0f) << "positive pitch looks down";
    // The yaw must return as 200 and not as the equivalent -160.
    Vec3 e = math::eulerFromQuat(math::quatFromEuler(Vec3(20, 200, 10)));
    EXPECT_NEAR(e.x, 20, 1e-3);
    EXPECT_NEAR(e.y, 200, 1e-3);
    EXPECT_NEAR(e.z, 10, 1e-3);
    Quat look = math::lookRotation(Vec3(1, 0, 1));
    Vec3 lf = look * Vec3(0, 0, 1);
    EXPECT_NEAR(lf.x, lf.z, 1e-5f);
    EXPECT_NEAR((look * Vec3(0, 1, 0)).y, 1.0f, 1e-5f);
}

}  // namespace
