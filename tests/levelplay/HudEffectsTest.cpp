// The HUD's self-running effects: the fade-out image, the pulsing label, the story typer and the
// enemy's floating health bar.
#include <gtest/gtest.h>

#include "levelplay/Fade.h"
#include "levelplay/HeathBarControler.h"
#include "levelplay/MessageHiglighter.h"
#include "levelplay/TextWriters.h"
#include "opponents/HealthScript.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "words/Tags.h"

namespace levelplay {
namespace {

using platform::GameObject;
using platform::Vec4;
using platform::testing::TestWorld;

TEST(Fade, HoldsUntilShortlyAfterTheLoadThenFadesAndTakesItsTopObjectAway) {
    TestWorld t;
    GameObject& top = t.object("Fader");
    GameObject& picture = t.object("Image", &top);
    auto& image = picture.addComponent<platform::Image>();
    auto& fade = picture.addComponent<Fade>();
    fade.fadeImage = &image;
    fade.fadeLength = 1.0f;
    t.seconds(0.78);
    EXPECT_EQ(image.color.w, 1.0f) << "opaque until 0.8 s after the load";
    t.seconds(0.55);
    // By now 1.33 s have passed, 0.53 s of them fading. With a fade of 1 s that leaves an alpha of
    // about 0.47, inside the tolerance. The next half second goes past the end at 1.8 s.
    EXPECT_NEAR(image.color.w, 0.5f, 0.05f);
    EXPECT_EQ(Vec4(image.color.x, image.color.y, image.color.z, 1.0f), Vec4(1.0f)) << "its colour unchanged";
    t.seconds(0.5);
    EXPECT_EQ(image.color.w, 0.0f);
    t.frames(2);
    // The object switched off is the topmost parent, not the picture that carries the Fade.
    EXPECT_FALSE(top.activeSelf());
}

TEST(MessageHiglighter, FromWhiteTheFirstStepTurnsTowardsGreenAndThePulseGoesBack) {
    TestWorld t;
    GameObject& o = t.object("Message");
    // The object stays inactive while it is put together, so the pulse starts with the duration
    // and amount set below and not with its defaults.
    o.setActive(false);
    auto& label = o.addComponent<platform::Text>();
    label.color = Vec4(1.0f);
    auto& pulse = o.addComponent<MessageHiglighter>();
    pulse.flashDuration = 0.1f;
    pulse.flashFadeAmount = 0.25f;
    o.setActive(true);
    // One step takes flashFadeAmount from red and blue and leaves green alone: 1 - 0.25 = 0.75.
    EXPECT_EQ(label.color, Vec4(0.75f, 1.0f, 0.75f, 1.0f)) << "towards green at once";
    // The blue component each time it changes, one step per 0.1 s.
    std::vector<float> blues{label.color.z};
    for (int i = 0; i < 60 && blues.size() < 9; ++i) {
        // Sampling at half the step time means no step is missed, and only changed values are
        // kept. Eight steps need about 0.8 s, well inside the 3 s the loop allows.
        t.seconds(0.05);
        if (label.color.z != blues.back()) blues.push_back(label.color.z);
    }
    // Multiples of 0.25 are exact in a float, so the values can be compared without a tolerance.
    const std::vector<float> expected{0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.75f};
    EXPECT_EQ(blues, expected) << "down to green, back up to white, and round again";
}

TEST(TextWriters, TypesItsStoryOntoTheLabelWithAClickPerCharacter) {
    TestWorld t;
    GameObject& o = t.object("Story");
    o.setActive(false);
    auto& label = o.addComponent<platform::Text>();
    label.text = ">";
    auto& click = o.addComponent<platform::AudioSource>();
    // A click played on waking would add to the play count, which has to match the two typed
    // characters.
    click.playOnAwake = false;
    click.clip = t.world.service<platform::AudioClips>().add("click", 0.02f);
    o.addComponent<TextWriters>().story = "Go";
    o.setActive(true);
    // The checks fall at 0.03, 0.05 and 0.09 s, around the characters due at 0.04 and 0.08 s.
    t.seconds(0.03);
    EXPECT_EQ(label.text, ">") << "the first character waits 0.04 s; the label is not cleared";
    t.seconds(0.02);
    EXPECT_EQ(label.text, ">G");
    t.seconds(0.04);
    EXPECT_EQ(label.text, ">Go");
    EXPECT_EQ(t.world.service<platform::Audio>().playCount("click"), 2);
}

TEST(HeathBarControler, FillsByTheHealthLeftFacesThePlayerAndShowsEmptyWithoutAFullAmount) {
    for (float full : {200.0f, 0.0f}) {
        SCOPED_TRACE(full);
        // A new world for each amount, so that only one object carries the player's tag.
        TestWorld t;
        GameObject& player = t.object("Player");
        player.setTag(words::kPlayerTag);
        player.transform().setPosition({0.0f, 0.0f, 10.0f});
        GameObject& soldier = t.object("Soldier");
        soldier.setActive(false);
        auto& health = soldier.addComponent<opponents::HealthScript>();
        health.health = full;
        GameObject& canvas = t.object("HBCanvas", &soldier);
        auto& bar = t.object("Bar", &canvas).addComponent<platform::Image>();
        auto& controler = soldier.addComponent<HeathBarControler>();
        controler.healthCanvas = &canvas;
        controler.healthBar = &bar;
        soldier.setActive(true);
        // This frame runs with the health still full, so the bar has its full amount before the
        // health drops to a quarter.
        t.frame();
        health.health = full / 4.0f;
        t.frame();
        // With 200 the bar shows 50 / 200 = 0.25. With a full amount of 0 the division would be 0
        // / 0, which is not a number, so the bar has to read empty instead.
        EXPECT_FLOAT_EQ(bar.fillAmount(), full > 0.0f ? 0.25f : 0.0f);
        // The player stands at z = 10 straight ahead of the soldier, so the bar's forward must
        // point along +z; 0.99 allows about 8 degrees.
        EXPECT_GT(glm::dot(bar.transform().forward(), platform::Vec3(0.0f, 0.0f, 1.0f)), 0.99f);
    }
}

}  // namespace
}  // namespace levelplay
