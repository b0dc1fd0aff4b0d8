// The tutorial driven from outside the executable: the title menu's button, looking around, walking
// to the marker, firing at the board, shooting the demonstration enemy, switching weapons, the last
// fight, and home to the title menu.
#include <gtest/gtest.h>

#include <string>

#include "app/DriverScript.h"
#include "platform/testing/TempFolder.h"
#include "scenes/TutorialScene.h"
#include "testing/DrivenExecutable.h"

namespace {

using app::Json;
using app::testing::DriverScript;
using app::testing::DrivenExecutable;

class DriverTutorialTest : public ::testing::Test {
public:
    platform::testing::TempFolder folder;
    DrivenExecutable game{"--seed 5 --save-file '" + folder.file("progress.db") + "'"};
    DriverScript script{[this](const std::string& line) { return game.send(line); }};

    bool says(int step, int tries = 60) {
        return script.advanceUntil([&] { return script.widgetText("TutorialDialogue/Text") == scenes::kTutorialTexts[step]; },
                                   tries);
    }
    void fireFor(double seconds) {
        script.send(R"({"cmd":"press","button":"Fire1"})");
        script.send(R"({"cmd":"advance","seconds":)" + Json(seconds).dump() + "}");
        script.send(R"({"cmd":"release","button":"Fire1"})");
    }
};

TEST_F(DriverTutorialTest, IsPlayedFromTheMenusButtonToTheEndOfItsFightAndHome) {
    ASSERT_TRUE(game.running());
    script.send(R"({"cmd":"load","scene":"StartUp"})");
    ASSERT_TRUE(script.reaches("MM"));
    script.tapWhenReady("BtnTutorial");
    ASSERT_TRUE(script.reaches("WarhouseEnvironment"));
    EXPECT_EQ(script.pref("MMTutorial"), 1);

    // Look around, then OK.
    ASSERT_TRUE(says(0));
    script.send(R"({"cmd":"look","yaw":40})");
    script.send(R"({"cmd":"look","yaw":0})");
    script.tapWhenReady("BtnGotIt");

    // Walk forward with the joystick to the marker.
    ASSERT_TRUE(says(1));
    script.send(R"({"cmd":"axis","name":"Vertical","value":1})");
    ASSERT_TRUE(says(2, 120)) << "the walk never reached the firing spot";
    script.send(R"({"cmd":"axis","name":"Vertical","value":0})");

    // Fire at the board, then at the demonstration enemy.
    script.send(R"({"cmd":"look","at":[0,1.5,-1]})");
    fireFor(0.5);
    script.send(R"({"cmd":"look","at":[5,1.2,-4]})");
    fireFor(0.5);
    ASSERT_TRUE(says(3));

    // Switch weapons in the in-level store.
    script.tapWhenReady("BtnWeapons");
    script.tapWhenReady("Weapon0");
    ASSERT_TRUE(says(4));

    // The last fight.
    ASSERT_TRUE(script.advanceUntil([&] { return script.levelState() == "playing"; }));
    script.send(R"({"cmd":"advance","seconds":6})");
    const int quota = static_cast<int>(script.send(R"({"cmd":"level"})").get("killsNeeded")->asNumber());
    EXPECT_GE(quota, 4);
    script.shootDown(quota);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(script.advanceUntil([&] { return script.levelState() == "mission complete"; }));
    script.tapWhenReady("BtnHome");
    EXPECT_TRUE(script.reaches("MM"));
}

}  // namespace
