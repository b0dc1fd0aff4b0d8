// The window's mouse on the first map's level: a screen with buttons frees a captured mouse, Esc
// does not take it back while the screen is open, its buttons take clicks, and play takes the mouse
// back once the screen closes.
#include "../levelplay/LevelFixture.h"
#include "WindowTesting.h"
#include "frontend/WindowRunner.h"
#include "platform/ui/WidgetInput.h"

namespace frontend {
namespace {

class WindowPointerOnTheLevel : public levelplay::testing::LevelFixture {};

TEST_F(WindowPointerOnTheLevel, APauseScreenFreesTheMouseEscKeepsItFreeAndResumeTakesItBack) {
    WINDOW_TEST_START();
    play(0, 0);
    t.seconds(4.5);  // past the countdown
    WindowConfig config;
    config.window.width = 640;
    config.window.height = 360;
    config.captureMouse = true;
    config.playSound = false;
    config.fixedFrameSeconds = 1.0 / 60.0;
    WindowRunner runner(t.world, config);
    std::string error;
    ASSERT_TRUE(runner.open(error)) << error;
    ASSERT_TRUE(runner.frame());
    ASSERT_TRUE(runner.window().mouseCaptured());

    ui().TriggerScreenWithoutDelay(levelplay::UIManagerScript::kPauseScreen);
    ASSERT_TRUE(runner.frame());
    EXPECT_FALSE(runner.window().mouseCaptured()) << "the pause screen's buttons need the pointer";
    runner.postKey(Key::Escape, true);
    runner.postKey(Key::Escape, false);
    ASSERT_TRUE(runner.frame());
    ASSERT_TRUE(runner.frame());
    EXPECT_FALSE(runner.window().mouseCaptured()) << "Esc took the mouse from the open pause screen";

    // A real click on Resume, in window units from the top-left.
    platform::Transform* resume = L.screens[0]->transform().find("BtnResume");
    ASSERT_TRUE(resume);
    const platform::Rect r = t.world.service<platform::WidgetInput>().screenRectOf(resume->gameObject());
    const Vec2 at(r.center().x, static_cast<float>(runner.window().drawableSize().y) - r.center().y);
    runner.postMouseButton(MouseButton::Left, true, at);
    ASSERT_TRUE(runner.frame());
    runner.postMouseButton(MouseButton::Left, false, at);
    ASSERT_TRUE(runner.frame());
    ASSERT_TRUE(runner.frame());
    EXPECT_FALSE(screenOpen(levelplay::UIManagerScript::kPauseScreen)) << "the click did not reach Resume";
    EXPECT_TRUE(runner.window().mouseCaptured()) << "play goes on with the mouse captured again";
}

}  // namespace
}  // namespace frontend
