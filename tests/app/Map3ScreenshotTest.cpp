// The works yard in the window: a shot of its level is a picture, not a blank, and a player tells it
// from the first map's at a glance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "frontend/Screenshot.h"
#include "platform/testing/TempFolder.h"
#include "testing/RunExecutable.h"
#include "../frontend/WindowTesting.h"

namespace {

// Level 2 of map `map` at frame 200, well into its gameplay.
frontend::Image shootMap(int map, const platform::testing::TempFolder& folder) {
    const std::string shot = folder.file("map" + std::to_string(map) + ".png");
    const app::testing::ExecutableRun run = app::testing::runExecutable(
        "--mode 0 --map " + std::to_string(map) + " --level 2 --screenshot '" + shot +
            "' --screenshot-frame 200 --save-file '" + folder.file("progress" + std::to_string(map) + ".db") + "'",
        "timeout 120 " + windowtesting::kXvfb);
    EXPECT_EQ(run.status, 0) << run.out;
    frontend::Image img;
    std::string error;
    EXPECT_TRUE(frontend::readPng(shot, img, error)) << error;
    return img;
}

float meanBrightness(const frontend::Image& img) {
    double sum = 0.0;
    for (uint8_t v : img.rgb) sum += v;
    return static_cast<float>(sum / static_cast<double>(img.rgb.size()));
}

TEST(Map3Screenshot, TheWorksYardIsAPictureUnlikeTheFirstMap) {
    if (windowtesting::whereToRun() == windowtesting::Run::Skip) GTEST_SKIP() << "no display and no xvfb-run";
    platform::testing::TempFolder folder;
    const frontend::Image yard = shootMap(2, folder);
    const frontend::Image first = shootMap(0, folder);
    ASSERT_GT(yard.width, 0);
    ASSERT_EQ(yard.rgb.size(), first.rgb.size());

    // Not blank: the picture's brightness spreads well away from its mean.
    const float mean = meanBrightness(yard);
    double spread = 0.0;
    for (uint8_t v : yard.rgb) spread += std::abs(static_cast<float>(v) - mean);
    EXPECT_GT(spread / static_cast<double>(yard.rgb.size()), 20.0);

    // Unlike the first map: over the world (the upper two thirds, above the touch controls) most
    // pixels differ clearly.
    int differing = 0, total = 0;
    for (int y = 0; y < yard.height * 2 / 3; ++y)
        for (int x = 0; x < yard.width; ++x, ++total) {
            const glm::u8vec3 a = yard.at(x, y), b = first.at(x, y);
            differing += std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z) > 40;
        }
    EXPECT_GT(differing, total / 3);
}

}  // namespace
