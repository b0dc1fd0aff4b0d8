// The second map played: chosen from the play selection's map buttons, and level 0 of every mode
// that plays on a map played by the autoplay bot from the executable's flags to its result.
// (Survival plays its own arena whatever the map.)
#include <gtest/gtest.h>

#include <string>

#include "app/DriverScript.h"
#include "platform/testing/TempFolder.h"
#include "testing/DrivenExecutable.h"
#include "testing/RunExecutable.h"

namespace {

using app::testing::DriverScript;
using app::testing::DrivenExecutable;

TEST(Map2PlayTest, TheSecondMapButtonLeadsToTheCrossroadsAndItsFirstSoloLevelIsWon) {
    platform::testing::TempFolder folder;
    DrivenExecutable game{"--seed 2 --save-file '" + folder.file("progress.db") + "'"};
    DriverScript script{[&](const std::string& line) { return game.send(line); }};
    // The condition polled here sends the tap itself, so the first reply without an error is the
    // tap that counted and no second one follows. The ASSERT leaves only this lambda: a failure is
    // recorded, but the test carries on to its next line.
    auto tapWhenReady = [&](const std::string& widget) {
        const std::string line = R"({"cmd":"tap","widget":")" + widget + R"("})";
        ASSERT_TRUE(script.advanceUntil([&] { return script.errorOf(line).starts_with("(no error)"); }, 60))
            << widget << " never became tappable in " << script.scene();
        script.send(R"({"cmd":"advance","frames":5})");
    };
    // Returns the outcome instead of asserting, so that the ASSERT_TRUE at the call ends the test
    // itself.
    auto reaches = [&](const std::string& scene) {
        return script.advanceUntil([&] { return script.scene() == scene; }, 120);
    };
    ASSERT_TRUE(game.running());
    script.send(R"({"cmd":"load","scene":"StartUp"})");
    ASSERT_TRUE(reaches("MM"));
    tapWhenReady("BtnPlay");
    ASSERT_TRUE(reaches("WeaponSelection"));
    tapWhenReady("BtnNext");
    ASSERT_TRUE(reaches("MM2"));
    tapWhenReady("BtnSolo");
    // Map buttons count from 0, so BtnMap1 is the second map, the one the level reply below
    // reports as map 1.
    tapWhenReady("BtnMap1");
    tapWhenReady("BtnLevel0");
    ASSERT_TRUE(reaches("Map2Environment"));
    ASSERT_TRUE(script.advanceUntil([&] { return script.levelState() == "playing"; }));
    const app::Json level = script.send(R"({"cmd":"level"})");
    EXPECT_EQ(level.get("map")->asNumber(), 1);
    script.shootDown(static_cast<int>(level.get("killsNeeded")->asNumber()));
    // A fatal failure inside a called function returns only from that function, so the test has to
    // stop itself here.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(script.advanceUntil([&] { return script.levelState() == "mission complete"; }));
    // These keys count maps from 1: map 1 is kept under Env_2 and map 0 under Env_1.
    EXPECT_EQ(script.pref("Env_2"), 1) << "the solo ladder of the second map";
    EXPECT_EQ(script.pref("Env_1"), 0) << "and not the first map's";
    EXPECT_EQ(game.finish(), 0);
}

TEST(Map2PlayTest, TheBotPlaysALevelOfEveryModeOnTheSecondMapToItsResult) {
    struct Case { int mode, level; const char* result; };
    // Each result is a piece of the line the run prints. Mode 1 is matched on its return to the
    // level selection, the others on a win.
    const Case cases[] = {{0, 0, ": won, "},
                          {1, 0, ", back in MM2 at the team-match levels"},
                          {2, 0, ": won, "},
                          {3, 0, ": won, "}};
    for (const Case& c : cases) {
        // A new folder for each case gives it its own save file, so no progress carries over from
        // the mode before.
        platform::testing::TempFolder folder;
        const std::string flags = "--headless --autoplay --quiet --seed 1 --map 1 --mode " + std::to_string(c.mode) +
                                  " --level " + std::to_string(c.level) + " --save-file '" + folder.file("p.db") + "'";
        const app::testing::ExecutableRun run = app::testing::runExecutable(flags);
        EXPECT_EQ(run.status, 0) << flags << "\n" << run.out;
        const std::string line = "mode " + std::to_string(c.mode) + ", map 1, level " + std::to_string(c.level);
        const size_t at = run.out.find(line);
        ASSERT_NE(at, std::string::npos) << flags << "\n" << run.out;
        // Keeps just the rest of the matched line, so text from another line cannot satisfy the
        // checks. Without a newline after it, substr stops at the end of the output.
        const std::string said = run.out.substr(at, run.out.find('\n', at) - at);
        EXPECT_NE(said.find(c.result), std::string::npos) << said;
        if (c.mode == 1) {
            EXPECT_NE(said.find("100.3 game s"), std::string::npos) << "played to the clock after the 0.3 s start: " << said;
        }
    }
}

}  // namespace
