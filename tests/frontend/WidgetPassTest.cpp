// The widget pass: the shapes of filled images and the colours of pictures by name, and, in a real
// window, every kind of widget drawn where its rectangle is (at the reference size and scaled
// down) and a real mouse click on a button reaching its listener.
#include <gtest/gtest.h>

#include <set>

#include "WindowTesting.h"
#include "app/WindowMain.h"
#include "frontend/Renderer3D.h"
#include "frontend/WidgetPass.h"
#include "frontend/WindowRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WidgetInput.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using namespace windowtesting;
using frontend::Rect2D;

namespace {

float triangleArea(Vec2 a, Vec2 b, Vec2 c) { return 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)); }

float areaOf(const std::vector<Vec2>& t) {
    float sum = 0.0f;
    for (size_t i = 0; i + 2 < t.size(); i += 3) sum += triangleArea(t[i], t[i + 1], t[i + 2]);
    return sum;
}

TEST(FillShapeTest, FilledImagesCoverTheirShareFromTheirStartingSide) {
    using M = Image::FillMethod;
    const Rect2D wide{{10.0f, 20.0f}, {200.0f, 100.0f}};
    struct Case {
        M method;
        float amount;
        float share;  // of the rectangle's area
    };
    // Radial fills are exact at the corners and quarters (the share of a turn is not the share of
    // the area in between).
    for (Case c : {Case{M::Horizontal, 0.5f, 0.5f}, Case{M::Vertical, 0.3f, 0.3f}, Case{M::Horizontal, 1.0f, 1.0f},
                   Case{M::Radial360, 0.25f, 0.25f}, Case{M::Radial360, 0.5f, 0.5f}, Case{M::Radial360, 0.75f, 0.75f},
                   Case{M::Radial360, 1.0f, 1.0f}, Case{M::Radial360, 0.0f, 0.0f}, Case{M::Vertical, -3.0f, 0.0f},
                   Case{M::Horizontal, 7.0f, 1.0f}}) {
        std::vector<Vec2> t = frontend::fillTriangles(wide, c.method, c.amount);
        EXPECT_NEAR(areaOf(t), c.share * 20000.0f, 1.0f) << int(c.method) << " at " << c.amount;
        for (Vec2 p : t) {
            EXPECT_GE(p.x, wide.min.x - 1e-3f);
            EXPECT_LE(p.x, wide.max().x + 1e-3f);
            EXPECT_GE(p.y, wide.min.y - 1e-3f);
            EXPECT_LE(p.y, wide.max().y + 1e-3f);
        }
    }
    // On a square an eighth of a turn is an eighth of the area, ending at the top-right corner.
    const Rect2D square{{0.0f, 0.0f}, {100.0f, 100.0f}};
    EXPECT_NEAR(areaOf(frontend::fillTriangles(square, M::Radial360, 0.125f)), 1250.0f, 0.5f);
    // A quarter starts at the top and turns clockwise: the top-right quarter of the rectangle.
    for (Vec2 p : frontend::fillTriangles(wide, M::Radial360, 0.25f)) {
        EXPECT_GE(p.x, wide.min.x + 100.0f - 1e-3f);
        EXPECT_GE(p.y, wide.min.y + 50.0f - 1e-3f);
    }
    // The horizontal fill keeps its left edge, the vertical its bottom edge.
    for (Vec2 p : frontend::fillTriangles(wide, M::Horizontal, 0.5f)) EXPECT_LE(p.x, 110.0f + 1e-3f);
    for (Vec2 p : frontend::fillTriangles(wide, M::Vertical, 0.5f)) EXPECT_LE(p.y, 70.0f + 1e-3f);
    EXPECT_TRUE(frontend::fillTriangles(Rect2D{{0, 0}, {0, 10}}, M::Radial360, 1.0f).empty());
}

TEST(PictureColorTest, APictureNameAlwaysGivesTheSameOpaqueColourAndNamesDiffer) {
    EXPECT_EQ(frontend::pictureColor("flag_3"), frontend::pictureColor("flag_3"));
    std::set<std::tuple<int, int, int>> seen;
    for (const char* name : {"flag_1", "flag_2", "flag_3", "btnSoundOn", "btnSoundOff", "coin", "", "a"}) {
        Vec4 c = frontend::pictureColor(name);
        EXPECT_EQ(c.w, 1.0f);
        float hi = std::max({c.x, c.y, c.z}), lo = std::min({c.x, c.y, c.z});
        EXPECT_GT(hi, 0.5f) << name;       // not dark
        EXPECT_GT(hi - lo, 0.2f) << name;  // not grey or white
        seen.insert({int(c.x * 255), int(c.y * 255), int(c.z * 255)});
    }
    EXPECT_GE(seen.size(), 7u);
}

// ---- In a window --------------------------------------------------------------------------------

// Everything in reference units from the bottom-left of a 1280x720 canvas.
const Rect2D kPlain{{40, 40}, {200, 100}}, kHalf{{300, 40}, {200, 100}}, kVertical{{560, 40}, {100, 200}};
const Rect2D kRadial{{700, 40}, {200, 200}}, kPicture{{960, 40}, {100, 100}}, kLabel{{700, 480}, {500, 120}};
const Rect2D kButton{{40, 300}, {200, 80}}, kOffButton{{300, 300}, {200, 80}}, kSlider{{40, 450}, {300, 30}};
const Rect2D kToggle{{400, 450}, {40, 40}}, kField{{40, 560}, {300, 50}}, kStacked{{1100, 40}, {100, 100}};
const Vec4 kMagenta{1, 0, 1, 1}, kCyan{0, 1, 1, 1}, kYellow{1, 1, 0, 1}, kOrange{1, 0.5f, 0, 1}, kGreen{0.1f, 0.8f, 0.2f, 1};

GameObject& widget(World& w, GameObject& canvas, const char* name, Rect2D r) {
    GameObject& o = w.createObject(name, &canvas.transform());
    RectTransform::of(o).place(Vec2(0.0f), r.min, r.size, Vec2(0.0f));
    return o;
}

Image& image(World& w, GameObject& canvas, const char* name, Rect2D r, Vec4 color) {
    Image& i = widget(w, canvas, name, r).addComponent<Image>();
    i.color = color;
    return i;
}

GameObject& canvasObject(World& w, const char* name, int sortOrder) {
    GameObject& c = w.createObject(name);
    c.addComponent<Canvas>().sortOrder = sortOrder;
    RectTransform::of(c).stretch();
    return c;
}

void buildWidgets(World& w) {
    GameObject& top = canvasObject(w, "Top", 1);
    GameObject& c = canvasObject(w, "Main", 0);  // later in the scene, but drawn under "Top"
    image(w, c, "Plain", kPlain, kMagenta);
    auto filled = [&](const char* name, Rect2D r, Vec4 color, Image::FillMethod m, float amount) {
        Image& i = image(w, c, name, r, color);
        i.type = Image::Type::Filled;
        i.fillMethod = m;
        i.setFillAmount(amount);
    };
    filled("Half", kHalf, kCyan, Image::FillMethod::Horizontal, 0.5f);
    filled("Vertical", kVertical, kYellow, Image::FillMethod::Vertical, 0.5f);
    filled("Radial", kRadial, kOrange, Image::FillMethod::Radial360, 0.25f);
    image(w, c, "Picture", kPicture, Vec4(1.0f)).sprite = w.service<Sprites>().add("flag_3", Vec2(64.0f));
    Text& label = widget(w, c, "Label", kLabel).addComponent<Text>();
    label.text = "<b>Breach</b> 123";
    label.richText = true;
    label.fontSize = 48;
    label.color = Vec4(1.0f);
    label.alignment = TextAlignment::MiddleCenter;
    image(w, c, "Button", kButton, kGreen);
    w.find("Button")->addComponent<Button>();
    image(w, c, "OffButton", kOffButton, kGreen);
    w.find("OffButton")->addComponent<Button>().interactable = false;
    widget(w, c, "Slider", kSlider).addComponent<Slider>().setValue(0.5f);
    widget(w, c, "Toggle", kToggle).addComponent<Toggle>().setIsOn(true);
    InputField& field = widget(w, c, "Field", kField).addComponent<InputField>();
    field.setText("Ab");
    field.focus();
    image(w, c, "Under", kStacked, Vec4(0, 0, 1, 1));
    image(w, top, "Over", kStacked, Vec4(1, 0, 0, 1));
}

Vec4 over(Vec4 color, Vec4 background) {
    return Vec4(Vec3(color) * color.w + Vec3(background) * (1.0f - color.w), 1.0f);
}

class WidgetWindowTest : public ::testing::TestWithParam<int> {};  // the parameter: window width

TEST_P(WidgetWindowTest, EveryWidgetIsDrawnWhereItsRectangleIsAtAnyWindowSize) {
    WINDOW_TEST_START();
    const int width = GetParam(), height = width * 9 / 16;
    const float s = static_cast<float>(width) / 1280.0f;
    platform::testing::TestWorld tw;
    tw.world.registerScene("Widgets", buildWidgets);
    app::WindowOptions o;
    o.scene = "Widgets";
    o.width = width;
    o.height = height;
    o.screenshotPath = shotPath("widgets");
    o.screenshotFrame = 2;
    ASSERT_EQ(app::runWindow(tw.world, o), 0);
    EXPECT_EQ(tw.world.service<WidgetInput>().screenSize(), Vec2(float(width), float(height)));
    frontend::Image img;
    std::string error;
    ASSERT_TRUE(frontend::readPng(o.screenshotPath, img, error)) << error;
    std::filesystem::remove(o.screenshotPath);
    ASSERT_EQ(img.width, width);
    const Vec4 bg = frontend::Renderer3D::kNoCameraColor;

    // A point at fractions (fx, fy) of a reference rectangle, on the screen.
    auto at = [&](Rect2D r, float fx, float fy) {
        return atCanvas(img, (r.min.x + r.size.x * fx) * s, (r.min.y + r.size.y * fy) * s);
    };
    auto expectColor = [&](Rect2D r, float fx, float fy, Vec4 want, const char* what) {
        glm::ivec3 got(at(r, fx, fy));
        EXPECT_TRUE(near(at(r, fx, fy), want, 6)) << what << " at " << fx << "," << fy << " is " << got.x << ","
                                                  << got.y << "," << got.z;
    };
    expectColor(kPlain, 0.5f, 0.5f, kMagenta, "plain image");
    expectColor(kPlain, 0.02f, 0.03f, kMagenta, "plain image's corner");
    expectColor(kPlain, 1.1f, 0.5f, bg, "beside the plain image");
    expectColor(kHalf, 0.25f, 0.5f, kCyan, "filled half");
    expectColor(kHalf, 0.75f, 0.5f, bg, "unfilled half");
    expectColor(kVertical, 0.5f, 0.25f, kYellow, "vertical fill's lower half");
    expectColor(kVertical, 0.5f, 0.75f, bg, "vertical fill's upper half");
    expectColor(kRadial, 0.75f, 0.75f, kOrange, "radial quarter");
    expectColor(kRadial, 0.25f, 0.75f, bg, "radial's top-left");
    expectColor(kRadial, 0.75f, 0.25f, bg, "radial's bottom-right");
    // The picture as painted, its middle where the middle of its rectangle is.
    const frontend::Picture flag = frontend::paintPicture("flag_3");
    const uint8_t* middle = &flag.rgba[(static_cast<size_t>(flag.height / 2) * flag.width + flag.width / 2) * 4];
    expectColor(kPicture, 0.5f, 0.5f, Vec4(middle[0], middle[1], middle[2], 255) / 255.0f, "picture by name");
    // A button with no picture is the style's light grey panel tinted by its colour, rounded at the
    // corners.
    const Vec4 panelGrey(0.76f, 0.76f, 0.76f, 1.0f);
    auto expectNear = [&](Rect2D r, float fx, float fy, Vec4 want, int tolerance, const char* what) {
        glm::ivec3 got(at(r, fx, fy));
        EXPECT_TRUE(near(at(r, fx, fy), want, tolerance)) << what << " is " << got.x << "," << got.y << "," << got.z;
    };
    expectNear(kButton, 0.1f, 0.5f, kGreen * panelGrey, 16, "button");
    expectNear(kOffButton, 0.1f, 0.5f, over(kGreen * panelGrey * frontend::kDisabledTint, bg), 16, "greyed button");
    expectColor(kButton, 0.005f, 0.01f, bg, "button's rounded corner");
    expectColor(kStacked, 0.5f, 0.5f, Vec4(1, 0, 0, 1), "the higher canvas");
    expectColor(kToggle, 0.5f, 0.5f, Vec4(0.3f, 0.85f, 0.4f, 1.0f), "the toggle's check");
    expectColor(kSlider, 0.2f, 0.5f, Vec4(0.35f, 0.62f, 0.95f, 1.0f), "the slider's fill");
    expectColor(kSlider, 0.9f, 0.5f, over(Vec4(0.45f, 0.45f, 0.5f, 0.9f), bg), "the slider's track");
    expectColor(kSlider, 0.5f, 0.5f, Vec4(0.95f, 0.95f, 0.95f, 1.0f), "the slider's handle");
    expectColor(kField, 0.9f, 0.5f, Vec4(0.95f, 0.95f, 0.95f, 1.0f), "the field's background");

    // The label: white glyphs (the markup is not drawn) in its rectangle, far from all of it.
    auto countIn = [&](Rect2D r, auto&& test) {
        int n = 0;
        for (int y = int(r.min.y * s); y < int(r.max().y * s); ++y)
            for (int x = int(r.min.x * s); x < int(r.max().x * s); ++x) n += test(atCanvas(img, float(x), float(y)));
        return n;
    };
    const float area = kLabel.size.x * kLabel.size.y * s * s;
    int white = countIn(kLabel, [](glm::u8vec3 p) { return p.x > 220 && p.y > 220 && p.z > 220; });
    EXPECT_GT(white, area * 0.02f);
    EXPECT_LT(white, area * 0.3f);
    // The field: its text and its caret are dark, in its left part only.
    Rect2D left{kField.min, {kField.size.x * 0.4f, kField.size.y}};
    Rect2D right{{kField.min.x + kField.size.x * 0.5f, kField.min.y}, {kField.size.x * 0.5f, kField.size.y}};
    auto dark = [](glm::u8vec3 p) { return p.x < 90 && p.y < 90 && p.z < 90; };
    EXPECT_GT(countIn(left, dark), 30 * s * s);
    EXPECT_EQ(countIn(right, dark), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WidgetWindowTest, ::testing::Values(1280, 640),
                         [](const auto& p) { return "Width" + std::to_string(p.param); });

TEST(WidgetWindowTest, ARealMouseClickOnAButtonRunsItsListener) {
    WINDOW_TEST_START();
    platform::testing::TestWorld tw;
    frontend::WindowConfig config;
    config.window.width = 640;  // half the reference size: the button is at half its place
    config.window.height = 360;
    frontend::WindowRunner runner(tw.world, config);
    std::string error;
    ASSERT_TRUE(runner.open(error)) << error;
    int clicks = 0, offClicks = 0;
    tw.build([&] {
        GameObject& c = canvasObject(tw.world, "Main", 0);
        image(tw.world, c, "Button", kButton, kGreen);
        tw.world.find("Button")->addComponent<Button>().onClick.addListener([&] { ++clicks; });
        image(tw.world, c, "OffButton", kOffButton, kGreen);
        auto& off = tw.world.find("OffButton")->addComponent<Button>();
        off.interactable = false;
        off.onClick.addListener([&] { ++offClicks; });
    });
    ASSERT_TRUE(runner.frame());
    // Window positions from the top-left of the 640x360 window.
    auto centreOf = [](Rect2D r) { return Vec2((r.min.x + r.size.x / 2) / 2, 360.0f - (r.min.y + r.size.y / 2) / 2); };
    auto click = [&](Vec2 downAt, Vec2 upAt) {
        runner.postMouseButton(frontend::MouseButton::Left, true, downAt);
        ASSERT_TRUE(runner.frame());
        runner.postMouseButton(frontend::MouseButton::Left, false, upAt);
        ASSERT_TRUE(runner.frame());
    };
    click(centreOf(kButton), centreOf(kButton));
    EXPECT_EQ(clicks, 1);
    click(centreOf(kOffButton), centreOf(kOffButton));
    EXPECT_EQ(offClicks, 0);
    // Pressed on the button, let go beside it: no click.
    click(centreOf(kButton), Vec2(400.0f, 50.0f));
    EXPECT_EQ(clicks, 1);
    click(centreOf(kButton) + Vec2(30.0f, 10.0f), centreOf(kButton));
    EXPECT_EQ(clicks, 2);

    // A click focuses a text field; typing goes into it, and a click elsewhere ends the edit.
    InputField* field = nullptr;
    std::string ended;
    tw.build([&] {
        field = &widget(tw.world, *tw.world.find("Main"), "Field", kField).addComponent<InputField>();
        field->setCharacterLimit(6);
        field->onEndEdit.addListener([&](std::string s) { ended = s; });
    });
    runner.postText("Jo");  // nothing has the focus yet: dropped
    ASSERT_TRUE(runner.frame());
    click(centreOf(kField), centreOf(kField));
    ASSERT_TRUE(field->isFocused());
    runner.postText("Zoë ");
    runner.postText("Smith");
    ASSERT_TRUE(runner.frame());
    ASSERT_TRUE(runner.frame());
    EXPECT_EQ(field->text(), "Zoë Sm");
    click(Vec2(600.0f, 20.0f), Vec2(600.0f, 20.0f));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "Zoë Sm");
}

}  // namespace
