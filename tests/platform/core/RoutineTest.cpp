// Delayed routines and scheduled calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::TestWorld;

namespace {

// Host offers coroutines and plain methods that leave a trace in log, ticks or calls; the tests
// start them, advance a TestWorld and compare the trace. A routine runs at once up to its first
// wait and then goes on inside later frames, as long as the object it was started on stays active.
// Scheduled calls take a method pointer instead and follow the object's life rather than its
// active state. Frames last a sixtieth of a second, which the expected counts rely on.
class Host : public Behaviour {
public:
    std::vector<std::string> log;
    int ticks = 0;
    int calls = 0;
    bool flag = false;

    Routine WaitScaled(double s) {
        log.push_back("begin");
        co_await waitSeconds(s);
        log.push_back("scaled@" + std::to_string(world().time().frameCount()));
    }
    Routine WaitReal(double s) {
        co_await waitRealSeconds(s);
        log.push_back("real");
    }
    // Has no end of its own, so the count stops only when the routine is stopped from outside. The
    // wait comes before the increment: starting it adds nothing, and each later frame adds one.
    Routine Ticker() {
        for (;;) {
            co_await nextFrame();
            ++ticks;
        }
    }
    Routine Inner() {
        log.push_back("inner-begin");
        co_await waitSeconds(0.1);
        log.push_back("inner-end");
    }
    Routine Outer() {
        log.push_back("outer-begin");
        co_await Inner();
        log.push_back("outer-end");
    }
    Routine UntilFlag() {
        co_await waitUntil([this] { return flag; });
        log.push_back("flag");
    }
    Routine NoWait() {
        log.push_back("done at once");
        co_return;
    }
    Routine ZeroWait() {
        co_await waitSeconds(0);
        log.push_back("zero@" + std::to_string(world().time().frameCount()));
    }
    void Tick() { ++calls; }
    void SwitchOffAndCount() {
        ++calls;
        gameObject().setActive(false);
    }
};

TEST(Routines, StartRunsToTheFirstWaitAndSixtyFramesReachOneSecond) {
    TestWorld t;
    auto& h = t.object("h").addComponent<Host>();
    h.startRoutine(h.WaitScaled(1.0));
    EXPECT_EQ(h.log, std::vector<std::string>{"begin"});
    // 59 frames make 59/60 s, about 0.983, short of the wait; the next one reaches 1.0 and the
    // routine logs frame 60.
    t.frames(59);
    EXPECT_EQ(h.log.size(), 1u);
    t.frame();
    EXPECT_EQ(h.log.back(), "scaled@60");
}

TEST(Routines, EveryWaitEvenOfZeroYieldsAFrame) {
    TestWorld t;
    auto& h = t.object("h").addComponent<Host>();
    t.frame();
    h.startRoutine(h.ZeroWait());  // started between frame 1 and 2
    EXPECT_TRUE(h.log.empty());
    t.frame();
    EXPECT_EQ(h.log, std::vector<std::string>{"zero@2"});
}

TEST(Routines, ARoutineThatEndsWithoutWaitingIsNotCountedAsRunning) {
    TestWorld t;
    auto& h = t.object("h").addComponent<Host>();
    h.startRoutine(h.NoWait());
    EXPECT_EQ(h.log, std::vector<std::string>{"done at once"});
    EXPECT_EQ(h.runningRoutineCount(), 0);
    h.startRoutine(h.Ticker());
    EXPECT_EQ(h.runningRoutineCount(), 1);
    t.frame();
    EXPECT_EQ(h.runningRoutineCount(), 1);
}

TEST(Routines, ARealTimeWaitFinishesDuringPause) {
    TestWorld t;
    auto& h = t.object("h").addComponent<Host>();
    t.time().setTimeScale(Time::kPauseScale);
    h.startRoutine(h.WaitReal(0.5));
    // WaitReal logs nothing before its wait, so "begin" comes from this routine although it starts
    // second.
    h.startRoutine(h.WaitScaled(0.5));
    t.seconds(0.5);
    EXPECT_EQ(h.log, (std::vector<std::string>{"begin", "real"})) << "the scaled wait is still waiting";
}

TEST(Routines, AwaitingAnotherRoutineRunsItInside) {
    TestWorld t;
    auto& h = t.object("h").addComponent<Host>();
    h.startRoutine(h.Outer());
    EXPECT_EQ(h.log, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    // 0.2 s is 12 frames, twice what Inner's 0.1 s wait needs, so there is room for Outer to go on
    // after it. Until then Outer stays suspended, which puts inner-end before outer-end.
    t.seconds(0.2);
    EXPECT_EQ(h.log, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
    EXPECT_EQ(t.world.routineCount(), 0u);
}

TEST(Routines, WaitUntilGoesOnInTheFirstFrameTheConditionHolds) {
    TestWorld t;
    auto& h = t.object("h").addComponent<Host>();
    h.startRoutine(h.UntilFlag());
    t.frames(10);
    EXPECT_TRUE(h.log.empty());
    h.flag = true;
    t.frame();
    EXPECT_EQ(h.log, std::vector<std::string>{"flag"});
}

TEST(Routines, StopWhenTheOwnerIsDeactivatedButNotWhenDisabled) {
    TestWorld t;
    GameObject& o = t.object("h");
    auto& h = o.addComponent<Host>();
    h.startRoutine(h.Ticker());
    t.frames(3);
    EXPECT_EQ(h.ticks, 3);
    h.setEnabled(false);
    t.frames(2);
    EXPECT_EQ(h.ticks, 5) << "disabling stops frame hooks, not routines";
    o.setActive(false);
    t.frames(3);
    o.setActive(true);
    // These frames run with the object active again: were the routine only paused, ticks would go
    // past 5 here.
    t.frames(3);
    EXPECT_EQ(h.ticks, 5) << "deactivation ended the routine for good";
    EXPECT_EQ(t.world.routineCount(), 0u);
}

TEST(Routines, RunOnTheHolderThatStartedThem) {
    TestWorld t;
    GameObject& screen = t.object("screen");
    auto& code = screen.addComponent<Host>();
    GameObject& holderObj = t.object("holder");
    auto& holder = holderObj.addComponent<Host>();
    // The coroutine is a member of code and counts in code.ticks, while its life hangs on holder.
    // It keeps using code through this, so code has to exist as long as the routine runs; the test
    // deactivates screen but does not destroy it.
    holder.startRoutine(code.Ticker());  // the screen's code, run on the holder
    screen.setActive(false);
    t.frames(4);
    EXPECT_EQ(code.ticks, 4) << "the screen going away does not stop the holder's routine";
    holderObj.setActive(false);
    t.frames(2);
    EXPECT_EQ(code.ticks, 4);
}

TEST(Routines, OnAnObjectKeptAcrossLoadsSurviveASceneLoad) {
    TestWorld t;
    t.world.registerScene("a", [](World& w) { w.createObject("scenery"); });
    t.world.registerScene("b", [](World& w) { w.createObject("scenery"); });
    t.world.loadScene("a");
    GameObject& kept = t.object("kept");
    t.world.dontDestroyOnLoad(kept);
    auto& k = kept.addComponent<Host>();
    GameObject& local = t.object("local");
    auto& l = local.addComponent<Host>();
    k.startRoutine(k.Ticker());
    l.startRoutine(l.Ticker());
    t.frames(2);
    // The local object and its routine go with scene a, so l must not be touched from here on. The
    // kept routine has 2 ticks before the load and 3 after, 5 in all.
    t.world.loadScene("b");
    t.frames(3);
    EXPECT_EQ(k.ticks, 5);
    EXPECT_EQ(t.world.routineCount(), 1u);
}

TEST(Routines, DestroyingTheOwnerMidWaitFreesTheRoutine) {
    TestWorld t;
    GameObject& o = t.object("h");
    auto& h = o.addComponent<Host>();
    h.startRoutine(h.WaitScaled(5));
    t.world.destroy(o);
    t.frames(2);
    EXPECT_EQ(t.world.routineCount(), 0u);
}

TEST(ScheduledCalls, FireOnceOrRepeatInScaledTimeAndCanBeCancelled) {
    TestWorld t;
    auto& h = t.object("h").addComponent<Host>();
    h.invoke(&Host::Tick, 0.5f);
    EXPECT_TRUE(h.isInvoking(&Host::Tick));
    t.seconds(0.5);
    EXPECT_EQ(h.calls, 1);
    EXPECT_FALSE(h.isInvoking(&Host::Tick));

    h.calls = 0;
    h.invokeRepeating(&Host::Tick, 0.0f, 0.25f);
    t.seconds(1.0);
    EXPECT_EQ(h.calls, 5);  // at 0, 0.25, 0.5, 0.75, 1.0
    h.cancelInvoke(&Host::Tick);
    t.seconds(1.0);
    EXPECT_EQ(h.calls, 5);
    EXPECT_FALSE(h.isInvoking());
}

TEST(ScheduledCalls, ARepeatShorterThanAFrameRunsOncePerFrame) {
    TestWorld t;
    auto& h = t.object("h").addComponent<Host>();
    // Some 16 periods of 1 ms fit in one frame of 16.7 ms, but those missed are not made up for:
    // 10 frames give 10 calls.
    h.invokeRepeating(&Host::Tick, 0.0f, 0.001f);
    t.frames(10);
    EXPECT_EQ(h.calls, 10);
}

TEST(ScheduledCalls, GoOnWhileTheObjectIsInactiveAndEndWhenItIsDestroyed) {
    TestWorld t;
    GameObject& o = t.object("h");
    auto& h = o.addComponent<Host>();
    h.invokeRepeating(&Host::SwitchOffAndCount, 0.1f, 0.1f);
    // 21 frames, with calls due at 0.1, 0.2 and 0.3 s. The first one already deactivates the
    // object, so the other two arrive while it is inactive.
    t.seconds(0.35);
    EXPECT_FALSE(o.activeSelf());
    EXPECT_EQ(h.calls, 3) << "the call that switched its object off keeps coming";
    t.world.destroy(o);
    t.seconds(0.5);
    EXPECT_EQ(t.world.scheduledCallCount(), 0u);
}

TEST(ScheduledCalls, PauseHoldsThem) {
    TestWorld t;
    auto& h = t.object("h").addComponent<Host>();
    h.invoke(&Host::Tick, 1.0f);
    t.time().setTimeScale(Time::kPauseScale);
    t.seconds(5);
    EXPECT_EQ(h.calls, 0);
    t.time().setTimeScale(1.0f);
    t.seconds(1.0);
    EXPECT_EQ(h.calls, 1);
}

// A destroy hook that starts a routine, as a fallen soldier's respawn request does.
struct StartsOnDestroy : Behaviour {
    // Static, so the coroutine holds no pointer to the component being destroyed; the 10 s wait
    // would leave it suspended if it were started.
    static Routine Wait() { co_await waitSeconds(10.0); }
    void onDestroy() override { startRoutine(Wait()); }
};

// The sanitizer build finds a routine frame left behind by the world's end.
TEST(Routine, AWorldGoingAwayStartsNoRoutineFromADestroyHook) {
    TestWorld t;
    t.object("Member").addComponent<StartsOnDestroy>();
    // No expectation follows: what is tested happens when t is destroyed at the closing brace and
    // the hook runs.
    t.frame();
}

}  // namespace
