// The window on a display: a small scene and a 2D overlay drawn, a screenshot taken, its pixels
// checked (under xvfb-run when there is no display, see WindowTesting.h).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/WindowMain.h"
#include "frontend/CameraMath.h"
#include "frontend/Renderer3D.h"
#include "frontend/Screenshot.h"
#include "frontend/WindowRunner.h"
#include "platform/core/Camera.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/testing/TestWorld.h"
#include "WindowTesting.h"

// Under the sanitizer: D-Bus (which SDL talks to) keeps a buffer until the process ends, and so may
// the OpenGL driver (Mesa's llvmpipe) and X11; none of that is ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\nleak:libGLX_mesa\nleak:swrast_dri\nleak:libgallium\nleak:libLLVM\nleak:libX11\nleak:libxcb\n";
}

using namespace platform;
using frontend::Image;
using namespace windowtesting;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
const Vec4 kBackground{0.1f, 0.1f, 0.3f, 1.0f};
const Vec3 kRedBox{-1.5f, 0.0f, 6.0f}, kGreenBox{1.5f, 0.5f, 6.0f};
const frontend::Rect2D kPanel{{20.0f, 20.0f}, {200.0f, 100.0f}};       // from the bottom-left
const frontend::Rect2D kTextBox{{700.0f, 560.0f}, {500.0f, 120.0f}};

void buildBoxes(World& w) {
    GameObject& cam = w.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>().backgroundColor = kBackground;
    auto box = [&](const char* name, Vec3 at, Vec4 color) {
        GameObject& o = w.createObject(name);
        o.transform().setPosition(at);
        auto& r = o.addComponent<ShapeRenderer>();
        r.size = Vec3(1.5f);
        r.color = color;
    };
    box("Red", kRedBox, {0.9f, 0.1f, 0.1f, 1.0f});
    box("Green", kGreenBox, {0.1f, 0.9f, 0.1f, 1.0f});
    // One of each other shape, off to the side, so every mesh is drawn.
    const Shape others[] = {Shape::Sphere, Shape::Capsule, Shape::Plane, Shape::Cylinder};
    for (int i = 0; i < 4; ++i) {
        GameObject& o = w.createObject("Shape" + std::to_string(i));
        o.transform().setPosition({-3.0f + 2.0f * static_cast<float>(i), -2.2f, 8.0f});
        o.transform().setEulerAngles({-30.0f, 0.0f, 0.0f});
        auto& r = o.addComponent<ShapeRenderer>();
        r.shape = others[i];
        r.size = i == 1 ? Vec3(0.8f, 1.6f, 0.8f) : Vec3(1.0f);
        r.color = {0.8f, 0.8f, 0.2f, 1.0f};
    }
}

void drawPanelAndText(frontend::Canvas2D& c, World&) {
    c.rect(kPanel, {1.0f, 0.0f, 1.0f, 1.0f});
    frontend::TextStyle style;
    style.size = 48.0f;
    style.color = {1.0f, 1.0f, 1.0f, 1.0f};
    style.align = frontend::Align::MiddleCenter;
    c.text("Breach 123", kTextBox, style);
}

bool dominant(glm::u8vec3 p, int channel) {
    int c = p[channel];
    for (int i = 0; i < 3; ++i)
        if (i != channel && c < 2 * static_cast<int>(p[i]) + 40) return false;
    return true;
}

class WindowTest : public ::testing::TestWithParam<bool> {};  // the parameter: the 2.1 context

TEST_P(WindowTest, ScreenshotShowsTheBoxesWhereTheyProjectAndTheOverlayOnTop) {
    WINDOW_TEST_START();
    platform::testing::TestWorld tw;
    tw.world.registerScene("Boxes", buildBoxes);
    app::WindowOptions o;
    o.scene = "Boxes";
    o.width = kWidth;
    o.height = kHeight;
    o.legacyGl = GetParam();
    o.screenshotPath = shotPath(GetParam() ? "window21" : "window33");
    o.screenshotFrame = 3;
    o.overlays.push_back(drawPanelAndText);
    ASSERT_EQ(app::runWindow(tw.world, o), 0);
    EXPECT_TRUE(tw.log().contains(GetParam() ? "OpenGL 2.1" : "OpenGL 3.3 core"));

    Image img;
    std::string error;
    ASSERT_TRUE(frontend::readPng(o.screenshotPath, img, error)) << error;
    ASSERT_EQ(img.width, kWidth);
    ASSERT_EQ(img.height, kHeight);
    std::filesystem::remove(o.screenshotPath);

    // The background where nothing is drawn.
    EXPECT_TRUE(near(img.at(5, 5), kBackground)) << "corner is " << glm::ivec3(img.at(5, 5)).x;

    // Each box's centre lands where the camera maths puts it: red left of the middle, green right.
    Mat4 vp = frontend::projectionMatrix(60.0f, float(kWidth) / float(kHeight), 0.1f, 1000.0f) *
              frontend::viewMatrix(Vec3(0.0f), Quat(1, 0, 0, 0));
    auto pixelOf = [&](Vec3 p) {
        Vec3 ndc = frontend::project(vp, p).ndc;
        return glm::ivec2(static_cast<int>((ndc.x + 1.0f) * 0.5f * kWidth), static_cast<int>((1.0f - ndc.y) * 0.5f * kHeight));
    };
    glm::ivec2 red = pixelOf(kRedBox), green = pixelOf(kGreenBox);
    EXPECT_LT(red.x, kWidth / 2);
    EXPECT_GT(green.x, kWidth / 2);
    EXPECT_LT(green.y, kHeight / 2);  // it sits higher, so nearer the top of the picture
    EXPECT_TRUE(dominant(img.at(red.x, red.y), 0)) << "at the red box: " << int(img.at(red.x, red.y).x) << ","
                                                  << int(img.at(red.x, red.y).y) << "," << int(img.at(red.x, red.y).z);
    EXPECT_TRUE(dominant(img.at(green.x, green.y), 1));
    EXPECT_TRUE(near(img.at(red.x, kHeight / 2 - 150), kBackground)) << "the box is drawn too tall";

    // The panel, exactly its colour, and the background just beside it.
    EXPECT_TRUE(near(atCanvas(img, 120, 70), {1, 0, 1, 1}, 2));
    EXPECT_TRUE(near(atCanvas(img, 21, 21), {1, 0, 1, 1}, 2));
    EXPECT_TRUE(near(atCanvas(img, 230, 70), kBackground));

    // Text: white glyph pixels inside its box, but far from all of it.
    int white = 0, total = 0;
    for (int y = static_cast<int>(kTextBox.min.y); y < static_cast<int>(kTextBox.max().y); ++y)
        for (int x = static_cast<int>(kTextBox.min.x); x < static_cast<int>(kTextBox.max().x); ++x, ++total) {
            glm::u8vec3 p = atCanvas(img, static_cast<float>(x), static_cast<float>(y));
            if (p.x > 220 && p.y > 220 && p.z > 220) ++white;
        }
    EXPECT_GT(white, 800);
    EXPECT_LT(white, total / 3);
}

INSTANTIATE_TEST_SUITE_P(Contexts, WindowTest, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Gl21" : "Gl33"; });

TEST(WindowRunTest, WithoutACameraTheOverlayIsStillDrawnAndAQuitRequestEndsTheRun) {
    WINDOW_TEST_START();
    platform::testing::TestWorld tw;
    frontend::WindowConfig config;
    config.window.width = 640;
    config.window.height = 360;
    config.overlays.push_back([](frontend::Canvas2D& c, World&) { c.rect({{10, 10}, {50, 50}}, {0, 1, 1, 1}); });
    int asked = 0;
    config.quitRequested = [&] { return ++asked == 4; };
    frontend::WindowRunner runner(tw.world, config);
    std::string error;
    ASSERT_TRUE(runner.run(error)) << error;
    EXPECT_EQ(runner.framesDrawn(), 3);
    EXPECT_EQ(tw.time().frameCount(), 4u);
    EXPECT_FALSE(runner.lastDraw().camera);

    config.quitRequested = nullptr;
    config.showFrameStats = true;
    config.screenshotPath = shotPath("nocamera");
    config.screenshotAfterFrames = 2;
    frontend::WindowRunner shot(tw.world, config);
    ASSERT_TRUE(shot.run(error)) << error;
    Image img;
    ASSERT_TRUE(frontend::readPng(config.screenshotPath, img, error)) << error;
    std::filesystem::remove(config.screenshotPath);
    EXPECT_TRUE(near(img.at(img.width - 5, 5), frontend::Renderer3D::kNoCameraColor));
    EXPECT_TRUE(near(atCanvas(img, 30, 30), {0, 1, 1, 1}, 2));
    // The frame-time counter in the top-left corner: a dark panel with light text.
    int dark = 0, light = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 300; ++x) {
            glm::u8vec3 p = img.at(x, y);
            dark += p.x < 40 && p.y < 40 && p.z < 40;
            light += p.x > 180 && p.y > 200;
        }
    EXPECT_GT(dark, 1000);
    EXPECT_GT(light, 100);
}

TEST(WindowRunTest, LosingFocusLetsGoAndPausesAndClosingTheWindowEndsTheRun) {
    WINDOW_TEST_START();
    platform::testing::TestWorld tw;
    frontend::WindowConfig config;
    config.window.width = 320;
    config.window.height = 240;
    int flushed = 0;
    config.onFocusLost = [&] { ++flushed; };
    frontend::WindowRunner runner(tw.world, config);
    std::string error;
    ASSERT_TRUE(runner.open(error)) << error;
    tw.time().setTimeScale(0.5f);
    runner.input().key(frontend::Key::Space, true);
    ASSERT_TRUE(runner.frame());
    EXPECT_TRUE(tw.input().getButton(InputGroup::Device, "Jump"));

    runner.post(frontend::SystemEvent::FocusLost);
    ASSERT_TRUE(runner.frame());
    EXPECT_EQ(flushed, 1);
    EXPECT_EQ(tw.time().timeScale(), Time::kPauseScale);
    EXPECT_FALSE(tw.input().getButton(InputGroup::Device, "Jump"));
    EXPECT_FALSE(runner.window().mouseCaptured());

    runner.post(frontend::SystemEvent::FocusGained);
    ASSERT_TRUE(runner.frame());
    EXPECT_EQ(tw.time().timeScale(), 0.5f);

    runner.post(frontend::SystemEvent::Close);
    EXPECT_FALSE(runner.frame());
}

}  // namespace

namespace {

// The frame whose step loads a scene leaves the last picture (the loading screen) on the window and
// draws nothing; the first frame and the frames after the load are drawn.
TEST(WindowRunTest, TheFrameThatLoadsASceneLeavesTheLastPictureOnTheWindow) {
    WINDOW_TEST_START();
    platform::testing::TestWorld tw;
    tw.world.registerScene("First", [](World& w) {
        auto& loader = w.createObject("loader").addComponent<windowtesting::LoadSceneOnFrame>();
        loader.scene = "Next";
        loader.frame = 2;
    });
    tw.world.registerScene("Next", [](World& w) { w.createObject("thing"); });
    frontend::WindowConfig config;
    config.window.width = 320;
    config.window.height = 240;
    config.recordScenes = true;
    config.maxFrames = 6;
    frontend::WindowRunner runner(tw.world, config);
    std::string error;
    ASSERT_TRUE(runner.open(error)) << error;
    tw.world.loadScene("First");
    while (runner.frame()) {
    }
    const auto& stretches = runner.sceneTimes().stretches();
    ASSERT_EQ(stretches.size(), 2u);
    EXPECT_EQ(stretches[1].label, "Next");
    EXPECT_GT(stretches[0].opening.drawMs, 0.0);
    EXPECT_EQ(stretches[1].opening.drawMs, 0.0) << "the loading frame drew";
    ASSERT_FALSE(stretches[1].frames.empty());
    EXPECT_GT(stretches[1].frames.front().drawMs, 0.0);
}

}  // namespace
