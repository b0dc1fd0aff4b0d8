// The parameter-driven animator: transitions on bool, trigger, float and int parameters, any-state
// transitions, exit times, timeline events, damping, and switching off and on.
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/testing/TestWorld.h"

using namespace platform;

namespace {

using P = AnimatorParameterType;
using M = ConditionMode;

// A patrol robot's controller: it walks, strikes from its attack animation, fires, runs and dies.
AnimatorController robotController() {
    AnimatorController c;
    // The optional last value is the default, kept as a float for each type: 1.0 makes isOn start
    // as true.
    c.parameters = {{"walk", P::Trigger}, {"attack", P::Trigger}, {"isDie", P::Trigger}, {"isFire", P::Bool},
                    {"speed", P::Float}, {"weapon", P::Int}, {"isOn", P::Bool, 1.0f}};
    // The flag in an event says how its time is read: true means a fraction of the state's length,
    // false means seconds. In Attack, 0.75 with true is 0.75 of 1.2 s, or 0.9 s, while 0.25 with
    // false is 0.25 s.
    c.states = {
        {"Idle", 1.0f, true},
        {"Walk", 1.0f, true, 1.0f, {{0.5f, true, "Step"}}},
        {"Attack", 1.2f, false, 1.0f, {{0.25f, false, "PlayMeeleAttackSoundEffect"}, {0.75f, true, "EndAttackMeleeRobot"}}},
        {"Fire", 0.5f, true},
        {"Run", 0.6f, true},
        {"Pistol", 1.0f, true},
        {"Die", 2.0f, false},
    };
    // An empty source name stands for any state. Attack to Walk has no condition and leaves on its
    // exit time of 1.0, the end of the state. Run is entered above 0.5 and left below 0.1, so a
    // speed in between does not make it flicker. A test changes the entry at index 1, so Idle to
    // Walk has to stay second.
    c.transitions = {
        {"", "Die", {{"isDie", M::If}}},
        {"Idle", "Walk", {{"walk", M::If}}},
        {"Walk", "Attack", {{"attack", M::If}}},
        {"Attack", "Walk", {}, true, 1.0f},
        {"Idle", "Fire", {{"isFire", M::If}}},
        {"Fire", "Idle", {{"isFire", M::IfNot}}},
        {"Idle", "Run", {{"speed", M::Greater, 0.5f}}},
        {"Run", "Idle", {{"speed", M::Less, 0.1f}}},
        {"Idle", "Pistol", {{"weapon", M::Equals, 2.0f}}},
        {"Pistol", "Idle", {{"weapon", M::NotEqual, 2.0f}}},
    };
    return c;
}

class RobotEars : public Behaviour {
public:
    int hits = 0, sounds = 0, steps = 0;
    RobotEars() {
        // The names have to match the events in robotController() letter for letter, including the
        // spelling "Meele".
        answer("EndAttackMeleeRobot", &RobotEars::EndAttackMeleeRobot);
        answer("PlayMeeleAttackSoundEffect", &RobotEars::PlayMeeleAttackSoundEffect);
        answer("Step", &RobotEars::Step);
    }
    void EndAttackMeleeRobot() { ++hits; }
    void PlayMeeleAttackSoundEffect() { ++sounds; }
    void Step() { ++steps; }
};

struct AnimatorFixture : ::testing::Test {
    platform::testing::TestWorld t;
    GameObject& robot = t.object("Robot");
    RobotEars& ears = robot.addComponent<RobotEars>();
    Animator& animator = robot.addComponent<Animator>();
    // Runs after the member initialisers, so the listener and the animator are already on the
    // robot when the controller is set.
    AnimatorFixture() { animator.setController(robotController()); }
};

TEST_F(AnimatorFixture, StartsInTheDefaultState) {
    EXPECT_EQ(animator.currentStateName(), "Idle");
    EXPECT_TRUE(animator.getBool("isOn"));  // declared default
    t.seconds(0.5);
    EXPECT_NEAR(animator.normalizedTime(), 0.5f, 1e-4f);
    EXPECT_FALSE(animator.isInTransition());
}

TEST_F(AnimatorFixture, BoolFloatAndIntParametersDriveTransitionsBothWays) {
    struct Case {
        std::function<void()> on, off;
        const char* state;
    };
    std::vector<Case> cases = {
        {[&] { animator.setBool("isFire", true); }, [&] { animator.setBool("isFire", false); }, "Fire"},
        {[&] { animator.setFloat("speed", 0.8f); }, [&] { animator.setFloat("speed", 0.05f); }, "Run"},
        {[&] { animator.setInteger("weapon", 2); }, [&] { animator.setInteger("weapon", 3); }, "Pistol"},
    };
    // Each case has to end in Idle, because the transitions of the next one start there. One frame
    // is enough to take a transition in either direction.
    for (auto& c : cases) {
        c.on();
        t.frame();
        EXPECT_EQ(animator.currentStateName(), c.state);
        t.frames(5);
        EXPECT_EQ(animator.currentStateName(), c.state);  // stays while the condition holds
        c.off();
        t.frame();
        EXPECT_EQ(animator.currentStateName(), "Idle") << c.state;
    }
    // A float between the two thresholds leaves the state as it is.
    animator.setFloat("speed", 0.3f);
    t.frame();
    EXPECT_EQ(animator.currentStateName(), "Idle");
}

TEST_F(AnimatorFixture, ATriggerWaitsUntilATransitionUsesItAndIsThenSpent) {
    animator.setTrigger("attack");  // no transition from Idle uses it
    t.frames(3);
    EXPECT_EQ(animator.currentStateName(), "Idle");
    // For a trigger, getBool tells whether it is still waiting to be used.
    EXPECT_TRUE(animator.getBool("attack"));

    animator.setTrigger("walk");
    // Both triggers are set by now, yet one frame takes one transition: Walk in this frame, Attack
    // in the next.
    t.frame();
    EXPECT_EQ(animator.currentStateName(), "Walk");
    EXPECT_FALSE(animator.getBool("walk"));
    t.frame();  // the waiting attack trigger is used now
    EXPECT_EQ(animator.currentStateName(), "Attack");
    EXPECT_FALSE(animator.getBool("attack"));

    // A reset trigger is never used.
    animator.setTrigger("walk");
    animator.resetTrigger("walk");
    t.seconds(3.0);
    EXPECT_EQ(animator.currentStateName(), "Walk");
}

TEST_F(AnimatorFixture, AttackEventsFireOnceAndExitTimeReturnsToWalking) {
    animator.setTrigger("walk");
    animator.setTrigger("attack");
    // One frame to go from Idle to Walk and one more from Walk to Attack, since a frame takes a
    // single transition.
    t.frames(2);
    ASSERT_EQ(animator.currentStateName(), "Attack");
    t.seconds(0.25);  // the sound at 0.25 s
    EXPECT_EQ(ears.sounds, 1);
    EXPECT_EQ(ears.hits, 0);
    t.seconds(0.65);  // the strike at 0.75 of 1.2 s = 0.9 s
    EXPECT_EQ(ears.hits, 1);
    EXPECT_EQ(animator.currentStateName(), "Attack");
    t.seconds(0.35);  // past the end (1.2 s): back to walking
    EXPECT_EQ(animator.currentStateName(), "Walk");
    EXPECT_EQ(ears.hits, 1);
    EXPECT_EQ(ears.sounds, 1);
    EXPECT_EQ(animator.previousStateName(), "Attack");
}

TEST_F(AnimatorFixture, LoopingStateFiresItsEventOncePerPass) {
    animator.setTrigger("walk");
    t.frame();
    t.seconds(3.0);  // passes at 0.5, 1.5, 2.5
    EXPECT_EQ(ears.steps, 3);
}

TEST_F(AnimatorFixture, AnyStateTransitionLeavesEveryStateButNotItself) {
    for (const char* from : {"Idle", "Fire", "Attack"}) {
        // play() enters the state directly, with no transition, which also brings the animator
        // back out of Die for the next round.
        animator.play(from);
        animator.setTrigger("isDie");
        t.frame();
        EXPECT_EQ(animator.currentStateName(), "Die") << from;
        EXPECT_EQ(animator.previousStateName(), from);
    }
    t.seconds(3.0);
    EXPECT_EQ(animator.currentStateName(), "Die");
    // Die lasts 2 s and does not loop, so after 3 s its normalized time is about 1.5. A restart at
    // its end would have left it near 0.5.
    EXPECT_GT(animator.normalizedTime(), 1.0f);  // not restarted
}

TEST_F(AnimatorFixture, UnknownOrMistypedParametersLogOnceAndDoNothing) {
    // The declared parameter is "walk", so this name is unknown. It is set twice to show that the
    // second call adds no further log line.
    animator.setBool("isWalk", true);
    animator.setBool("isWalk", true);
    animator.setFloat("isFire", 1.0f);
    EXPECT_FALSE(animator.getBool("isWalk"));
    EXPECT_FALSE(animator.getBool("isFire"));
    int errors = 0;
    // The comparison adds 1 for each log line that names the parameter.
    for (auto& l : t.log().lines()) errors += l.text.find("isWalk") != std::string::npos;
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(t.log().contains("\"isFire\" is a bool, not a float"));
    t.frame();
    EXPECT_EQ(animator.currentStateName(), "Idle");
}

TEST_F(AnimatorFixture, DampedFloatApproachesItsTarget) {
    // The player controller damps "speed" with damp time 2 and a step of 0.1 a frame.
    float last = 0.0f;
    for (int i = 0; i < 20; ++i) {
        animator.setFloat("speed", 5.0f, 2.0f, 0.1f);
        float v = animator.getFloat("speed");
        EXPECT_GT(v, last);
        // The damped value rises with each call but must not overshoot the target.
        EXPECT_LE(v, 5.0f);
        last = v;
    }
    EXPECT_LT(last, 4.0f);  // still on its way after 2 s of steps
    // 400 steps of 0.1 s are 40 s, or 20 damp times, which is enough to come within 0.001 of the
    // target.
    for (int i = 0; i < 400; ++i) animator.setFloat("speed", 5.0f, 2.0f, 0.1f);
    EXPECT_NEAR(animator.getFloat("speed"), 5.0f, 1e-3f);
    animator.setFloat("speed", 1.0f, 0.0f, 0.1f);  // no damping
    EXPECT_FLOAT_EQ(animator.getFloat("speed"), 1.0f);
}

TEST_F(AnimatorFixture, ADisabledAnimatorHoldsAndRestartsWhenEnabledAgain) {
    animator.setTrigger("walk");
    t.frame();
    // Moves the parameter away from its declared default, so the check after the restart can tell
    // a reset from a value that was kept.
    animator.setBool("isOn", false);
    animator.setEnabled(false);
    t.seconds(2.0);
    EXPECT_EQ(animator.currentStateName(), "Walk");
    // The frame that took the transition also advanced the new state, so its clock stands at one
    // frame and has not moved since the animator was disabled.
    EXPECT_NEAR(animator.stateTime(), 1.0f / 60.0f, 1e-5f);

    robot.setActive(false);
    robot.setActive(true);
    animator.setEnabled(true);  // restarted: default state, default parameters
    EXPECT_EQ(animator.currentStateName(), "Idle");
    EXPECT_TRUE(animator.getBool("isOn"));

    // With this set, switching the object off and on keeps the current state; the same steps went
    // back to Idle before.
    animator.keepStateOnDisable = true;
    animator.setTrigger("walk");
    t.frame();
    robot.setActive(false);
    robot.setActive(true);
    EXPECT_EQ(animator.currentStateName(), "Walk");
}

TEST_F(AnimatorFixture, TransitionWithADurationIsInTransitionForThatLong) {
    AnimatorController c = robotController();
    c.transitions[1].duration = 0.25f;  // Idle -> Walk
    animator.setController(std::move(c));
    animator.setTrigger("walk");
    t.frame();
    // The target counts as the current state from the start of the transition, while
    // isInTransition() stays true until the 0.25 s, or 15 frames, have passed.
    EXPECT_EQ(animator.currentStateName(), "Walk");
    EXPECT_TRUE(animator.isInTransition());
    t.seconds(0.25);
    EXPECT_FALSE(animator.isInTransition());
}

TEST_F(AnimatorFixture, UnscaledAnimatorPlaysOnWhilePaused) {
    Animator& screen = t.object("Screen").addComponent<Animator>();
    screen.updateMode = Animator::UpdateMode::UnscaledTime;
    screen.setController(robotController());
    t.time().setTimeScale(Time::kPauseScale);
    t.seconds(0.5);
    EXPECT_NEAR(screen.normalizedTime(), 0.5f, 1e-4f);
    // The robot's animator runs on scaled time in the same world, so it serves as the comparison:
    // it has hardly moved while the screen played half a second.
    EXPECT_LT(animator.normalizedTime(), 1e-3f);
}

TEST(AnimatorSetup, BrokenTransitionsAreLoggedAndSkipped) {
    platform::testing::TestWorld t;
    Animator& a = t.object("Board").addComponent<Animator>();
    AnimatorController c;
    c.parameters = {{"isOn", P::Bool}};
    c.states = {{"Off"}, {"On"}};
    // Each entry is broken in its own way: an unknown target state, a comparison meant for numbers
    // on a bool, an unknown source state, and a parameter that is not declared. With none of them
    // usable, setting isOn below leaves the animator in Off.
    c.transitions = {{"Off", "Onn", {{"isOn", M::If}}},
                     {"Off", "On", {{"isOn", M::Greater, 0.5f}}},
                     {"Of", "On", {{"isOn", M::If}}},
                     {"Off", "On", {{"speed", M::If}}}};
    a.setController(std::move(c));
    EXPECT_TRUE(t.log().contains("Onn"));
    EXPECT_TRUE(t.log().contains("does not fit its type"));
    EXPECT_TRUE(t.log().contains("\"speed\""));
    a.setBool("isOn", true);
    t.frames(3);
    EXPECT_EQ(a.currentStateName(), "Off");

    Animator& bare = t.object("Panel").addComponent<Animator>();
    bare.setTrigger("isStart");
    EXPECT_TRUE(t.log().contains("without a controller"));
    EXPECT_EQ(bare.currentStateName(), "");
    // An animator with no controller also has to get through a frame, not only answer calls.
    t.frame();
}

}  // namespace
