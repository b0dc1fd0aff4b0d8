// Hooks: their order, enable hooks inside activation, start after the creating code, creation of
// objects built inactive on first activation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::TestWorld;

namespace {

// Shared by every Recorder, so one list shows the order across objects. It outlives each test, so
// SetUp has to clear it.
std::vector<std::string> gCalls;

class Recorder : public Behaviour {
public:
    std::string label;
    bool setByEnable = false;

private:
    // Falls back to the object's name because awake and enable can run inside addComponent, before
    // the caller has had a chance to set a label.
    void note(const char* hook) { gCalls.push_back((label.empty() ? name() : label) + "." + hook); }
    void onAwake() override { note("awake"); }
    void onEnable() override {
        setByEnable = true;
        note("enable");
    }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onFixedUpdate() override { note("fixed"); }
    void onLateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

Recorder& addRecorder(GameObject& o, std::string label) {
    auto& r = o.addComponent<Recorder>();
    // The label arrives after the component has been added. Tests that expect it on awake and
    // enable call this inside t.build, which holds those hooks back until the function returns.
    r.label = std::move(label);
    return r;
}

class HookTest : public ::testing::Test {
protected:
    void SetUp() override {
        gCalls.clear();
        // Test frames of 1/60 s don't come near a 100 s step, so fixed hooks stay out of the
        // expected lists.
        t.time().setFixedDeltaTime(100.0);  // no fixed steps unless a test asks for them
    }
    TestWorld t;
};

TEST_F(HookTest, FirstFrameRunsStartThenFixedThenUpdateThenLate) {
    t.build([&] { addRecorder(t.object("a"), "a"); });
    gCalls.clear();
    // A step as long as the frame makes exactly one fixed update fall due in it.
    t.time().setFixedDeltaTime(1.0 / 60.0);
    t.frame();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.start", "a.fixed", "a.update", "a.late"}));
}

TEST_F(HookTest, PhaseOrderIsHierarchyOrderThenComponentOrder) {
    t.build([&] {
        GameObject& parent = t.object("parent");
        GameObject& second = t.object("second");
        GameObject& child = t.object("child", &parent);
        addRecorder(second, "second");
        addRecorder(child, "child");
        addRecorder(parent, "parent1");
        addRecorder(parent, "parent2");
    });
    // Recorders were added to second, then child, then parent, but the order follows the
    // hierarchy. Each component gets awake and enable as a pair before the next one is woken.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"parent1.awake", "parent1.enable", "parent2.awake", "parent2.enable",
                                                "child.awake", "child.enable", "second.awake", "second.enable"}));
    // Uses up the start hooks, so the frame recorded next holds only the regular ones.
    t.frame();
    gCalls.clear();
    t.frame();
    std::vector<std::string> updates;
    for (auto& c : gCalls)
        if (c.ends_with(".update")) updates.push_back(c);
    EXPECT_EQ(updates, (std::vector<std::string>{"parent1.update", "parent2.update", "child.update", "second.update"}));
}

TEST_F(HookTest, ActivationRunsEnableHooksInsideTheCall) {
    GameObject* o = nullptr;
    Recorder* r = nullptr;
    t.build([&] {
        o = &t.object("screen");
        r = &addRecorder(*o, "screen");
        // Switched off before the build ends, so not even awake has run. It waits for the first
        // activation.
        o->setActive(false);
    });
    EXPECT_TRUE(gCalls.empty()) << "an object built inactive is not created yet";
    o->setActive(true);
    EXPECT_TRUE(r->setByEnable) << "the enable hook ran before setActive returned";
    EXPECT_EQ(gCalls, (std::vector<std::string>{"screen.awake", "screen.enable"}));
    o->setActive(false);
    o->setActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"screen.awake", "screen.enable", "screen.disable", "screen.enable"}))
        << "creation runs once, enable on every activation";
}

TEST_F(HookTest, ChildOfInactiveParentWakesWhenParentActivates) {
    GameObject* parent = nullptr;
    t.build([&] {
        parent = &t.object("parent");
        addRecorder(t.object("child", parent), "child");
        parent->setActive(false);
    });
    t.frames(2);
    EXPECT_TRUE(gCalls.empty());
    // The child was never switched off itself. Activating the parent wakes it inside this call,
    // and its start hook, held back through the two earlier frames, runs in the next one.
    parent->setActive(true);
    t.frame();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"child.awake", "child.enable", "child.start", "child.update",
                                                "child.late"}));
}

class Spawner : public Behaviour {
public:
    Recorder* made = nullptr;
    bool startedBeforeReturn = true;

private:
    void onUpdate() override {
        // Spawns only once. Without this every update would create another object and replace the
        // pointer the test reads.
        if (made) return;
        made = &world().createObject("spawned").addComponent<Recorder>();
        startedBeforeReturn = made->hasStarted();
        gCalls.push_back("spawner.after-create");
    }
};

TEST_F(HookTest, StartRunsAfterTheCreatingCodeReturnsAndBeforeFirstUpdate) {
    auto& spawner = t.object("spawner").addComponent<Spawner>();
    t.frame();
    ASSERT_NE(spawner.made, nullptr);
    EXPECT_FALSE(spawner.startedBeforeReturn);
    // Awake and enable ran inside addComponent, ahead of the spawner's own entry. Start, update
    // and late wait for the next frame, though the object was created in the middle of this one.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"spawned.awake", "spawned.enable", "spawner.after-create"}));
    gCalls.clear();
    t.frame();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"spawned.start", "spawned.update", "spawned.late"}));
}

TEST_F(HookTest, DisabledBehaviourGetsNoFrameHooksAndStartsWhenEnabled) {
    Recorder* r = nullptr;
    t.build([&] {
        r = &addRecorder(t.object("a"), "a");
        // Disabling the behaviour isn't the same as deactivating its object: awake still runs,
        // while enable and start wait until it is enabled.
        r->setEnabled(false);
    });
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.awake"}));
    t.frames(2);
    EXPECT_EQ(gCalls.size(), 1u);
    r->setEnabled(true);
    t.frame();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update", "a.late"}));
}

TEST_F(HookTest, FixedStepsFollowScaledTimeWithACapPerFrame) {
    struct Counter : Behaviour {
        int steps = 0;
        void onFixedUpdate() override { ++steps; }
    };
    auto& c = t.object("c").addComponent<Counter>();
    t.time().setFixedDeltaTime(0.02);
    t.frames(60);  // one second at 0.02 s steps
    EXPECT_EQ(c.steps, 50);
    c.steps = 0;
    // Ten seconds at 0.02 s would be 500 steps. The cap keeps the frame to five at most, so one
    // slow frame can't make the next slower still.
    t.world.step(10.0);  // a very long frame does not run away
    EXPECT_LE(c.steps, 5);
    c.steps = 0;
    t.time().setTimeScale(Time::kPauseScale);
    t.frames(600);
    EXPECT_EQ(c.steps, 0) << "pause leaves physics standing";
}

TEST_F(HookTest, TheTimingProbeNamesAHookThatTookTooLong) {
    struct Slow : Behaviour {
        void onUpdate() override {
            // Being volatile keeps the compiler from removing the loop, which has to take
            // measurable time.
            volatile double x = 0;
            for (int i = 0; i < 3000000; ++i) x = x + 1.0;
        }
    };
    t.object("quick").addComponent<Recorder>();
    t.object("slowpoke").addComponent<Slow>();
    t.frame();
    EXPECT_FALSE(t.log().contains("slow hook")) << "off by default";
    // The probe is silent until a threshold is set. This one is so low that the long loop is sure
    // to exceed it on any machine.
    t.world.setSlowHookThreshold(1e-9);
    t.frame();
    EXPECT_TRUE(t.log().contains("on 'slowpoke' took"));
}

}  // namespace
