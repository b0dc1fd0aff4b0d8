// The research campus as it is drawn in a solo level without an intro: a full picture, unlike the
// first map's, with pale paving below the horizon and the teal path running north.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "MapShot.h"

namespace {

using namespace windowtesting;

TEST(Map4ScreenshotTest, TheCampusIsAFullPictureUnlikeTheFirstMapWithPalePavingAndATealPath) {
    WINDOW_TEST_START();
    const frontend::Image first = shootMapLevel(0);
    const frontend::Image campus = shootMapLevel(3);
    ASSERT_GT(campus.width, 0);
    ASSERT_EQ(campus.width, first.width);
    ASSERT_EQ(campus.height, first.height);
    double sum = 0, sumSquares = 0, differs = 0;
    const size_t n = campus.rgb.size();
    for (size_t i = 0; i < n; ++i) {
        sum += campus.rgb[i];
        sumSquares += double(campus.rgb[i]) * campus.rgb[i];
        differs += std::abs(int(campus.rgb[i]) - int(first.rgb[i]));
    }
    const double mean = sum / double(n);
    EXPECT_GT(std::sqrt(sumSquares / double(n) - mean * mean), 20.0) << "a blank picture";
    EXPECT_GT(differs / double(n), 10.0) << "the campus looks like the first map";
    // Below the horizon, whichever start the player has: a wide stretch of light, nearly grey paving
    // and a band of the teal path, its green and blue well over its red.
    int paving = 0, teal = 0;
    for (int y : {campus.height * 3 / 4 - 70, campus.height * 3 / 4}) {
        for (int x = 0; x < campus.width; ++x) {
            const glm::u8vec3 c = campus.at(x, y);
            if (c.x > 150 && std::abs(int(c.x) - int(c.z)) < 30 && std::abs(int(c.x) - int(c.y)) < 30) ++paving;
            if (int(c.y) > int(c.x) + 30 && int(c.z) > int(c.x) + 30) ++teal;
        }
    }
    EXPECT_GT(paving, campus.width / 2);
    EXPECT_GT(teal, 60);
}

}  // namespace
