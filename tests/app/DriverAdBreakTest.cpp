// The ad break through the driver: once the kill count reaches eleven the break's countdown shows,
// the house interstitial card lists its close button, which can be tapped once its own countdown is
// over, and the continue panel gives play back.
#include <gtest/gtest.h>

#include <string>

#include "ads/HouseAdCards.h"
#include "app/Driver.h"
#include "app/DriverScript.h"
#include "app/Json.h"
#include "levelplay/GameManagerScript.h"
#include "platform/testing/TestWorld.h"
#include "scenes/SceneCatalog.h"

namespace {

using app::Json;

class DriverAdBreak : public ::testing::Test, public app::testing::DriverScript {
public:
    DriverAdBreak() : DriverScript([this](const std::string& line) { return driver.handle(line); }) {}

    platform::testing::TestWorld t;
    app::Driver driver{t.world};

    void SetUp() override {
        scenes::registerAll(t.world);
        ads::setUpHouseAds(t.world, true, false);
    }
    // The listed widget whose path ends with `name`, or null.
    std::optional<Json> widget(const std::string& name) {
        const Json answer = send(R"({"cmd":"widgets"})");
        for (const Json& w : answer.get("widgets")->items())
            if (w.get("path")->asString().ends_with(name)) return w;
        return std::nullopt;
    }
};

TEST_F(DriverAdBreak, TheBreakItsCardAndTheContinuePanelAreReadAndClosedLikeAnyScreen) {
    send(R"({"cmd":"start","mode":0,"map":0,"level":0})");
    send(R"({"cmd":"advance","seconds":5})");
    // The kills themselves are played in the level's own tests; here the count is simply there.
    auto* gm = levelplay::GameManagerScript::Instance.get();
    ASSERT_TRUE(gm);
    gm->totalKilledEnemies = 11;
    send(R"({"cmd":"advance","frames":2})");
    ASSERT_TRUE(widget("AdBreak/Count3/Number")) << "no ad break after the eleventh kill";
    EXPECT_EQ(widgetText("AdBreak/Count3/Number"), "3");
    EXPECT_FALSE(widget("TouchControls/Controls/Joystick")) << "the touch controls are put away";
    send(R"({"cmd":"advance","seconds":3.2})");
    EXPECT_FALSE(widget("AdBreak/Count1/Number"));

    // The house card is up; its close button waits for its countdown.
    const std::optional<Json> close = widget("HouseAds/AdCard/BtnClose");
    ASSERT_TRUE(close);
    EXPECT_FALSE(close->get("interactable")->asBool());
    EXPECT_NE(widgetText("HouseAds/AdCard/Countdown").find("Close in"), std::string::npos);
    EXPECT_NE(errorOf(R"({"cmd":"tap","widget":"BtnClose"})").find("not a visible, interactable"), std::string::npos);
    send(R"({"cmd":"advance","seconds":3.1})");
    send(R"({"cmd":"tap","widget":"BtnClose"})");
    send(R"({"cmd":"advance","frames":2})");
    EXPECT_FALSE(widget("HouseAds/AdCard/BtnClose"));

    send(R"({"cmd":"tap","widget":"BtnContinue"})");
    send(R"({"cmd":"advance","frames":2})");
    EXPECT_FALSE(widget("SurvivalContinuePanel/BtnContinue"));
    EXPECT_NEAR(send(R"({"cmd":"time"})").get("timeScale")->asNumber(), 1.0, 1e-6);

    // Play goes on: the touch controls are listed again.
    EXPECT_TRUE(widget("TouchControls/Controls/Joystick"));
}

}  // namespace
