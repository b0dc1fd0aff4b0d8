// The pointer router and tap(): what a pointer reaches, when a press clicks, and widgets that go away
// while pressed. Also the rectangles it hits.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetInput.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::TestWorld;

TEST(RectTransform, AnchoredRectanglesKeepTheirPlaceOnAnyScreen) {
    TestWorld t;
    GameObject& root = t.object("canvas");
    root.addComponent<Canvas>();
    GameObject& panel = t.object("panel", &root);
    RectTransform::of(panel).stretch();
    GameObject& corner = t.object("pause", &panel);
    RectTransform& r = RectTransform::of(corner);
    // The anchor and the pivot are both the top-right corner. At 1280x720 that corner of the
    // rectangle lies at (1260, 700), and taking off the size of 100x50 gives the lower-left corner
    // (1160, 650) of the first row.
    r.place(Vec2(1, 1), Vec2(-20, -20), Vec2(100, 50), Vec2(1, 1));  // top-right, 20 units in

    struct Case {
        Vec2 screen;
        Rect expect;
    };
    // In the last row the width is twice the reference and the height is unchanged. The scale is
    // the geometric mean of 2 and 1, the square root of 2. The 120 and 70 are the margin of 20
    // plus the width of 100 or the height of 50.
    const Case cases[] = {
        {{1280, 720}, {{1160, 650}, {100, 50}}},
        {{2560, 1440}, {{2320, 1300}, {200, 100}}},  // twice the reference: twice the size
        {{2560, 720}, {{2560 - 120 * std::sqrt(2.0f), 720 - 70 * std::sqrt(2.0f)}, {100 * std::sqrt(2.0f), 50 * std::sqrt(2.0f)}}},
    };
    for (const Case& c : cases) {
        Rect got = r.screenRect(c.screen);
        EXPECT_NEAR(got.min.x, c.expect.min.x, 1e-3f);
        EXPECT_NEAR(got.min.y, c.expect.min.y, 1e-3f);
        EXPECT_NEAR(got.size.x, c.expect.size.x, 1e-3f);
        EXPECT_NEAR(got.size.y, c.expect.size.y, 1e-3f);
    }
}

TEST(RectTransform, ScaleAppliesAroundThePivotAndToChildren) {
    TestWorld t;
    GameObject& root = t.object("canvas");
    root.addComponent<Canvas>();
    GameObject& flag = t.object("flag", &root);
    RectTransform::of(flag).place(Vec2(0.5f), Vec2(0), Vec2(100, 100));
    // The pivot is the centre, so the scaled square of 150 units reaches 75 to each side of the
    // middle: its left edge is at 640 - 75 = 565.
    flag.transform().setLocalScale(Vec3(1.5f));
    GameObject& mark = t.object("mark", &flag);
    // The mark hangs in the flag's top-right corner, so its right edge must be the flag's scaled
    // one, 640 + 75 = 715. It inherits the scale too: 20 units become 30.
    RectTransform::of(mark).place(Vec2(1, 1), Vec2(0), Vec2(20, 20), Vec2(1, 1));
    Rect f = RectTransform::of(flag).screenRect({1280, 720});
    EXPECT_FLOAT_EQ(f.min.x, 640 - 75);
    EXPECT_FLOAT_EQ(f.size.x, 150);
    Rect m = RectTransform::of(mark).screenRect({1280, 720});
    EXPECT_FLOAT_EQ(m.max().x, 640 + 75);
    EXPECT_FLOAT_EQ(m.size.x, 30);
}

// A screen of 1280x720 with a canvas, a button in the middle and a label on it.
class WidgetInputTest : public ::testing::Test {
protected:
    // The order of these members matters: each initialiser uses those above it, and `widget()`
    // already needs `t` while the fixture is still being built. Being first, the world is also
    // destroyed last.
    TestWorld t;
    WidgetInput& router = t.world.service<WidgetInput>();
    GameObject& canvasObj = t.object("canvas");
    Canvas& canvas = canvasObj.addComponent<Canvas>();
    // Centred at (640, 360) with a size of 200x80, the button covers x from 540 to 740 and y from
    // 320 to 400. The tests choose their points by these edges.
    GameObject& buttonObj = widget("play", canvasObj, Vec2(640, 360), Vec2(200, 80));
    Button& button = buttonObj.addComponent<Button>();
    int clicks = 0, ups = 0;
    const Vec2 kCentre{640, 360};
    const Vec2 kOutside{100, 100};

    void SetUp() override {
        buttonObj.addComponent<Image>();
        // The label is a child of the button and lies over its middle, so a press at `kCentre`
        // meets the text first and has to find its way up to the button.
        GameObject& label = widget("label", buttonObj, Vec2(0), Vec2(150, 40));
        label.addComponent<Text>().text = "PLAY";
        button.onClick.addListener([this] { ++clicks; });
        button.onPointerUp.addListener([this] { ++ups; });
    }
    // Directly under a canvas, `pos` counts from the lower-left corner and so equals screen pixels
    // at 1280x720. Under another widget it counts from the parent's centre, so `Vec2(0)` puts the
    // label in the middle of the button.
    GameObject& widget(std::string name, GameObject& parent, Vec2 pos, Vec2 size) {
        GameObject& g = t.object(std::move(name), &parent);
        bool top = parent.getComponent<Canvas>() != nullptr;
        RectTransform::of(g).place(top ? Vec2(0) : Vec2(0.5f), pos, size);
        return g;
    }
    void press(Vec2 at) { router.pointerDown(WidgetInput::kMousePointer, at); }
    void release(Vec2 at) { router.pointerUp(WidgetInput::kMousePointer, at); }
};

TEST_F(WidgetInputTest, PressAndReleaseOverTheButtonClicksItThroughItsLabel) {
    // Two different questions: `objectAt` names the topmost object hit, here the label, while
    // `widgetAt` gives the widget that would take the press.
    EXPECT_EQ(router.widgetAt(kCentre), &button);
    EXPECT_EQ(router.objectAt(kCentre)->name(), "label");
    press(kCentre);
    EXPECT_TRUE(button.isPressed());
    // The label ends at x = 640 + 75 = 715 and the button at 740, so x = 730 is over the button
    // alone. The click needs the same widget at press and release, not the same object.
    release(kCentre + Vec2(90, 0));  // still on the button, off the label
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ups, 1);
}

TEST_F(WidgetInputTest, ReleasingElsewhereGivesAnUpAndNoClick) {
    press(kCentre);
    // The up goes to the widget that took the press, although the pointer is no longer over it.
    // That is how the button learns that it is not held any more.
    release(kOutside);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(button.isPressed());
}

TEST_F(WidgetInputTest, PicturesOnTopBlockAndHigherCanvasesComeFirst) {
    // Added after the button under the same canvas, the lock lies above it. Its image has no
    // button to pass a press to, so the point has no widget at all until `raycastTarget` is off.
    GameObject& lock = widget("lock", canvasObj, kCentre, Vec2(50, 50));
    Image& lockImage = lock.addComponent<Image>();
    EXPECT_EQ(router.widgetAt(kCentre), nullptr);  // the overlay lies over the button
    lockImage.raycastTarget = false;
    EXPECT_EQ(router.widgetAt(kCentre), &button);

    // A later canvas with a lower sort order lies under this one; raising its order puts it on top.
    GameObject& other = t.object("popupCanvas");
    Canvas& popup = other.addComponent<Canvas>();
    popup.sortOrder = -1;
    GameObject& popupButton = widget("ok", other, kCentre, Vec2(300, 300));
    Button& ok = popupButton.addComponent<Button>();
    EXPECT_EQ(router.widgetAt(kCentre), &button);
    popup.sortOrder = 1;
    EXPECT_EQ(router.widgetAt(kCentre), &ok);
    // A canvas that is switched off takes its widgets out of the search, so the button below it is
    // found again.
    popup.setEnabled(false);
    EXPECT_EQ(router.widgetAt(kCentre), &button);
}

TEST_F(WidgetInputTest, AButtonThatIsNotInteractableSwallowsThePress) {
    button.interactable = false;
    EXPECT_EQ(router.widgetAt(kCentre), nullptr);
    press(kCentre);
    release(kCentre);
    EXPECT_EQ(clicks, 0);
    // The press did not reach the button, so the release has nobody to send an up to.
    EXPECT_EQ(ups, 0);
}

TEST_F(WidgetInputTest, APressedWidgetThatIsDeactivatedGetsItsUpButNoClick) {
    press(kCentre);
    buttonObj.setActive(false);
    // The up arrives during `setActive(false)` itself, with no frame in between.
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(button.isPressed());
    // The button is active again before the release, so only the ended press can explain that
    // there is neither a click nor a second up.
    buttonObj.setActive(true);
    release(kCentre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ups, 1);
}

TEST_F(WidgetInputTest, APressedWidgetWhoseCanvasIsHiddenGetsItsUpAtTheNextFrame) {
    press(kCentre);
    canvas.setEnabled(false);
    // Here only the canvas is switched off and the button object stays active. The up is expected
    // once the router has run its frame.
    t.frame();
    EXPECT_EQ(ups, 1);
    // The canvas is visible again at the release, so a press that was still remembered would
    // click.
    canvas.setEnabled(true);
    release(kCentre);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetInputTest, ClicksFromInputAcrossFramesAndAListenerThatDestroysItsButton) {
    // `ref` turns empty once its object is destroyed, which shows that the listener's destruction
    // has taken effect by the end of the frame in which the click ran.
    Ref<GameObject> ref(buttonObj);
    button.onClick.addListener([this] { t.world.destroy(buttonObj); });
    // `setPointer` only sets the state of the input. The router turns it into a press or a release
    // when the next frame runs, so each change needs a frame of its own.
    t.input().setPointer(kCentre, true);
    t.frame();
    EXPECT_TRUE(button.isPressed());
    t.input().setPointer(kCentre, false);
    t.frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ref);
    t.frames(2);  // nothing is left pointing at it
}

TEST_F(WidgetInputTest, EachFingerPressesOnItsOwn) {
    GameObject& fireObj = widget("fire", canvasObj, Vec2(1100, 150), Vec2(120, 120));
    Button& fire = fireObj.addComponent<Button>();
    int fireDowns = 0, fireUps = 0;
    fire.onPointerDown.addListener([&] { ++fireDowns; });
    fire.onPointerUp.addListener([&] { ++fireUps; });

    // The first number of each touch is the finger, which ties its later phases to the press it
    // began. Finger 0 goes to the fire button and finger 1 to the play button.
    t.input().setTouches({{0, Vec2(1100, 150), Vec2(0), TouchPhase::Began}, {1, kCentre, Vec2(0), TouchPhase::Began}});
    t.frame();
    EXPECT_TRUE(fire.isPressed());
    EXPECT_TRUE(button.isPressed());
    // Only finger 1 ends, so only its button may click. Finger 0 is reported as resting and must
    // keep its own button pressed.
    t.input().setTouches({{0, Vec2(1100, 150), Vec2(0), TouchPhase::Stationary}, {1, kCentre, Vec2(0), TouchPhase::Ended}});
    t.frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(fire.isPressed());
    t.frame();  // finger 0 vanished without ending: it lets go with no click
    EXPECT_EQ(fireDowns, 1);
    EXPECT_EQ(fireUps, 1);
    EXPECT_FALSE(fire.isPressed());
}

TEST_F(WidgetInputTest, DraggingASliderSetsItsValueFromLeftToRight) {
    // Centred at x = 640 and 400 wide, the slider runs from x = 440 to x = 840. The press at its
    // left end must give the minimum, 1.
    GameObject& sliderObj = widget("sensitivity", canvasObj, Vec2(640, 100), Vec2(400, 30));
    Slider& s = sliderObj.addComponent<Slider>();
    s.setMinValue(1);
    s.setMaxValue(5);
    press(Vec2(440, 100));
    EXPECT_FLOAT_EQ(s.value(), 1);
    // x = 740 is 300 of 400 units along, or 0.75. With bounds from 1 to 5 that gives 1 + 0.75 * 4
    // = 4.
    router.pointerMove(WidgetInput::kMousePointer, Vec2(740, 100));
    EXPECT_FLOAT_EQ(s.value(), 4);
    // The pointer is far outside the slider, which still follows it because it holds the press.
    // The value stops at the maximum.
    router.pointerMove(WidgetInput::kMousePointer, Vec2(2000, 100));
    EXPECT_FLOAT_EQ(s.value(), 5);
    release(Vec2(2000, 100));
}

TEST_F(WidgetInputTest, AClickFocusesAnInputFieldAndAPressElsewhereEndsTheEdit) {
    GameObject& nameObj = widget("name", canvasObj, Vec2(640, 600), Vec2(300, 40));
    InputField& f = nameObj.addComponent<InputField>();
    std::string ended;
    f.onEndEdit.addListener([&](std::string s) { ended = s; });
    press(Vec2(640, 600));
    release(Vec2(640, 600));
    ASSERT_EQ(router.focusedField(), &f);
    f.typeText("Ann");
    // The press alone ends the edit, without a release, and it does so even though there is no
    // widget at this point.
    press(kOutside);
    EXPECT_EQ(ended, "Ann");
    EXPECT_EQ(router.focusedField(), nullptr);
}

// `tap` gives true only when the click really happened. The refused taps in between must leave the
// counters alone, which is why the count is checked again after them.
TEST_F(WidgetInputTest, TapClicksOnlyVisibleInteractableWidgets) {
    EXPECT_TRUE(tap(buttonObj));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ups, 1);

    button.interactable = false;
    EXPECT_FALSE(tap(buttonObj));
    button.interactable = true;
    canvas.setEnabled(false);
    EXPECT_FALSE(tap(buttonObj));
    canvas.setEnabled(true);
    canvasObj.setActive(false);
    EXPECT_FALSE(tap(buttonObj));
    canvasObj.setActive(true);
    EXPECT_EQ(clicks, 1);

    // A listener of the press that hides the button: its up runs, no click follows.
    ListenerId hide = button.onPointerDown.addListener([this] { buttonObj.setActive(false); });
    // The press did happen, so the up count goes from 1 to 2, but the button was hidden before the
    // release and `tap` must report failure.
    EXPECT_FALSE(tap(buttonObj));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ups, 2);
    // Without this removal the next tap would hide the button again and not reach its click.
    button.onPointerDown.removeListener(hide);
    buttonObj.setActive(true);

    // Outside a frame a listener's destruction is immediate.
    Ref<GameObject> ref(buttonObj);
    button.onClick.addListener([this] { t.world.destroy(buttonObj); });
    // The button is destroyed while its own click runs. `tap` must still come back and report the
    // click as done.
    EXPECT_TRUE(tap(buttonObj));
    EXPECT_FALSE(ref);
}

TEST(Tap, NamesTheFixWhenTheWidgetCannotBeTapped) {
    TestWorld t;
    // This object has no parent with a canvas, so its button cannot be on the screen. The log has
    // to say so, as the false result alone does not tell the two causes in this test apart.
    GameObject& loose = t.object("loose");
    loose.addComponent<Button>();
    EXPECT_FALSE(tap(loose));
    EXPECT_TRUE(t.log().contains("under no canvas"));
    GameObject& root = t.object("canvas");
    root.addComponent<Canvas>();
    GameObject& picture = t.object("picture", &root);
    picture.addComponent<Image>();
    EXPECT_FALSE(tap(picture));
    EXPECT_TRUE(t.log().contains("has no button"));
}

namespace {
// A service type that only the test below asks for, so the call in the click listener is the first
// use of it in that world.
struct FirstUsedInAClick : Service {
    explicit FirstUsedInAClick(World& w) : Service(w) {}
};
}  // namespace

TEST_F(WidgetInputTest, AClickListenerMayStartUsingAServiceInsideTheFrame) {
    // The router runs among the services; a listener that makes the world's first use of another
    // service adds one while the services are being stepped.
    button.onClick.addListener([this] { t.world.service<FirstUsedInAClick>(); });
    // With a service behind the router, the loop over the services has to continue after the
    // listener has added one. If the router were the last, a loop upset by the addition might go
    // unnoticed.
    t.world.service<Sprites>();  // a service after the router, so stepping goes on past it
    t.input().setPointer(kCentre, true);
    t.frame();
    t.input().setPointer(kCentre, false);
    t.frame();
    EXPECT_EQ(clicks, 1);
    // `findService` can answer with null, so this shows that the listener's call added the service
    // and that it is still there after the frame.
    EXPECT_NE(t.world.findService<FirstUsedInAClick>(), nullptr);
}
