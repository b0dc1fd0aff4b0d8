// The widgets as data the game writes: buttons, toggles, sliders, input fields, images, labels and
// pictures by name.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::TestWorld;

TEST(Button, ClickRunsListenersOnlyWhileInteractableAndActive) {
    struct Case {
        // The first four fields are the state to set up, and `clicks` is whether a click is
        // expected to get through.
        bool interactable, objectActive, parentActive, enabled, clicks;
    };
    // The first row has everything on, and each other row switches off one condition. An inactive
    // parent blocks the click just like the button's own object being inactive.
    const Case cases[] = {
        {true, true, true, true, true},    {false, true, true, true, false}, {true, false, true, true, false},
        {true, true, false, true, false},  {true, true, true, false, false},
    };
    for (const Case& c : cases) {
        TestWorld t;
        GameObject& parent = t.object("panel");
        GameObject& go = t.object("btn", &parent);
        Button& b = go.addComponent<Button>();
        int clicks = 0;
        b.onClick.addListener([&] { ++clicks; });
        b.interactable = c.interactable;
        go.setActive(c.objectActive);
        parent.setActive(c.parentActive);
        b.setEnabled(c.enabled);
        // The return value and the listener must agree: a refused click gives false and runs
        // nothing.
        EXPECT_EQ(b.click(), c.clicks);
        EXPECT_EQ(clicks, c.clicks ? 1 : 0);
    }
}

TEST(Button, RemoveAllListenersLeavesNone) {
    TestWorld t;
    Button& b = t.object("btn").addComponent<Button>();
    int clicks = 0;
    b.onClick.addListener([&] { ++clicks; });
    b.onClick.addListener([&] { ++clicks; });
    b.onClick.removeAllListeners();
    // `click()` reports that the button took the click, not that anybody listened, so it is true
    // even with no listeners.
    EXPECT_TRUE(b.click());
    EXPECT_EQ(clicks, 0);
}

TEST(Toggle, ValueChangesNotifyOnceAndTheCheckMarkFollows) {
    TestWorld t;
    GameObject& go = t.object("toggle");
    Toggle& tg = go.addComponent<Toggle>();
    Image& mark = t.object("mark", &go).addComponent<Image>();
    // The toggle shows its state by switching this image on and off.
    tg.graphic = &mark;
    std::vector<bool> seen;
    tg.onValueChanged.addListener([&](bool on) { seen.push_back(on); });
    tg.setIsOn(true);
    tg.setIsOn(true);  // no change, no listener
    EXPECT_TRUE(mark.enabled());
    // The silent setter skips the listeners but still updates the check mark. `seen` therefore
    // holds only the one `true` from the first change.
    tg.setIsOnWithoutNotify(false);
    EXPECT_FALSE(mark.enabled());
    EXPECT_EQ(seen, (std::vector<bool>{true}));
}

TEST(Slider, ValueIsClampedAndRoundedToWholeNumbers) {
    struct Case {
        float min, max;
        bool whole;
        float set, expect;
    };
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. With the bounds the wrong
    // way round, 10 and 1, setting 50 gives 10. In the last row 0.6 would round to 1, which is
    // above the maximum 0.8, so the value is left unrounded.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f},  {0, 1, false, -3, 0},     {0, 1, false, 7, 1},
        {1, 10, true, 2.5f, 2},       {1, 10, true, 3.5f, 4},    {1, 10, true, 0.2f, 1},
        {1, 10, true, 99, 10},        {10, 1, false, 50, 10},    {0.2f, 2.5f, true, 2.4f, 2},
        {0.2f, 0.8f, true, 0.6f, 0.6f},  // no whole number inside the bounds: clamped only
    };
    for (const Case& c : cases) {
        TestWorld t;
        Slider& s = t.object("slider").addComponent<Slider>();
        s.setMaxValue(c.max);
        s.setMinValue(c.min);
        s.setWholeNumbers(c.whole);
        s.setValue(c.set);
        EXPECT_FLOAT_EQ(s.value(), c.expect) << c.min << ".." << c.max << " set " << c.set;
    }
}

TEST(Slider, ListenersHearOnlyRealChangesIncludingThoseOfNewBounds) {
    TestWorld t;
    Slider& s = t.object("slider").addComponent<Slider>();
    std::vector<float> seen;
    s.onValueChanged.addListener([&](float v) { seen.push_back(v); });
    // Raising the maximum leaves the value where it was, so the listener hears nothing.
    s.setMaxValue(10);
    s.setValue(8);
    s.setValue(8);
    s.setValue(NAN);  // ignored
    s.setMaxValue(5);  // pulls the value down with it
    s.setValueWithoutNotify(1);
    // 8 comes from the first `setValue(8)` and 5 from lowering the maximum. The repeated 8, the
    // NaN and the silent change to 1 add nothing.
    EXPECT_EQ(seen, (std::vector<float>{8, 5}));
    EXPECT_FLOAT_EQ(s.value(), 1);
    // The value 1 between the bounds 0 and 5 lies one fifth of the way along.
    EXPECT_FLOAT_EQ(s.normalizedValue(), 0.2f);
}

TEST(InputField, TypingKeepsTheCharacterLimitInCharactersNotBytes) {
    TestWorld t;
    InputField& f = t.object("name").addComponent<InputField>();
    f.setCharacterLimit(5);
    std::vector<std::string> changes;
    f.onValueChanged.addListener([&](std::string s) { changes.push_back(s); });

    f.typeText("ab");  // not focused: ignored
    EXPECT_EQ(f.text(), "");
    f.focus();
    f.typeText("Jü");
    // "Jü" is two characters but three bytes. Counted in characters three of the limit of 5 are
    // left, so "rge" fits and the rest is cut off; counted in bytes only "rg" would.
    f.typeText("rgen!!");  // only three more fit
    EXPECT_EQ(f.text(), "Jürge");
    f.typeText("\xff");  // not UTF-8: dropped
    // The four calls take away "e", "g", "r" and "ü". Removing single bytes would leave half of
    // the "ü" behind.
    f.backspace();       // one character, not one byte
    f.backspace();
    f.backspace();
    f.backspace();
    EXPECT_EQ(f.text(), "J");
    f.typeText("a\nb\tc");  // control characters dropped
    EXPECT_EQ(f.text(), "Jabc");
    f.setText("Police12345678");  // code too is held to the limit
    EXPECT_EQ(f.text(), "Polic");
    // The first change heard is "Jü", so the text typed before the field had the focus did not
    // reach the listener either.
    EXPECT_EQ(changes.front(), "Jü");
    EXPECT_EQ(changes.back(), "Polic");
}

TEST(InputField, SwitchingTheFieldOffEndsTheEdit) {
    TestWorld t;
    GameObject& go = t.object("name");
    InputField& f = go.addComponent<InputField>();
    std::vector<std::string> ended;
    f.onEndEdit.addListener([&](std::string s) { ended.push_back(s); });
    f.focus();
    f.typeText("Ann");
    // Deactivating the object must end the edit and hand over the text typed so far, or the
    // player's input would be lost when a menu closes.
    go.setActive(false);
    EXPECT_FALSE(f.isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Ann"}));
    f.submit();  // not focused any more: no second end
    EXPECT_EQ(ended.size(), 1u);
}

TEST(Image, FillAmountStaysBetweenZeroAndOne) {
    TestWorld t;
    Image& img = t.object("bar").addComponent<Image>();
    img.setFillAmount(-0.5f);
    EXPECT_EQ(img.fillAmount(), 0.0f);
    img.setFillAmount(1.7f);
    EXPECT_EQ(img.fillAmount(), 1.0f);
    img.setFillAmount(0.4f);
    // NaN is neither below 0 nor above 1, so plain clamping would not catch it. The setter has to
    // ignore it and keep 0.4.
    img.setFillAmount(NAN);
    EXPECT_FLOAT_EQ(img.fillAmount(), 0.4f);
}

TEST(Text, RichTextKeepsItsRawStringAndReadsWithoutTags) {
    TestWorld t;
    RichText& label = t.object("coins").addComponent<RichText>();
    label.text = "<color=#ffcc00><b>1500</b></color> < 2000";
    EXPECT_EQ(label.text, "<color=#ffcc00><b>1500</b></color> < 2000");
    // Only real tags are removed. The lone "<" before 2000 starts no tag and must stay in the
    // text.
    EXPECT_EQ(label.plainText(), "1500 < 2000");
    Text& plain = t.object("plain").addComponent<Text>();
    plain.text = "<b>x</b>";
    // The plain label has no markup, so what looks like tags is ordinary text and is kept.
    EXPECT_EQ(plain.plainText(), "<b>x</b>");
}

TEST(Sprites, UnknownNamesGiveAnEmptyPictureAndOneLogLine) {
    TestWorld t;
    Sprites& sprites = t.world.service<Sprites>();
    Sprite flag = sprites.add("flag_3", Vec2(64, 40));
    EXPECT_FALSE(flag.empty());
    EXPECT_EQ(sprites.get("flag_3"), flag);
    // This call gives no size, yet it returns the sprite registered first, so a later registration
    // under the same name does not replace it.
    EXPECT_EQ(sprites.add("flag_3"), flag);  // registering again keeps the first

    Sprite missing = sprites.get("flag_99");
    sprites.get("flag_99");
    // The missing sprite is empty but carries the name that was asked for, so the caller can still
    // tell which picture was meant.
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(missing.name, "flag_99");
    // The name was asked for twice and warned about once, which keeps a picture that is looked up
    // again and again from filling the log.
    EXPECT_EQ(t.log().count(Log::Level::Warning), 1);
    EXPECT_TRUE(t.log().contains("flag_99"));
}
