// The window half lives in a module the executable opens only for a window: a headless run of the
// game has none of SDL, OpenGL, eSpeak NG or the sound and display libraries in its memory, and a
// module that cannot be opened is a plain error, not a crash.
#include <gtest/gtest.h>
#include <dlfcn.h>

#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "app/WindowModule.h"
#include "platform/testing/TempFolder.h"
#include "testing/DrivenExecutable.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WindowModuleTest, AHeadlessLevelRunsWithoutTheWindowOrSoundLibrariesLoaded) {
    platform::testing::TempFolder folder;
    app::testing::DrivenExecutable game("--mode 0 --map 0 --level 0 --save-file '" + folder.file("progress.db") +
                                        "' --cache-dir '" + folder.file("cache") + "'");
    ASSERT_TRUE(game.running());
    // A second of the level played, so whatever the level and the bot open is open.
    const std::string answer = game.send(R"({"cmd":"advance","frames":60})");
    ASSERT_NE(answer.find(R"("ok":true)"), std::string::npos) << answer;
    // The game runs as the one child of its time limit.
    const std::string tid = std::to_string(game.pid());
    std::istringstream children(readFile("/proc/" + tid + "/task/" + tid + "/children"));
    std::string gamePid;
    ASSERT_TRUE(children >> gamePid) << "the game's process is not found";
    const std::string maps = readFile("/proc/" + gamePid + "/maps");
    ASSERT_NE(maps.find("libBulletCollision"), std::string::npos) << "not the game's memory:\n" << maps;
    for (const char* library : {"breachpoint-window", "libSDL2", "libGL", "libOpenGL", "libEGL", "libX11",
                                "libwayland", "libespeak-ng", "libpulse", "libasound", "libstb"})
        EXPECT_EQ(maps.find(library), std::string::npos) << library << " is loaded in a headless run";
    EXPECT_EQ(game.finish(), 0);
}

// A library of this process that is not the window module.
std::string someOtherLibrary() {
    Dl_info info{};
    return dladdr(reinterpret_cast<void*>(&std::terminate), &info) && info.dli_fname ? info.dli_fname : "";
}

TEST(WindowModuleTest, AModuleThatCannotBeOpenedEndsTheRunWithTheReason) {
    platform::testing::TempFolder folder;
    {
        std::ofstream notALibrary(folder.file("breachpoint-window.so"));
        notALibrary << "not a library\n";
    }
    const std::string otherLibrary = someOtherLibrary();
    ASSERT_FALSE(otherLibrary.empty());
    struct Case {
        std::string module;
        std::string said;
    } cases[] = {
        {folder.file("missing/breachpoint-window.so"), "the window module does not load"},
        {folder.file("breachpoint-window.so"), "the window module does not load"},
        {otherLibrary, "has no breachpointRunWindow"},
        {"", "the executable's folder is unknown"},
    };
    for (const Case& c : cases) {
        platform::World world(1);
        std::string noWindow;
        ::testing::internal::CaptureStderr();
        const int code = app::runWindowFromModule(world, app::WindowOptions{}, &noWindow, c.module);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 1) << c.module;
        EXPECT_NE(said.find("breachpoint: cannot open a window: "), std::string::npos) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_TRUE(noWindow.empty()) << "a broken installation is not a missing display: " << noWindow;
    }
}

}  // namespace
