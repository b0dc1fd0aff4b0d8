// The automation driver: a solo level played through its JSON commands only (start, advance, read
// the widgets and the scene tree, look toward an enemy and fire until the counter rises, win and go
// on from the mission-complete screen), its JSON reader and writer, and the executable answering
// malformed and unknown commands and ending cleanly with its input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/Driver.h"
#include "app/DriverScript.h"
#include "app/Json.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestWorld.h"
#include "platform/core/Camera.h"
#include "scenes/GamePlayData.h"
#include "scenes/SceneCatalog.h"
#include "testing/RunExecutable.h"

namespace {

using app::Json;

TEST(JsonTest, ReadsAndWritesValuesWithEscapes) {
    std::string error;
    auto v = Json::parse(R"( {"a":[1,-2.5,true,null],"s":"q\"b\\n\n\u00e9\ud83d\ude00","o":{}} )", error);
    ASSERT_TRUE(v) << error;
    EXPECT_EQ(v->get("a")->items().size(), 4u);
    EXPECT_EQ(v->get("a")->items()[1].asNumber(), -2.5);
    EXPECT_EQ(v->get("s")->asString(), "q\"b\\n\n\xc3\xa9\xf0\x9f\x98\x80");
    EXPECT_EQ(v->dump(), R"({"a":[1,-2.5,true,null],"s":"q\"b\\n\n)" "\xc3\xa9\xf0\x9f\x98\x80" R"(","o":{}})");
    EXPECT_EQ(Json(std::string("\x01\t")).dump(), "\"\\u0001\\t\"");
    EXPECT_EQ(Json(std::nan("")).dump(), "null");

    for (const char* bad : {"", "{", "{\"a\"}", "[1,]", "\"open", "tru", "{\"a\":1} x", "01x", "\"\\q\"", "-"}) {
        std::string e;
        EXPECT_FALSE(Json::parse(bad, e)) << bad;
        EXPECT_FALSE(e.empty()) << bad;
    }
}

class DriverTest : public ::testing::Test, public app::testing::DriverScript {
public:
    DriverTest() : DriverScript([this](const std::string& line) { return driver.handle(line); }) {}

    platform::testing::TestWorld t;
    app::Driver driver{t.world};

    void SetUp() override { scenes::registerAll(t.world); }
};

TEST_F(DriverTest, PlaysASoloLevelThroughItsCommands) {
    // The first level opens on its intro, from the shots' cameras, and its skip button cuts it short.
    send(R"({"cmd":"start","mode":0,"map":0,"level":0,"intro":true})");
    send(R"({"cmd":"advance","seconds":1})");
    EXPECT_TRUE(scenes::findGamePlayParts(t.world).root == nullptr) << "no gameplay during the intro";
    EXPECT_EQ(t.world.mainCamera()->gameObject().name(), "IntroShotA0");
    EXPECT_EQ(send(R"({"cmd":"tap","widget":"BtnSkip"})").get("widget")->asString(), "CutsceneCanvas/SkipFrame/BtnSkip");
    send(R"({"cmd":"advance","seconds":5})");
    Json level = send(R"({"cmd":"level"})");
    ASSERT_EQ(level.get("state")->asString(), "playing") << level.dump();
    const int quota = static_cast<int>(level.get("killsNeeded")->asNumber());
    EXPECT_EQ(widgetText("KillCounter/Count"), "0/" + std::to_string(quota));
    {
        const Json hud = send(R"({"cmd":"widgets"})");
        bool fire = false;
        for (const Json& w : hud.get("widgets")->items())
            if (w.get("path")->asString().ends_with("/BtnFire")) {
                fire = true;
                EXPECT_EQ(w.get("kind")->asString(), "touchbutton");
                EXPECT_TRUE(w.get("interactable")->asBool());
                const Json& r = *w.get("rect");
                EXPECT_GT(r.get("w")->asNumber(), 0);
                EXPECT_GE(r.get("x")->asNumber(), 0);
                EXPECT_LE(r.get("x")->asNumber() + r.get("w")->asNumber(), 1280);
            }
        EXPECT_TRUE(fire);
    }

    Json time = send(R"({"cmd":"time"})");
    EXPECT_NEAR(time.get("time")->asNumber(), 6.0 + 1.0 / 60.0, 0.05);
    EXPECT_EQ(time.get("timeScale")->asNumber(), 1.0);

    // The player's camera is in the scene tree.
    const Json all = send(R"({"cmd":"tree"})");
    bool camera = false;
    for (const Json& o : all.get("objects")->items()) camera |= o.get("tag")->asString() == "MainCamera";
    EXPECT_TRUE(camera);

    shootDown(quota);
    if (HasFatalFailure()) return;

    // The quota down: the mission-complete screen comes and pays, and its Next button starts the
    // next level with the solo ladder of the first map raised.
    const int coinsBefore = static_cast<int>(send(R"({"cmd":"prefs"})").get("values")->get("haveCoins")->asNumber());
    EXPECT_EQ(send(R"({"cmd":"prefs"})").get("values")->get("Env_1")->asNumber(), 0);
    std::string state;
    for (int i = 0; i < 200 && state != "mission complete"; ++i) {
        send(R"({"cmd":"advance","frames":10})");
        state = send(R"({"cmd":"level"})").get("state")->asString();
    }
    ASSERT_EQ(state, "mission complete");
    EXPECT_EQ(send(R"({"cmd":"prefs"})").get("values")->get("Env_1")->asNumber(), 1);

    // The screen's texts, once its Next button can be pressed (the counting is done).
    std::string texts;
    bool nextReady = false;
    for (int i = 0; i < 200 && !nextReady; ++i) {
        const Json screen = send(R"({"cmd":"widgets"})");
        texts.clear();
        for (const Json& w : screen.get("widgets")->items()) {
            if (w.get("text")) texts += w.get("text")->asString() + "|";
            const std::string& path = w.get("path")->asString();
            nextReady |= path.ends_with("MissionComplete/BtnNext") && w.get("interactable")->asBool();
        }
        if (!nextReady) send(R"({"cmd":"advance","frames":10})");
    }
    ASSERT_TRUE(nextReady) << "the Next button never became tappable: " << texts;
    EXPECT_NE(texts.find("MISSION COMPLETE|"), std::string::npos) << texts;
    EXPECT_NE(texts.find("Next|"), std::string::npos) << texts;
    EXPECT_NE(texts.find("|" + std::to_string(quota) + "|"), std::string::npos) << "the kills: " << texts;
    // A tap on a widget that is not on screen is refused; the Next button takes it.
    EXPECT_NE(errorOf(R"({"cmd":"tap","widget":"GamePlayData(Clone)/UIManager/MissionFailed/BtnRestart"})").find("not a visible"),
              std::string::npos);
    EXPECT_EQ(send(R"({"cmd":"tap","widget":"BtnNext"})").get("widget")->asString(),
              "GamePlayData(Clone)/UIManager/MissionComplete/BtnNext");
    EXPECT_GE(send(R"({"cmd":"prefs"})").get("values")->get("haveCoins")->asNumber(), coinsBefore + quota * 400) << texts;

    // The second level's intro, skipped as soon as its button shows.
    ASSERT_TRUE(advanceUntil([&] { return errorOf(R"({"cmd":"tap","widget":"BtnSkip"})").starts_with("(no error)"); }, 60));
    send(R"({"cmd":"advance","seconds":3})");
    const Json next = send(R"({"cmd":"level"})");
    EXPECT_EQ(next.get("level")->asNumber(), 1) << next.dump();
    EXPECT_EQ(next.get("kills")->asNumber(), 0) << next.dump();
    EXPECT_TRUE(next.get("state")->asString() == "countdown" || next.get("state")->asString() == "playing") << next.dump();
    EXPECT_LT(send(R"({"cmd":"time"})").get("sinceLevelLoad")->asNumber(), 3.5);
    EXPECT_EQ(send(R"({"cmd":"prefs"})").get("values")->get("Env_1")->asNumber(), 1);
}

// The bot plays the running level: cut short by its bound it answers a timeout with no screen and
// holds nothing after; given the time, a win on the mission-complete screen, with the level's line.
TEST_F(DriverTest, AutoplayPlaysTheLevelToItsResultScreenWithinItsBound) {
    send(R"({"cmd":"start","mode":0,"map":0,"level":0})");
    const double start = send(R"({"cmd":"time"})").get("time")->asNumber();
    Json played = send(R"({"cmd":"autoplay","seconds":8})");
    EXPECT_EQ(played.get("result")->asString(), "timeout");
    EXPECT_EQ(played.get("screen")->asString(), "");
    EXPECT_LT(played.get("time")->asNumber() - start, 8.2);
    const platform::Input& input = t.world.input();
    EXPECT_FALSE(input.getButton(platform::InputGroup::Touch, "Fire1"));
    EXPECT_EQ(input.getAxis(platform::InputGroup::Touch, "Vertical"), 0.0f);
    played = send(R"({"cmd":"autoplay"})");
    EXPECT_EQ(played.get("result")->asString(), "won");
    EXPECT_EQ(played.get("screen")->asString(), "mission complete");
    EXPECT_TRUE(played.get("line")->asString().starts_with("mode 0, map 0, level 0: won, kills ")) << played.dump();
    EXPECT_NE(widgetText("MissionComplete/BtnNext"), "(not visible)") << "the screen offers Next";
}

TEST_F(DriverTest, AnswersBadCommandsWithWhatIsWrong) {
    struct Case { const char* line; const char* says; };
    const Case cases[] = {
        {"{oops", "not JSON"},
        {"[1]", "JSON object"},
        {R"({"frames":1})", "no \"cmd\""},
        {R"({"cmd":"fly"})", "unknown command 'fly'"},
        {R"({"cmd":"advance"})", "\"frames\" or \"seconds\""},
        {R"({"cmd":"advance","frames":-1})", "whole number"},
        {R"({"cmd":"autoplay"})", "needs a running level"},
        {R"({"cmd":"autoplay","seconds":601})", "up to 600"},
        {R"({"cmd":"load","scene":"Nowhere"})", "no scene named 'Nowhere'"},
        {R"({"cmd":"start","mode":0,"map":4})", "is not a map"},
        {R"({"cmd":"tap","widget":"NoSuchButton"})", "no widget named 'NoSuchButton'"},
        {R"({"cmd":"type","text":"Rookie"})", "no text field has the focus"},
        {R"({"cmd":"type"})", "\"text\""},
        {R"({"cmd":"press","button":"Fire1","group":"gamepad"})", "\"group\""},
        {R"({"cmd":"look","yaw":10})", "needs a level"},
        {R"({"cmd":"place","path":"X","at":[1,2]})", "[x,y,z]"},
        {R"({"cmd":"screenshot","path":"a.png"})", "need a window"},
    };
    for (const Case& c : cases) {
        const std::string error = errorOf(c.line);
        EXPECT_NE(error.find(c.says), std::string::npos) << c.line << " -> " << error;
    }
    // The driver goes on after them.
    EXPECT_EQ(send(R"({"cmd":"advance","frames":2})").get("frames")->asNumber(), 2);
}

TEST(DriverRunTest, TheExecutableAnswersEachLineAndEndsWithItsInput) {
    platform::testing::TempFolder folder;
    const app::testing::ExecutableRun run = app::testing::runExecutable(
        "--headless --drive --quiet --save-file '" + folder.file("progress.db") + "'",
        "", app::testing::StandardError::Dropped,
        "{\"cmd\":\"advance\",\"frames\":3}\n"
        "this is not json\n"
        "\n"
        "{\"cmd\":\"jump\"}\n"
        "{\"cmd\":\"time\"}\n");
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    const std::string expected =
        "{\"cmd\":\"advance\",\"ok\":true,\"frames\":3,\"time\":0.05}\n"
        "{\"ok\":false,\"error\":\"not JSON: unexpected text at offset 0\"}\n"
        "{\"cmd\":\"jump\",\"ok\":false,\"error\":\"unknown command 'jump'";
    EXPECT_EQ(out.substr(0, expected.size()), expected) << out;
    EXPECT_NE(out.find("{\"cmd\":\"time\",\"ok\":true,\"time\":0.05,\"timeScale\":1,\"frame\":3"), std::string::npos) << out;

    const app::testing::ExecutableRun windowed = app::testing::runExecutable("--drive");
    EXPECT_EQ(windowed.status, 2);
    EXPECT_NE(windowed.out.find("--drive runs headless"), std::string::npos) << windowed.out;
}

}  // namespace
