// The named-clip player: clip clocks, wrap modes, cross-fades and timeline events.
#include <gtest/gtest.h>

#include "platform/animation/Animation.h"
#include "platform/testing/TestWorld.h"

using namespace platform;

namespace {

// Answers the weapon model's timeline events and keeps what it heard.
class EventListener : public Behaviour {
public:
    std::vector<std::string> heard;
    std::vector<int> speeds;
    bool stopOnFire = false;
    EventListener() {
        answer("TriggerFireSFX", &EventListener::TriggerFireSFX);
        answer("TriggerReloadSFX", &EventListener::TriggerReloadSFX);
        answer("SetBarrelsRotateSpeed", &EventListener::SetBarrelsRotateSpeed);
    }
    void TriggerFireSFX() {
        heard.push_back("fire");
        // Stops the player from inside its own event delivery, which is the case
        // AnEventThatStopsTheClipEndsThePass relies on. The Animation is looked up at call time,
        // so it may be added after this listener, but it must be on the same object.
        if (stopOnFire) getComponent<Animation>()->stop();
    }
    void TriggerReloadSFX() { heard.push_back("reload"); }
    void SetBarrelsRotateSpeed(int s) { speeds.push_back(s); }
};

// The order of the members matters: the world comes first, then the object, then the components
// added to it.
struct AnimationFixture : ::testing::Test {
    platform::testing::TestWorld t;
    GameObject& gun = t.object("Gun");
    EventListener& ears = gun.addComponent<EventListener>();
    Animation& anim = gun.addComponent<Animation>();

    int count(const std::string& what) const {
        return static_cast<int>(std::count(ears.heard.begin(), ears.heard.end(), what));
    }
};

TEST_F(AnimationFixture, OnceClipPlaysForItsLengthAtItsSpeed) {
    anim.addClip({"fire", 0.5f});
    anim.addClip({"reload", 1.5f});
    EXPECT_FLOAT_EQ(anim.clipLength("reload"), 1.5f);

    ASSERT_TRUE(anim.play("fire"));
    t.frames(29);
    EXPECT_TRUE(anim.isPlaying());
    EXPECT_TRUE(anim.isPlaying("fire"));
    EXPECT_FALSE(anim.isPlaying("reload"));
    EXPECT_NEAR(anim.currentTime(), 29.0f / 60.0f, 1e-5f);
    t.frame();  // 30 frames of 1/60 s make the 0.5 s
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(anim.currentClip(), "");

    // The fire clip at speed 2 takes half as long: this is how a firearm's rate of fire is set.
    anim.state("fire")->speed = 2.0f;
    anim.play("fire");
    // 0.5 s at speed 2 lasts 0.25 s, which is 15 frames: still playing after 14, over after one
    // more.
    t.frames(14);
    EXPECT_TRUE(anim.isPlaying());
    t.frame();
    EXPECT_FALSE(anim.isPlaying());
}

TEST_F(AnimationFixture, WrapModesDecideWhatHappensAtTheEnd) {
    struct Case {
        WrapMode mode;
        bool playingAfter;
        float timeAfter;  // after 1.25 lengths of a 1 s clip
    };
    // At 1.25 s into a 1 s clip, Loop is 0.25 into its second pass, PingPong is on its way back at
    // 2 - 1.25 = 0.75, and ClampForever holds at 1. Once has ended, and the time then reads 0.
    for (Case c : {Case{WrapMode::Once, false, 0.0f}, Case{WrapMode::Loop, true, 0.25f},
                   Case{WrapMode::PingPong, true, 0.75f}, Case{WrapMode::ClampForever, true, 1.0f}}) {
        // Adding a clip under a name already in use has to replace the earlier one, or the later
        // cases would run with the first wrap mode.
        anim.addClip({"idle", 1.0f, c.mode});
        anim.play("idle");
        t.seconds(1.25);
        EXPECT_EQ(anim.isPlaying("idle"), c.playingAfter) << static_cast<int>(c.mode);
        EXPECT_NEAR(anim.currentTime(), c.timeAfter, 1e-4f) << static_cast<int>(c.mode);
        // Playing a clip that is already playing does not rewind it, so without this stop the next
        // case could start in the middle.
        anim.stop();
    }
}

TEST_F(AnimationFixture, PlayingAgainGoesOnAndPlayingAnotherClipSwitches) {
    anim.addClip({"fire", 1.0f, WrapMode::Loop});
    anim.addClip({"hide", 0.5f});
    anim.play("fire");
    t.frames(30);
    anim.play("fire");  // already playing: not rewound
    EXPECT_NEAR(anim.currentTime(), 0.5f, 1e-4f);

    // Looped firing is stopped by playing the same clip once: it ends at the end of the pass it is in.
    anim.state("fire")->wrapMode = WrapMode::Once;
    anim.play("fire");
    // The clip was at 0.5 s when the mode changed, so 30 frames remain of this pass.
    t.frames(29);
    EXPECT_TRUE(anim.isPlaying());
    t.frame();
    EXPECT_FALSE(anim.isPlaying());

    anim.play("fire");
    t.frames(10);
    anim.play("hide");
    EXPECT_TRUE(anim.isPlaying("hide"));
    EXPECT_FALSE(anim.isPlaying("fire"));
    // The new clip starts from its beginning and does not take over the 10 frames played by the
    // old one.
    EXPECT_FLOAT_EQ(anim.currentTime(), 0.0f);
}

TEST_F(AnimationFixture, CrossFadeSwitchesAtOnceAndRecordsTheFade) {
    anim.addClip({"walk", 1.0f, WrapMode::Loop});
    anim.addClip({"run", 0.8f, WrapMode::Loop});
    anim.play("walk");
    t.frames(10);
    ASSERT_TRUE(anim.crossFade("run", 0.2f));
    EXPECT_TRUE(anim.isPlaying("run"));
    EXPECT_FALSE(anim.isPlaying("walk"));
    EXPECT_EQ(anim.fadeFrom(), "walk");
    EXPECT_FLOAT_EQ(anim.fadeLength(), 0.2f);
    t.frames(6);
    // The clock of the new clip starts at the cross-fade: 6 frames are 0.1 s, whatever walk had
    // reached before.
    EXPECT_NEAR(anim.currentTime(), 0.1f, 1e-4f);
    EXPECT_FALSE(anim.crossFade("sprint"));
}

TEST_F(AnimationFixture, EventsFireOncePerPass) {
    anim.addClip({"reload", 1.0f, WrapMode::Once, {{0.0f, "TriggerFireSFX"}, {0.6f, "TriggerReloadSFX"}}});
    anim.addClip({"spin", 1.0f, WrapMode::Loop, {{0.25f, "SetBarrelsRotateSpeed", 600}}});
    anim.addClip({"sway", 1.0f, WrapMode::PingPong, {{0.25f, "TriggerReloadSFX"}}});

    anim.play("reload");
    t.frame();
    EXPECT_EQ(count("fire"), 1);  // an event at 0 fires on the first frame
    t.seconds(2.0);
    EXPECT_EQ(count("fire"), 1);
    EXPECT_EQ(count("reload"), 1);

    anim.play("spin");
    t.seconds(3.5);  // passes 0.25, 1.25, 2.25, 3.25
    EXPECT_EQ(ears.speeds, (std::vector<int>{600, 600, 600, 600}));

    // The reload clip has already left one "reload" in the list, which would be counted with the
    // two expected from sway.
    ears.heard.clear();
    anim.play("sway");
    t.seconds(2.0);  // out at 0.25, back at 1.75
    EXPECT_EQ(count("reload"), 2);
}

TEST_F(AnimationFixture, AnEventThatStopsTheClipEndsThePass) {
    ears.stopOnFire = true;
    // Both events sit at 0.1 s and so fall in the same step. The first one stops the clip, and the
    // second must then not be delivered although its time has been reached.
    anim.addClip({"fire", 0.5f, WrapMode::Once, {{0.1f, "TriggerFireSFX"}, {0.1f, "TriggerReloadSFX"}}});
    anim.play("fire");
    t.seconds(0.5);
    EXPECT_EQ(ears.heard, (std::vector<std::string>{"fire"}));
    EXPECT_FALSE(anim.isPlaying());
}

TEST_F(AnimationFixture, AnEventNobodyAnswersIsLogged) {
    anim.addClip({"fire", 0.2f, WrapMode::Once, {{0.1f, "FireEffect"}}});
    anim.play("fire");
    t.seconds(0.2);
    EXPECT_TRUE(t.log().contains("FireEffect"));
}

TEST_F(AnimationFixture, UnknownClipsFailLoudly) {
    anim.addClip({"fire", 0.2f});
    // The misspelt name is deliberate: play() returns false, logs the name it was given and starts
    // nothing.
    EXPECT_FALSE(anim.play("fier"));
    EXPECT_TRUE(t.log().contains("fier"));
    EXPECT_FLOAT_EQ(anim.clipLength("reload"), 0.0f);
    EXPECT_EQ(anim.state("reload"), nullptr);
    EXPECT_FALSE(anim.isPlaying());
}

TEST_F(AnimationFixture, SwitchingTheObjectOffStopsAndOnPlaysTheDefaultClip) {
    anim.addClip({"fire", 1.0f});
    anim.addClip({"ready", 0.5f});
    anim.play("fire");
    t.frames(10);
    gun.setActive(false);
    EXPECT_FALSE(anim.isPlaying());

    // Set before the object is switched on, since activation is what starts this clip. The fire
    // clip that was cut off does not resume.
    anim.clip = "ready";
    gun.setActive(true);
    EXPECT_TRUE(anim.isPlaying("ready"));
    t.seconds(0.5);
    EXPECT_FALSE(anim.isPlaying());
}

TEST_F(AnimationFixture, PauseHoldsTheClip) {
    anim.addClip({"fire", 0.5f});
    anim.play("fire");
    t.time().setTimeScale(Time::kPauseScale);
    // Twenty times the length of the clip, so it would have ended long ago if the pause did not
    // hold it. After the scale returns to 1, half a second is enough to finish it.
    t.seconds(10.0);
    EXPECT_TRUE(anim.isPlaying());
    t.time().setTimeScale(1.0f);
    t.seconds(0.5);
    EXPECT_FALSE(anim.isPlaying());
}

}  // namespace
