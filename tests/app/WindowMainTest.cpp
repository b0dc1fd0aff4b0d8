// The window's command-line flags: taken out of the command line, checked, the rest left alone.
#include <gtest/gtest.h>

#include "app/WindowMain.h"

namespace {

TEST(WindowFlagsTest, WindowFlagsAreTakenAndTheRestLeft) {
    std::vector<std::string> args{"--scene", "MM", "--windowed", "800x600", "--screenshot", "/tmp/a.png",
                                  "--screenshot-frame", "5", "--frame-stats", "--gl21", "--window-frames", "9", "--quiet"};
    app::WindowOptions o;
    std::string error;
    ASSERT_TRUE(app::takeWindowFlags(args, o, error)) << error;
    EXPECT_EQ(args, (std::vector<std::string>{"--scene", "MM", "--quiet"}));
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_FALSE(o.fullscreen);
    EXPECT_EQ(o.screenshotPath, "/tmp/a.png");
    EXPECT_EQ(o.screenshotFrame, 5);
    EXPECT_TRUE(o.frameStats);
    EXPECT_TRUE(o.legacyGl);
    EXPECT_EQ(o.frames, 9);

    std::vector<std::string> full{"--fullscreen"};
    ASSERT_TRUE(app::takeWindowFlags(full, o, error));
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(full.empty());
}

TEST(WindowFlagsTest, BadValuesAreRefusedWithTheFlagNamed) {
    const std::vector<std::vector<std::string>> bad{
        {"--windowed"}, {"--windowed", "800"}, {"--windowed", "800x"}, {"--windowed", "10x10"},
        {"--windowed", "-800x600"}, {"--screenshot"}, {"--screenshot", ""}, {"--screenshot-frame", "0"},
        {"--screenshot-frame", "x"}, {"--window-frames", "-1"},
    };
    for (auto args : bad) {
        app::WindowOptions o;
        std::string error;
        EXPECT_FALSE(app::takeWindowFlags(args, o, error)) << args[0];
        EXPECT_NE(error.find(args[0]), std::string::npos) << error;
    }
}

TEST(WindowFlagsTest, AnUnknownSceneEndsWithCodeTwoBeforeAnyWindowOpens) {
    platform::World world;
    world.log().setEcho(false);
    app::WindowOptions o;
    o.scene = "NoSuchScene";
    EXPECT_EQ(app::runWindow(world, o), 2);
}

}  // namespace
