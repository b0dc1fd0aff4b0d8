// What the window tests share: each runs on $DISPLAY when there is one, else runs itself again
// under xvfb-run, and is skipped when neither is there (BREACHPOINT_WINDOW_TESTS=1 makes that a
// failure, =0 skips them always); and reading a screenshot's pixels.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "frontend/Screenshot.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace windowtesting {

inline const std::string kXvfb = "xvfb-run -a -s \"-screen 0 1280x720x24\"";

inline bool envIs(const char* name, const char* value) {
    const char* v = std::getenv(name);
    return v && std::string(v) == value;
}

enum class Run { Here, UnderXvfb, Skip };

inline Run whereToRun() {
    if (envIs("BREACHPOINT_WINDOW_TESTS", "0")) return Run::Skip;
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return Run::Here;
    if (std::system("command -v xvfb-run >/dev/null 2>&1") == 0) return Run::UnderXvfb;
    return Run::Skip;
}

// Runs the current test again in a child process on a virtual display of its own.
inline void runUnderXvfb() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string command = kXvfb + " '" + self + "' --gtest_filter='" + info->test_suite_name() + "." + info->name() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << "the window test failed under " << command;
}

// Pixel of a point given from the bottom-left, as the canvas counts.
inline glm::u8vec3 atCanvas(const frontend::Image& img, float x, float y) {
    return img.at(static_cast<int>(x), img.height - 1 - static_cast<int>(y));
}

inline bool near(glm::u8vec3 got, platform::Vec4 want, int tolerance = 12) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(static_cast<int>(got[i]) - static_cast<int>(std::lround(want[i] * 255.0f))) > tolerance) return false;
    return true;
}

// Loads `scene` in its `frame`-th frame, as a level's button would.
class LoadSceneOnFrame : public platform::Behaviour {
public:
    std::string scene;
    int frame = 1;

private:
    int frames_ = 0;
    void onUpdate() override {
        if (++frames_ == frame) world().loadScene(scene);
    }
};

inline std::string shotPath(const char* name) {
    return (std::filesystem::path(::testing::TempDir()) / (std::string(name) + "-" + std::to_string(getpid()) + ".png"))
        .string();
}

}  // namespace windowtesting

// The first line of a window test: runs it here, under xvfb-run (and returns), or skips it.
#define WINDOW_TEST_START()                                                                      \
    switch (::windowtesting::whereToRun()) {                                                     \
        case ::windowtesting::Run::Skip:                                                         \
            if (::windowtesting::envIs("BREACHPOINT_WINDOW_TESTS", "1"))                         \
                FAIL() << "no DISPLAY and no xvfb-run (install xvfb xauth)";                     \
            GTEST_SKIP() << "no display and no xvfb-run, or BREACHPOINT_WINDOW_TESTS=0";         \
        case ::windowtesting::Run::UnderXvfb: ::windowtesting::runUnderXvfb(); return;           \
        case ::windowtesting::Run::Here: setenv("SDL_AUDIODRIVER", "dummy", 1); break;           \
    }
