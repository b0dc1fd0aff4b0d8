// Each map's level, the survival arena and the title menu as the window draws them: every picture is a full picture, not
// a blank, a player tells each from every other at a glance, and each map shows the ground it is
// known by (the crossroads' grey asphalt, the campus's pale paving and teal path).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "WindowShot.h"

namespace {

using namespace windowtesting;

struct ShotCase {
    const char* name;
    std::string scene;               // a scene, or the driver's start of a level
    std::vector<std::string> taps;   // made before the picture, once each can be taken
    int frame;                       // the frame pictured
    std::function<void(const frontend::Image&)> ground;  // what the map's ground looks like, if checked
};

// Solo level 2 of the map, a level without an intro, as the direct start begins it.
std::string mapLevel(int map) { return R"({"cmd":"start","mode":0,"map":)" + std::to_string(map) + R"(,"level":2})"; }

// The crossroads: the street just below the centre, between the HUD's controls, is grey asphalt,
// neither green nor brown.
void greyAsphaltAhead(const frontend::Image& img) {
    for (int x : {560, 640, 720}) {
        const glm::u8vec3 road = img.at(x, img.height * 3 / 4);
        EXPECT_LT(std::abs(int(road.x) - int(road.y)), 16) << x;
        EXPECT_LT(std::abs(int(road.y) - int(road.z)), 24) << x;
        EXPECT_LT(int(road.x), 140) << "asphalt is dark: " << x;
    }
}

// The campus: below the horizon, whichever start the player has, a wide stretch of light, nearly
// grey paving and a band of the teal path, its green and blue well over its red.
void palePavingAndATealPath(const frontend::Image& img) {
    int paving = 0, teal = 0;
    for (int y : {img.height * 3 / 4 - 70, img.height * 3 / 4}) {
        for (int x = 0; x < img.width; ++x) {
            const glm::u8vec3 c = img.at(x, y);
            if (c.x > 150 && std::abs(int(c.x) - int(c.z)) < 30 && std::abs(int(c.x) - int(c.y)) < 30) ++paving;
            if (int(c.y) > int(c.x) + 30 && int(c.z) > int(c.x) + 30) ++teal;
        }
    }
    EXPECT_GT(paving, img.width / 2);
    EXPECT_GT(teal, 60);
}

// How much of the picture's upper two thirds (the world, above the touch controls) differs clearly.
double clearlyDifferent(const frontend::Image& a, const frontend::Image& b) {
    int differing = 0, total = 0;
    for (int y = 0; y < a.height * 2 / 3; ++y)
        for (int x = 0; x < a.width; ++x, ++total) {
            const glm::u8vec3 p = a.at(x, y), q = b.at(x, y);
            differing += std::abs(p.x - q.x) + std::abs(p.y - q.y) + std::abs(p.z - q.z) > 40;
        }
    return static_cast<double>(differing) / total;
}

TEST(MapScreenshotTest, EveryMapAndTheTitleMenuIsAFullPictureUnlikeTheOthers) {
    WINDOW_TEST_START();
    // The title menu once a new player has taken the first day's reward and closed its panels.
    const ShotCase cases[] = {{"title-menu", "MM", {"BtnPresentOK", "BtnCloseCalendar", "BtnCloseDaily"}, 90, {}},
                              {"map1-compound", mapLevel(0), {}, 60, {}},
                              {"map2-crossroads", mapLevel(1), {}, 60, greyAsphaltAhead},
                              {"map3-works-yard", mapLevel(2), {}, 60, {}},
                              {"map4-campus", mapLevel(3), {}, 60, palePavingAndATealPath},
                              {"survival-arena", R"({"cmd":"start","mode":4,"level":1})", {}, 60, {}}};
    std::vector<frontend::Image> shots;
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(c.name);
        shots.push_back(shoot(c.scene, c.taps, {}, c.name, c.frame).image);
        const frontend::Image& img = shots.back();
        ASSERT_EQ(img.width, 1280);
        ASSERT_EQ(img.height, 720);
        // Not blank: many shades over the frame.
        double sum = 0, sumSquares = 0;
        for (uint8_t v : img.rgb) sum += v, sumSquares += double(v) * v;
        const double mean = sum / double(img.rgb.size());
        EXPECT_GT(std::sqrt(sumSquares / double(img.rgb.size()) - mean * mean), 20.0) << "a blank picture";
        if (c.ground) c.ground(img);
    }
    for (size_t i = 0; i < shots.size(); ++i)
        for (size_t j = i + 1; j < shots.size(); ++j) {
            // The maps share their sky; a quarter of the world's pixels (a map against itself: none
            // but what moves) is still a plain difference.
            EXPECT_GT(clearlyDifferent(shots[i], shots[j]), 0.25) << cases[i].name << " looks like " << cases[j].name;
        }
}

}  // namespace
