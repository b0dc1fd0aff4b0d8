// The animation clock: which timeline positions a step passes, and who is advanced.
#include <gtest/gtest.h>

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationService.h"
#include "platform/animation/Animator.h"
#include "platform/testing/TestWorld.h"

using namespace platform;

namespace {

// A table of cases checks the event arithmetic alone, without a world, and a second test checks
// the service inside a running one. moments() calls eventCrossings with a length of 1 and keeps
// just the time of each crossing, so a case can state its result as a list of numbers. The service
// test then compares the player counts and clocks as components are disabled and an object is
// destroyed.
std::vector<double> moments(std::vector<float> positions, WrapMode wrap, double from, double to, bool includeFrom) {
    std::vector<double> out;
    for (auto& c : eventCrossings(positions, 1.0, wrap, from, to, includeFrom)) out.push_back(c.at);
    return out;
}

TEST(EventCrossings, PassesEachPositionOncePerPass) {
    struct Case {
        const char* what;
        std::vector<float> positions;
        WrapMode wrap;
        double from, to;
        bool includeFrom;
        std::vector<double> expected;
    };
    // A step covers the times after from, up to and including to; includeFrom adds from itself. So
    // 0.9 to 1.0 passes 1.0, while 0.5 to 0.6 does not pass 0.5 again. In ping-pong a position p
    // returns at 2 - p: 0.25 comes back at 1.75, and the turning point 1.0 next comes at 3.0, not
    // twice at 1.0.
    std::vector<Case> cases = {
        {"start counts on the first step", {0.0f}, WrapMode::Once, 0.0, 0.1, true, {0.0}},
        {"start not again", {0.0f}, WrapMode::Once, 0.0, 0.1, false, {}},
        {"once passes only the first pass", {0.5f}, WrapMode::Once, 0.0, 3.0, false, {0.5}},
        {"a position at the end", {1.0f}, WrapMode::ClampForever, 0.9, 1.0, false, {1.0}},
        {"loop passes every pass", {0.5f}, WrapMode::Loop, 0.2, 3.0, false, {0.5, 1.5, 2.5}},
        {"loop from late in a pass", {0.25f}, WrapMode::Loop, 5.3, 6.3, false, {6.25}},
        {"ping-pong out and back", {0.25f}, WrapMode::PingPong, 0.0, 2.0, false, {0.25, 1.75}},
        {"ping-pong turning point once", {1.0f}, WrapMode::PingPong, 0.0, 3.5, false, {1.0, 3.0}},
        {"in time order", {0.75f, 0.25f}, WrapMode::Loop, 0.0, 1.0, false, {0.25, 0.75}},
        {"an edge belongs to one step", {0.5f}, WrapMode::Once, 0.5, 0.6, false, {}},
        {"backwards passes nothing", {0.5f}, WrapMode::Loop, 0.6, 0.4, false, {}},
    };
    for (auto& c : cases) {
        auto got = moments(c.positions, c.wrap, c.from, c.to, c.includeFrom);
        // Has to be an ASSERT: the loop below indexes expected by the size of got.
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-9) << c.what;
    }
}

TEST(AnimationService, AdvancesOnlyEnabledPlayersOnActiveObjects) {
    platform::testing::TestWorld t;
    GameObject& a = t.object("A");
    GameObject& b = t.object("B");
    Animation& shown = a.addComponent<Animation>();
    Animation& switchedOff = b.addComponent<Animation>();
    Animator& animator = b.addComponent<Animator>();
    animator.setController(AnimatorController{{}, {{"Idle", 1.0f, true}}, "", {}});
    auto& service = t.world.service<AnimationService>();
    EXPECT_EQ(service.playerCount(), 2u);
    EXPECT_EQ(service.animatorCount(), 1u);

    for (Animation* p : {&shown, &switchedOff}) {
        p->addClip({"spin", 1.0f, WrapMode::Loop});
        p->play("spin");
    }
    switchedOff.setEnabled(false);
    animator.setEnabled(false);
    EXPECT_EQ(service.playerCount(), 1u);
    t.seconds(0.5);
    EXPECT_NEAR(shown.currentTime(), 0.5f, 1e-4f);
    EXPECT_FALSE(switchedOff.isPlaying());
    EXPECT_FLOAT_EQ(animator.stateTime(), 0.0f);

    // The other player is still disabled, so removing this one brings the count to 0. The count is
    // read after a further frame.
    t.world.destroy(a);
    t.frame();
    EXPECT_EQ(service.playerCount(), 0u);
}

}  // namespace
