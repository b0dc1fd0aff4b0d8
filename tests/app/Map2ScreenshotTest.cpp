// The second map as it is drawn at the start of a solo level: a full picture, unlike the first
// map's, with the grey asphalt of the street ahead below the horizon.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "MapShot.h"

namespace {

using namespace windowtesting;

TEST(Map2ScreenshotTest, TheCrossroadsIsAFullPictureUnlikeTheFirstMapWithGreyAsphaltAhead) {
    WINDOW_TEST_START();
    const frontend::Image first = shootMapLevel(0);
    const frontend::Image second = shootMapLevel(1);
    ASSERT_EQ(second.width, first.width);
    ASSERT_EQ(second.height, first.height);
    ASSERT_GT(second.width, 0);
    // Not blank: many shades over the frame.
    double sum = 0, sumSquares = 0, differs = 0;
    const size_t n = second.rgb.size();
    for (size_t i = 0; i < n; ++i) {
        sum += second.rgb[i];
        sumSquares += double(second.rgb[i]) * second.rgb[i];
        differs += std::abs(int(second.rgb[i]) - int(first.rgb[i]));
    }
    const double mean = sum / double(n);
    EXPECT_GT(std::sqrt(sumSquares / double(n) - mean * mean), 20.0) << "a blank picture";
    EXPECT_GT(differs / double(n), 10.0) << "the second map looks like the first";
    // The street just below the centre, between the HUD's controls: grey, neither green nor brown.
    for (int x : {560, 640, 720}) {
        const glm::u8vec3 road = second.at(x, second.height * 3 / 4);
        EXPECT_LT(std::abs(int(road.x) - int(road.y)), 16) << x;
        EXPECT_LT(std::abs(int(road.y) - int(road.z)), 24) << x;
        EXPECT_LT(int(road.x), 140) << "asphalt is dark: " << x;
    }
}

}  // namespace
