// The executable's choice of run: a window by default, headless with --headless or when no window
// can open (said on standard error), an error when a window flag cannot be honoured; and under a
// display, a screenshot of the demo scene written by the game itself.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "../frontend/WindowTesting.h"
#include "frontend/Screenshot.h"
#include "platform/testing/TempFolder.h"
#include "testing/RunExecutable.h"

using app::testing::ExecutableRun;
using app::testing::runExecutable;
using platform::testing::TempFolder;

namespace {

// No display of any kind, and SDL left to choose its driver.
const std::string kNoDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy";

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(MainTest, WithoutADisplayTheGameSaysSoAndRunsHeadlessUnlessAWindowWasAskedFor) {
    TempFolder folder;
    const std::string save = " --save-file '" + folder.file("progress.db") + "'";
    ExecutableRun plain = runExecutable("--frames 5" + save, kNoDisplay);
    EXPECT_EQ(plain.status, 0) << plain.out;
    EXPECT_TRUE(has(plain.out, "running headless instead")) << plain.out;
    EXPECT_TRUE(has(plain.out, "scene StartUp, 5 frames")) << plain.out;

    for (const char* windowOnly : {"--screenshot shot.png", "--windowed 800x600", "--fullscreen", "--frame-stats"}) {
        ExecutableRun r = runExecutable(std::string("--frames 5 ") + windowOnly + save, kNoDisplay);
        EXPECT_EQ(r.status, 1) << windowOnly << ": " << r.out;
        EXPECT_TRUE(has(r.out, "no display")) << r.out;
        EXPECT_FALSE(has(r.out, "frames, ")) << windowOnly << " ran the game anyway: " << r.out;
    }
    ExecutableRun both = runExecutable("--headless --screenshot shot.png" + save, kNoDisplay);
    EXPECT_EQ(both.status, 2);
    EXPECT_TRUE(has(both.out, "leave out --headless")) << both.out;
    ExecutableRun zero = runExecutable("--frames 0" + save, kNoDisplay);
    EXPECT_EQ(zero.status, 2);
    EXPECT_TRUE(has(zero.out, "--headless")) << zero.out;
}

TEST(MainTest, TheHelpListsTheWindowFlags) {
    ExecutableRun r = runExecutable("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* flag : {"--headless", "--windowed WxH", "--fullscreen", "--screenshot PATH", "--screenshot-frame",
                             "--frames N", "F3"})
        EXPECT_TRUE(has(r.out, flag)) << flag;
}

// What a player sees on standard error: the game's own info lines only when asked (--verbose), and
// of the sound libraries' complaints about a missing device only the game's one line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

TEST(MainTest, AHeadlessRunIsSilentOnStandardErrorUnlessAskedToTalk) {
    TempFolder folder;
    // The bot's level logs the soldiers' deaths and the shots through them at the info level.
    const std::string run = "--headless --autoplay --mode 0 --save-file '" + folder.file("progress.db") + "'";
    ExecutableRun quiet = runExecutable(run, "", app::testing::StandardError::Alone);
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.out, "");
    ExecutableRun verbose = runExecutable(run + " --verbose", "", app::testing::StandardError::Alone);
    EXPECT_EQ(verbose.status, 0);
    EXPECT_TRUE(has(verbose.out, "[info] ")) << verbose.out;
    EXPECT_TRUE(has(runExecutable("--help").out, "--verbose"));
}

TEST(MainWindowTest, AWindowWithoutASoundDeviceSaysSoInOneLine) {
    WINDOW_TEST_START();
    TempFolder folder;
    const std::string run = "--mode 0 --map 0 --level 0 --frames 10 --windowed 640x360 --save-file '" +
                            folder.file("progress.db") + "'";
    // SDL's own order of sound systems, and the sound library alone on a card that is not there;
    // and no session runtime folder either. (The sanitizer build's leak checker lists the
    // suppressions it used at exit; that list is the build's, not the game's.)
    for (const char* env : {"env -u SDL_AUDIODRIVER -u XDG_RUNTIME_DIR LSAN_OPTIONS=print_suppressions=0",
                            "env -u XDG_RUNTIME_DIR SDL_AUDIODRIVER=alsa ALSA_CARD=99 LSAN_OPTIONS=print_suppressions=0"}) {
        SCOPED_TRACE(env);
        ExecutableRun r = runExecutable(run, env, app::testing::StandardError::Alone);
        EXPECT_EQ(r.status, 0) << r.out;
        const std::vector<std::string> lines = linesOf(r.out);
        EXPECT_LE(lines.size(), 1u) << r.out;
        for (const std::string& line : lines) EXPECT_TRUE(has(line, "no sound device")) << line;
        // Asked to talk, the game's own info lines come too.
        ExecutableRun verbose = runExecutable(run + " --verbose", env, app::testing::StandardError::Alone);
        EXPECT_TRUE(has(verbose.out, "[info] window: ")) << verbose.out;
    }
}

TEST(MainWindowTest, TheGameWritesAScreenshotOfTheFrameAskedFor) {
    WINDOW_TEST_START();
    TempFolder folder;
    const std::string shot = folder.file("shot.png");
    ExecutableRun r = runExecutable("--scene EngineDemo --frames 30 --screenshot '" + shot + "' --save-file '" +
                              folder.file("progress.db") + "'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(has(r.out, "window: scene EngineDemo, 30 frames")) << r.out;
    frontend::Image img;
    std::string error;
    ASSERT_TRUE(frontend::readPng(shot, img, error)) << error;
    EXPECT_EQ(img.width, 1280);
    EXPECT_EQ(img.height, 720);
    // Not blank: the sky, the floor, the shapes, the title and the minimap make many colours.
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < img.height; y += 7)
        for (int x = 0; x < img.width; x += 7) {
            glm::u8vec3 p = img.at(x, y);
            colours.insert({p.x / 16, p.y / 16, p.z / 16});
        }
    EXPECT_GT(colours.size(), 12u);
}

TEST(MainWindowTest, TheFirstLevelIsSeenFromThePlayersEyesWithItsHudAndCountdown) {
    WINDOW_TEST_START();
    TempFolder folder;
    const std::string shot = folder.file("level.png");
    ExecutableRun r = runExecutable("--mode 0 --map 0 --level 2 --frames 150 --seed 2 --screenshot '" + shot +
                              "' --save-file '" + folder.file("progress.db") + "'");
    ASSERT_EQ(r.status, 0) << r.out;
    frontend::Image img;
    std::string error;
    ASSERT_TRUE(frontend::readPng(shot, img, error)) << error;
    ASSERT_EQ(img.width, 1280);
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < img.height; y += 7)
        for (int x = 0; x < img.width; x += 7) {
            glm::u8vec3 p = img.at(x, y);
            colours.insert({p.x / 16, p.y / 16, p.z / 16});
        }
    EXPECT_GT(colours.size(), 12u) << "the level, not one flat colour";
    // The kill counter's dark panel at the top right (left of the minimap), the light Fire button at
    // the lower right, and the white digits of the countdown in the middle (pixels counted from the
    // top-left).
    auto dark = [](glm::u8vec3 p) { return p.x < 70 && p.y < 70 && p.z < 90; };
    auto light = [](glm::u8vec3 p) { return p.x + p.y + p.z > 330; };  // over grass or asphalt
    EXPECT_TRUE(dark(img.at(868, 36)));
    EXPECT_TRUE(light(img.at(1185, 580)));
    int white = 0;
    for (int y = 240; y < 320; ++y)
        for (int x = 600; x < 680; ++x) {
            glm::u8vec3 p = img.at(x, y);
            if (p.x > 230 && p.y > 230 && p.z > 230) ++white;
        }
    EXPECT_GT(white, 50) << "the countdown's digit";
}

}  // namespace
