// A scene as a player sees it in the window, for the screenshot tests: the window opened on a
// scene (or on a driver line such as a level's start), taps made once they can be taken, and the
// picture of one frame with the widget list of that frame. The picture is removed unless the test
// failed, so a failure keeps it for a look (BREACHPOINT_KEEP_SHOTS=1 keeps every one).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../frontend/WindowTesting.h"
#include "app/Driver.h"
#include "app/DriverScript.h"
#include "frontend/WindowRunner.h"
#include "platform/testing/TestWorld.h"
#include "scenes/SceneCatalog.h"

namespace windowtesting {

using app::Json;

struct Widget {
    std::string path, kind, text;
    bool interactable = false;
    float x = 0, y = 0, w = 0, h = 0;  // from the canvas's bottom-left

    bool contains(const Widget& o) const { return o.x >= x - 1 && o.y >= y - 1 && o.x + o.w <= x + w + 1 && o.y + o.h <= y + h + 1; }
    bool overlaps(const Widget& o) const {
        return std::min(x + w, o.x + o.w) - std::max(x, o.x) > 1 && std::min(y + h, o.y + o.h) - std::max(y, o.y) > 1;
    }
    bool under(const Widget& o) const { return path.starts_with(o.path + "/"); }
};

struct Shot {
    frontend::Image image;
    std::vector<Widget> widgets;
};

// Opens a window on `scene` (a driver line such as a level's start when it begins with "{"), runs
// `opened` on the world at frame `openFrame`, taps `taps` one after the other (each once it can be
// tapped), and takes the screenshot with the widget list of that frame.
inline Shot shoot(const std::string& scene, const std::vector<std::string>& taps,
           const std::function<void(platform::World&)>& opened = {}, const char* shotName = nullptr, int shotFrame = 90,
           int openFrame = 20) {
    Shot shot;
    platform::testing::TestWorld t;
    scenes::registerAll(t.world);
    app::Driver driver{t.world};
    app::testing::DriverScript script([&](const std::string& line) { return driver.handle(line); });

    const std::string path = windowtesting::shotPath(shotName ? shotName : scene.c_str());
    frontend::WindowConfig config;
    config.fixedFrameSeconds = 1.0 / 60.0;
    config.screenshotPath = path;
    config.screenshotAfterFrames = shotFrame;
    frontend::WindowRunner runner(t.world, config);
    std::string error;
    if (!runner.open(error)) {
        ADD_FAILURE() << error;
        return shot;
    }
    if (scene.starts_with("{")) script.send(scene);
    else t.world.loadScene(scene);
    size_t next = 0;
    // The panels come in over the first frames; the taps follow, each once it can be taken.
    for (int frame = 0; runner.frame(); ++frame) {
        if (frame == openFrame && opened) opened(t.world);
        if (frame >= 20 && next < taps.size() &&
            script.errorOf(R"({"cmd":"tap","widget":")" + taps[next] + R"("})").starts_with("(no error)"))
            ++next;
    }
    if (!runner.error().empty() || !frontend::readPng(path, shot.image, error)) ADD_FAILURE() << runner.error() << error;
    const Json list = script.send(R"({"cmd":"widgets"})");
    for (const Json& w : list.get("widgets")->items()) {
        const Json& r = *w.get("rect");
        shot.widgets.push_back({w.get("path")->asString(), w.get("kind")->asString(),
                                w.get("text") ? w.get("text")->asString() : "", w.get("interactable")->asBool(),
                                static_cast<float>(r.get("x")->asNumber()), static_cast<float>(r.get("y")->asNumber()),
                                static_cast<float>(r.get("w")->asNumber()), static_cast<float>(r.get("h")->asNumber())});
    }
    EXPECT_EQ(next, taps.size()) << "not every tap was taken in " << scene;
    if (!::testing::Test::HasFailure() && !envIs("BREACHPOINT_KEEP_SHOTS", "1")) std::filesystem::remove(path);
    return shot;
}

}  // namespace windowtesting
