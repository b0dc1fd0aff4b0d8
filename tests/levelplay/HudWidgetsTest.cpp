// The HUD pieces the level loop drives: the self-hiding indicator, the survival mission message and
// the survival alive panel.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "levelplay/AlivePanelController.h"
#include "levelplay/AutoDisabler.h"
#include "levelplay/messageController.h"
#include "platform/animation/Animator.h"
#include "words/Tags.h"

namespace levelplay::testing {
namespace {

using platform::testing::TestWorld;

// isOn starts at 1, so getBool reads true until something clears it. That lets the test below see
// the moment the closing animation is asked for.
platform::AnimatorController onOffController() {
    platform::AnimatorController c;
    c.parameters = {{"isOn", platform::AnimatorParameterType::Bool, 1.0f}};
    c.states = {{"Shown", 1.0f, true}};
    return c;
}

TEST(AutoDisabler, HidesItsObjectAtOnceOrThroughItsClosingAnimation) {
    for (bool anim : {false, true}) {
        SCOPED_TRACE(anim ? "closing animation" : "at once");
        TestWorld t;
        GameObject& icon = t.object("Headshot");
        // The object is inactive while its components are added, so isHeadshotAnim already has its
        // value when setActive(true) starts the wait.
        icon.setActive(false);
        auto& animator = icon.addComponent<platform::Animator>();
        animator.setController(onOffController());
        icon.addComponent<AutoDisabler>().isHeadshotAnim = anim;
        icon.setActive(true);
        // The two waits bracket the two-second mark: still shown at 1.95 s, acted on by 2.05 s.
        t.seconds(1.95);
        EXPECT_TRUE(icon.activeSelf());
        EXPECT_TRUE(animator.getBool("isOn"));
        t.seconds(0.1);
        EXPECT_EQ(icon.activeSelf(), anim);
        // Only the animated case goes on. At 2.05 s isOn is cleared but the object stays active,
        // and it goes about a second later, between 2.95 s and 3.05 s.
        if (!anim) continue;
        EXPECT_FALSE(animator.getBool("isOn"));
        t.seconds(0.9);
        EXPECT_TRUE(icon.activeSelf());
        t.seconds(0.1);
        EXPECT_FALSE(icon.activeSelf());
    }
}

TEST(messageController, TypesTheMissionMessageThenHidesThePanel) {
    TestWorld t;
    GameObject& manager = t.object("GameManager");
    manager.addComponent<GameManagerScript>();
    GameObject& panel = t.object("MissionText");
    // The test hands the controller no reference to this panel; the tag is what marks it.
    panel.setTag("missiontext");
    auto& label = panel.addComponent<platform::Text>();
    // Any text but an empty one will do: the clearing before the first letter then counts as a
    // change.
    label.text = "old";
    GameObject& writer = t.object("MessageController");
    writer.addComponent<platform::AudioSource>().playOnAwake = false;
    auto& messages = writer.addComponent<messageController>();
    messages.missionMessage = "Go";
    messages.typeWait = 0.1f;
    messages.endWait = 2.0f;
    messages.typeSound = t.world.service<platform::AudioClips>().add("key", 0.05f);

    std::vector<std::pair<double, std::string>> changes;
    std::string last = label.text;
    // The loop stops in the frame that hides the panel, so the clock read afterwards is the hiding
    // time. The limit of 240 frames makes a panel that stays open fail the test instead of hanging
    // it.
    for (int i = 0; i < 240 && panel.activeSelf(); ++i) {
        t.frame();
        // The assignment inside the call both stores the new text and remembers it for the next
        // comparison.
        if (label.text != last) changes.emplace_back(t.world.time().timeExact(), last = label.text);
    }
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].second, "");
    EXPECT_EQ(changes[1].second, "G");
    EXPECT_EQ(changes[2].second, "Go");
    // Changes are seen only at frame ends, hence the tolerance of one and a half frames.
    EXPECT_NEAR(changes[1].first - changes[0].first, 0.1, 1.5 / 60.0);
    EXPECT_NEAR(changes[2].first - changes[1].first, 0.1, 1.5 / 60.0);
    EXPECT_FALSE(panel.activeSelf());
    // The 2.1 s are one more typeWait of 0.1 after the last letter plus the endWait of 2.0.
    EXPECT_NEAR(t.world.time().timeExact() - changes[2].first, 2.1, 1.5 / 60.0);
    // Three plays for two letters: as many as the text changes, the clearing included.
    EXPECT_EQ(t.world.service<platform::Audio>().playCount("key"), 3);
}

class AlivePanel : public LevelFixture {};

TEST_F(AlivePanel, HidesAtTheSurvivalStartAndShowsWhenTheCountdownEnds) {
    startSurvival(1);
    t.frames(3);  // a physics step or two
    auto* panel = t.world.findObjectOfType<AlivePanelController>();
    ASSERT_NE(panel, nullptr);
    GameObject& content = panel->transform().child(0)->gameObject();
    EXPECT_FALSE(content.activeSelf());
    EXPECT_FALSE(panel->getComponent<platform::Image>()->enabled());
    ASSERT_TRUE(t.until([&] { return !L.countDownObj->activeSelf(); }, 600));
    EXPECT_TRUE(content.activeSelf());
    EXPECT_TRUE(panel->getComponent<platform::Image>()->enabled());
    t.seconds(1.0);
    EXPECT_TRUE(content.activeSelf()) << "hidden only once";
}

class SurvivalMessage : public LevelFixture {};

// On the real level: survival wakes the mission-text panel, into which the message controller types
// its message during the countdown; the panel is gone once the countdown ends. Solo has no panel.
TEST_F(SurvivalMessage, SurvivalTypesItsMissionMessageDuringTheCountdownAndSoloLeavesItAlone) {
    startSurvival(1);
    GameObject* panel = t.world.findWithTag(words::kMissionTextTag);
    ASSERT_NE(panel, nullptr);
    auto* label = panel->getComponentInChildren<platform::Text>();
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(t.until([&] { return label->text.size() > 3; }, 600)) << "the message is typed";
    auto* messages = t.world.findObjectOfType<messageController>();
    ASSERT_NE(messages, nullptr);
    // A prefix test, since typing may still be under way: with "Go" shown of "Gone", rfind gives
    // 0.
    EXPECT_EQ(messages->missionMessage.rfind(label->text, 0), 0u) << label->text;
    ASSERT_TRUE(t.until([&] { return !L.countDownObj->activeSelf(); }, 600));
    EXPECT_FALSE(panel->activeSelf()) << "hidden at the end of the countdown";

    // This loads the level anew, so the objects are looked up again rather than through the
    // pointers taken above.
    play(0, 0);
    t.seconds(6.0);
    // The controller exists in solo too, so the missing panel is not down to a missing controller.
    EXPECT_NE(t.world.findObjectOfType<messageController>(), nullptr);
    EXPECT_EQ(t.world.findWithTag(words::kMissionTextTag), nullptr) << "no panel to type into outside survival";
}

}  // namespace
}  // namespace levelplay::testing
