// A map's level as the window draws it: solo level 2 of `map` (a level without an intro) started as
// the direct start does, frame 100 read back from its screenshot. The picture is removed unless the
// test failed, so a failure keeps it for a look.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../frontend/WindowTesting.h"
#include "app/WindowMain.h"
#include "frontend/Screenshot.h"
#include "platform/testing/TestWorld.h"
#include "scenes/LevelBoot.h"
#include "scenes/SceneCatalog.h"

namespace windowtesting {

inline frontend::Image shootMapLevel(int map) {
    platform::testing::TestWorld tw;
    scenes::registerAll(tw.world);
    scenes::makeRunObjects(tw.world);
    std::string error;
    app::WindowOptions o;
    o.scene = scenes::prepareDirectStart(tw.world, 0, map, 2, error);
    o.screenshotPath = shotPath(("map" + std::to_string(map)).c_str());
    o.screenshotFrame = 100;
    frontend::Image img;
    EXPECT_EQ(app::runWindow(tw.world, o), 0);
    EXPECT_TRUE(frontend::readPng(o.screenshotPath, img, error)) << error;
    if (!::testing::Test::HasFailure()) std::filesystem::remove(o.screenshotPath);
    return img;
}

}  // namespace windowtesting
