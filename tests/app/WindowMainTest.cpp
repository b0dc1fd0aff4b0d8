// The window's command-line flags: taken out of the command line, checked, the rest left alone;
// and the window run connected to the game (focus loss, quit, the run's length).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../frontend/WindowTesting.h"
#include "app/WindowMain.h"
#include "platform/services/Application.h"
#include "platform/services/PreferenceStore.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestWorld.h"

namespace {

// The argument list is both input and output: each window flag is cut out together with its value,
// and what remains keeps its order. Here only "--scene MM --quiet" is left. "800x600" is split at
// the x into width 800 and height 600.
TEST(WindowFlagsTest, WindowFlagsAreTakenAndTheRestLeft) {
    std::vector<std::string> args{"--scene", "MM", "--windowed", "800x600", "--screenshot", "/tmp/a.png",
                                  "--screenshot-frame", "5", "--frame-stats", "--gl21", "--window-frames", "9",
                                  "--frame-stats-report", "/tmp/r.tsv", "--quiet"};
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
    EXPECT_EQ(o.frameReportPath, "/tmp/r.tsv");

    // The same options object is used again on purpose: "--windowed" left fullscreen false above,
    // so a true here can only come from "--fullscreen". That flag takes no value, so nothing stays
    // in the list.
    std::vector<std::string> full{"--fullscreen"};
    ASSERT_TRUE(app::takeWindowFlags(full, o, error));
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(full.empty());
}

TEST(WindowFlagsTest, BadValuesAreRefusedWithTheFlagNamed) {
    // Each case starts with the flag at fault, because the check below looks for args[0] in the
    // error text. The cases cover a missing value, half a size, a size that is too small or
    // negative, an empty path, frame 0, a value that is not a number and a negative count.
    const std::vector<std::vector<std::string>> bad{
        {"--windowed"}, {"--windowed", "800"}, {"--windowed", "800x"}, {"--windowed", "10x10"},
        {"--windowed", "-800x600"}, {"--screenshot"}, {"--screenshot", ""}, {"--screenshot-frame", "0"},
        {"--screenshot-frame", "x"}, {"--window-frames", "-1"}, {"--frame-stats-report"},
    };
    // Each case is copied because takeWindowFlags changes the list it is given. args[0] is read
    // again after the call, so a refused flag must still stand at the front of the list.
    for (auto args : bad) {
        app::WindowOptions o;
        std::string error;
        EXPECT_FALSE(app::takeWindowFlags(args, o, error)) << args[0];
        EXPECT_NE(error.find(args[0]), std::string::npos) << error;
    }
}

// No scene is registered in this world, so the name cannot be found. The test has no
// WINDOW_TEST_START because the run has to return 2 before it needs a display.
TEST(WindowFlagsTest, AnUnknownSceneEndsWithCodeTwoBeforeAnyWindowOpens) {
    platform::World world;
    world.log().setEcho(false);
    app::WindowOptions o;
    o.scene = "NoSuchScene";
    EXPECT_EQ(app::runWindow(world, o), 2);
}

}  // namespace

namespace {

// Asks the application to quit in its third frame.
class QuitOnThirdFrame : public platform::Behaviour {
    int frames_ = 0;
    void onUpdate() override {
        // The comparison is with exactly 3, so quit is asked for once, in this object's third
        // update.
        if (++frames_ == 3) world().service<platform::Application>().quit();
    }
};

// connectToGame fills the callbacks in the options, and the test calls them by hand in place of a
// window. That is why it needs no display.
TEST(WindowGameTest, FocusLossFlushesTheStoreAndTheGameOrItsTimeEndsTheRun) {
    platform::testing::TestWorld tw;
    platform::testing::TempFolder folder;
    auto& store = tw.world.service<platform::PreferenceStore>();
    store.openFile(folder.file("progress.db"));
    app::WindowOptions o;
    app::connectToGame(tw.world, o, 0.5);
    store.setInt("coins", 5);
    // Without a change waiting here, the zero after the focus loss would prove nothing about the
    // flush.
    ASSERT_GT(store.pendingChanges(), 0u);
    o.onFocusLost();
    EXPECT_EQ(store.pendingChanges(), 0u);

    EXPECT_FALSE(o.quitRequested());
    tw.seconds(0.5);
    EXPECT_TRUE(o.quitRequested()) << "--seconds ends a window run as it does a headless one";
    // Connecting again without a length replaces the earlier limit: the half second has already
    // passed, yet no quit is requested until the application itself asks for it.
    app::connectToGame(tw.world, o);
    EXPECT_FALSE(o.quitRequested());
    tw.world.service<platform::Application>().quit();
    EXPECT_TRUE(o.quitRequested());
}

TEST(WindowGameTest, TheGamesQuitRequestEndsTheWindowRun) {
    WINDOW_TEST_START();
    platform::testing::TestWorld tw;
    tw.world.registerScene("QuitSoon", [](platform::World& w) { w.createObject("quitter").addComponent<QuitOnThirdFrame>(); });
    app::WindowOptions o;
    o.scene = "QuitSoon";
    o.width = 320;
    o.height = 240;
    app::connectToGame(tw.world, o);
    bool opened = false;
    // connectToGame has already put its own callback in onOpened. The test keeps a copy and calls
    // it from the wrapper, so the game's part of opening still runs. The wrapping has to come
    // after connectToGame, which would otherwise overwrite it.
    auto openOpener = o.onOpened;
    o.onOpened = [&] {
        opened = true;
        openOpener();
    };
    EXPECT_EQ(app::runWindow(tw.world, o), 0);
    EXPECT_TRUE(opened);
    // The run ends with the frame in which the quit was requested; a fourth frame would mean the
    // request was noticed too late.
    EXPECT_EQ(tw.time().frameCount(), 3u);
}

// The frame-stats report gives a line to each scene of the run.
TEST(WindowGameTest, TheFrameStatsReportGivesEachSceneALine) {
    WINDOW_TEST_START();
    platform::testing::TestWorld tw;
    platform::testing::TempFolder folder;
    tw.world.registerScene("First", [](platform::World& w) {
        auto& loader = w.createObject("loader").addComponent<windowtesting::LoadSceneOnFrame>();
        loader.scene = "Second";
        loader.frame = 5;
    });
    tw.world.registerScene("Second", [](platform::World& w) { w.createObject("nothing"); });
    app::WindowOptions o;
    o.scene = "First";
    o.width = 320;
    o.height = 240;
    o.frames = 12;
    o.frameReportPath = folder.file("frames.tsv");
    ASSERT_EQ(app::runWindow(tw.world, o), 0);
    std::ifstream in(o.frameReportPath);
    std::vector<std::vector<std::string>> lines;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        // The report is split at tabs, one list of fields for each line, and has no heading line:
        // the first line is already the scene "First".
        for (std::string f; std::getline(split, f, '\t');) fields.push_back(f);
        lines.push_back(fields);
    }
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].size(), 12u);
    EXPECT_EQ(lines[0][0], "First");
    EXPECT_EQ(lines[0][1], "3") << "frames after the opening one, before the one that loaded Second";
    EXPECT_EQ(lines[1][0], "Second");
    // The 12 frames divide up as follows: frame 1 opens, frames 2 to 4 count for First, frame 5
    // loads Second, and frames 6 to 12 are the 7 counted for Second.
    EXPECT_EQ(lines[1][1], "7");
}

}  // namespace
