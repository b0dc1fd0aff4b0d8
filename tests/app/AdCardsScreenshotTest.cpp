// The house ads in a window: an interstitial card over the title menu, with its title, its close
// button and the banner strip along the bottom edge drawn where the widget list puts them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../frontend/WindowTesting.h"
#include "ads/HouseAdCards.h"
#include "app/Driver.h"
#include "app/DriverScript.h"
#include "frontend/WindowRunner.h"
#include "platform/services/AdService.h"
#include "platform/testing/TestWorld.h"
#include "scenes/SceneCatalog.h"

namespace {

using app::Json;

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // from the canvas's bottom-left
};

bool differs(glm::u8vec3 a, glm::u8vec3 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z) > 24; }

TEST(AdCardsScreenshotTest, AnInterstitialCardAndTheBannerAreDrawnWhereTheWidgetListPutsThem) {
    WINDOW_TEST_START();
    platform::testing::TestWorld t;
    scenes::registerAll(t.world);
    ads::setUpHouseAds(t.world, true, false);
    app::Driver driver{t.world};
    app::testing::DriverScript script([&](const std::string& line) { return driver.handle(line); });

    const std::string path = windowtesting::shotPath("adcards");
    frontend::WindowConfig config;
    config.fixedFrameSeconds = 1.0 / 60.0;
    config.screenshotPath = path;
    config.screenshotAfterFrames = 60;
    frontend::WindowRunner runner(t.world, config);
    std::string error;
    ASSERT_TRUE(runner.open(error)) << error;
    t.world.loadScene("MM");  // the title menu puts the banner up
    for (int frame = 0; runner.frame(); ++frame)
        if (frame == 20) t.world.service<platform::AdService>().showInterstitial("OnPause");
    frontend::Image img;
    ASSERT_TRUE(runner.error().empty() && frontend::readPng(path, img, error)) << runner.error() << error;

    const Json list = script.send(R"({"cmd":"widgets"})");
    auto rectOf = [&](const std::string& end) -> std::optional<Rect> {
        for (const Json& w : list.get("widgets")->items())
            if (w.get("path")->asString().ends_with(end)) {
                const Json& r = *w.get("rect");
                return Rect{static_cast<float>(r.get("x")->asNumber()), static_cast<float>(r.get("y")->asNumber()),
                            static_cast<float>(r.get("w")->asNumber()), static_cast<float>(r.get("h")->asNumber())};
            }
        return std::nullopt;
    };
    const std::optional<Rect> card = rectOf("HouseAds/AdCard"), close = rectOf("AdCard/BtnClose"),
                              title = rectOf("AdCard/Title"), banner = rectOf("HouseAds/AdBanner");
    ASSERT_TRUE(card && close && title && banner) << list.dump();
    EXPECT_NEAR(card->w, 1280.0f, 1.0f);
    EXPECT_NEAR(card->h, 720.0f, 1.0f);
    EXPECT_NEAR(banner->y, 0.0f, 1.0f) << "the banner sits on the bottom edge";

    // The card's own colour, then each piece drawn on it at its rect.
    const glm::u8vec3 back = windowtesting::atCanvas(img, 40.0f, 360.0f);
    for (auto [fx, fy] : {std::pair{0.2f, 0.2f}, std::pair{0.8f, 0.8f}}) {
        EXPECT_TRUE(differs(windowtesting::atCanvas(img, close->x + close->w * fx, close->y + close->h * fy), back)) << "close";
        EXPECT_TRUE(differs(windowtesting::atCanvas(img, banner->x + banner->w * fx, banner->y + banner->h * fy), back))
            << "banner";
    }
    int ink = 0;
    for (float y = title->y + 2; y < title->y + title->h - 2; y += 2)
        for (float x = title->x + 2; x < title->x + title->w - 2; x += 2) ink += differs(windowtesting::atCanvas(img, x, y), back);
    EXPECT_GT(ink, 20) << "the card's title is not drawn";
    // Under the card the menu is hidden: its play button's place shows the card.
    const std::optional<Rect> play = rectOf("BtnPlay");
    ASSERT_TRUE(play);
    EXPECT_FALSE(differs(windowtesting::atCanvas(img, play->x + 4, play->y + 4), back));
}

}  // namespace
