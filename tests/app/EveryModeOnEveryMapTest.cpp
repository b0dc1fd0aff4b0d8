// Every mode on every map, played as a player plays it: from the title menu through the store to
// the play selection, the mode, the map (a team match by its level button, which names its map) and
// a level button, into the map's level scene (survival's level screen leads to the survival arena
// from every map); the bot then plays the level with the player's input to its result screen, which
// must be the right one. Each case is one run of the executable under the driver, on a save that has
// every mode and the first four team-match levels open.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/DriverScript.h"
#include "platform/services/PreferenceStore.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestWorld.h"
#include "progress/SavedKeys.h"
#include "scenes/LevelBoot.h"
#include "testing/DrivenExecutable.h"
#include "testing/RunExecutable.h"
#include "words/GameMode.h"
#include "words/SceneNames.h"
#include "words/SurvivalRules.h"

namespace {

using app::Json;
using app::testing::DriverScript;
using app::testing::DrivenExecutable;
using words::GameMode;
namespace keys = progress::keys;

constexpr int kMapCount = 4;

struct PlayCase {
    GameMode mode;
    int map;
};

std::string caseName(const PlayCase& c) {
    static const char* const names[] = {"Solo", "TeamMatch", "RobotInvasion", "BombDefusal", "Survival"};
    return std::string(names[words::modeNumber(c.mode)]) + "OnMap" + std::to_string(c.map);
}

void PrintTo(const PlayCase& c, std::ostream* os) { *os << caseName(c); }

const char* modeButton(GameMode mode) {
    switch (mode) {
        case GameMode::Solo: return "BtnSolo";
        case GameMode::TeamMatch: return "BtnTeamMatch";
        case GameMode::RobotInvasion: return "BtnRobotInvasion";
        case GameMode::BombDefusal: return "BtnBombDefusal";
        case GameMode::Survival: return "BtnSurvival";
    }
    return "";
}

// The ladder that a won level of the mode moves on, on `map`; empty for the team match.
std::string ladderOf(GameMode mode, int map) {
    switch (mode) {
        case GameMode::Solo: return keys::soloLadder(map);
        case GameMode::RobotInvasion: return keys::robotInvasionLadder(map);
        case GameMode::BombDefusal: return keys::bombDefusalLadder(map);
        case GameMode::Survival: return keys::LMSEnv;
        case GameMode::TeamMatch: return "";
    }
    return "";
}

// A save of a player who has opened everything the table plays: the game's own first-run values
// (written as the title menu first opens),
// then the robot invasion and bomb defusal unlocked and the team-match ladder at its fourth level
// (team-match level N plays map N).
void writeOpenSave(const std::string& path) {
    const app::testing::ExecutableRun first =
        app::testing::runExecutable("--headless --scene StartUp --frames 600 --quiet --save-file '" + path + "'");
    ASSERT_EQ(first.status, 0) << first.out;
    platform::testing::TestWorld t;
    auto& store = t.world.service<platform::PreferenceStore>();
    ASSERT_TRUE(store.openFile(path).persistent);
    ASSERT_EQ(store.getInt(keys::v1_0), 1) << "the first run did not initialise the save";
    store.setInt(keys::TerroristRobot, 1);
    store.setInt(keys::BombDefusal, 1);
    store.setInt(keys::TDMLevelCount, kMapCount - 1);
    store.closeFile();
}

class EveryModeOnEveryMap : public ::testing::TestWithParam<PlayCase> {};

TEST_P(EveryModeOnEveryMap, IsPlayedFromTheMenusToItsResultScreen) {
    const PlayCase& c = GetParam();
    const int mode = words::modeNumber(c.mode);
    platform::testing::TempFolder folder;
    const std::string save = folder.file("progress.db");
    writeOpenSave(save);
    if (HasFatalFailure()) return;
    DrivenExecutable game{"--seed 1 --no-ads --save-file '" + save + "'"};
    ASSERT_TRUE(game.running());
    DriverScript script{[&](const std::string& line) { return game.send(line); }};

    // Title menu, store, play selection.
    ASSERT_TRUE(script.walksToPlaySelection()) << script.scene();
    script.tapWhenReady(modeButton(c.mode));
    if (HasFatalFailure()) return;
    // The mode's level screen: a team match picks its map by its level button and goes on through
    // the team set-up; the other modes pick the map, then their first level.
    const std::string levelScene = scenes::levelSceneNames()[static_cast<size_t>(c.map)];
    if (c.mode == GameMode::TeamMatch) {
        script.tapWhenReady("MM2Canvas/TeamMatchLevels/BtnLevel" + std::to_string(c.map));
        script.tapWhenReady("BtnStart");
    } else {
        script.tapWhenReady("BtnMap" + std::to_string(c.map));
        script.tapWhenReady("BtnLevel0");
    }
    if (HasFatalFailure()) return;
    int level = scenes::levelNumbers(mode).first;
    // Survival's level screen leads to the survival arena from every map, and records map 3.
    const bool survival = c.mode == GameMode::Survival;
    const int chosenMap = survival ? words::kSurvivalMap : c.map;
    ASSERT_TRUE(script.reaches(survival ? words::kSurvivalScene : levelScene)) << script.scene();
    const Json chosen = script.send(R"({"cmd":"level"})");
    EXPECT_EQ(chosen.get("mode")->asNumber(), mode);
    if (c.mode == GameMode::TeamMatch) level = c.map;
    EXPECT_EQ(chosen.get("level")->asNumber(), level);
    EXPECT_EQ(chosen.get("map")->asNumber(), chosenMap);

    const Json outcome = script.send(R"({"cmd":"autoplay"})");
    const std::string line = outcome.get("line") ? outcome.get("line")->asString() : "";
    SCOPED_TRACE(line);
    EXPECT_TRUE(line.starts_with("mode " + std::to_string(mode) + ", map " + std::to_string(chosenMap) + ", level " +
                                 std::to_string(level) + ": won"));
    const std::string screen = outcome.get("screen") ? outcome.get("screen")->asString() : "";
    // Survival's rank screen gives way to the mission-complete screen of a won level.
    ASSERT_EQ(screen, c.mode == GameMode::TeamMatch ? "team match result" : "mission complete");

    if (c.mode == GameMode::TeamMatch) {
        EXPECT_EQ(line.find("team A 0, team B 0"), std::string::npos) << "the teams fought";
        // Played to the match clock of its level, which starts a moment after the scene.
        const size_t gameSeconds = line.find(" game s");
        ASSERT_NE(gameSeconds, std::string::npos);
        const double played = std::stod(line.substr(line.rfind(", ", gameSeconds) + 2));
        const double clock[] = {100.0, 120.0, 140.0, 180.0};
        EXPECT_GE(played, clock[c.map]);
        EXPECT_LT(played, clock[c.map] + 1.0);
        // The screen's Next leads back to the team-match levels.
        script.tapWhenReady("BtnNext");
        ASSERT_TRUE(script.reaches(words::kPlaySelectionScene));
        EXPECT_NE(script.widgetText("TeamMatchLevels/Title"), "(not visible)");
    } else {
        script.send(R"({"cmd":"advance","seconds":1})");
        EXPECT_NE(script.widgetText("MissionComplete/BtnNext"), "(not visible)");
        // The win moves this map's ladder on and no other map's (the robot invasion's first three
        // maps share one ladder; survival has a single ladder for all the maps).
        EXPECT_EQ(script.pref(ladderOf(c.mode, c.map)), 1);
        for (int other = 0; other < kMapCount && c.mode != GameMode::Survival; ++other) {
            const bool shared = other == c.map || (c.mode == GameMode::RobotInvasion && other < 3 && c.map < 3);
            EXPECT_EQ(script.pref(ladderOf(c.mode, other)), shared ? 1 : 0) << "map " << other;
        }
    }
    EXPECT_EQ(game.finish(), 0);
}

std::vector<PlayCase> everyModeOnEveryMap() {
    std::vector<PlayCase> out;
    for (int map = 0; map < kMapCount; ++map)
        for (GameMode mode : {GameMode::Solo, GameMode::TeamMatch, GameMode::RobotInvasion, GameMode::BombDefusal,
                              GameMode::Survival})
            out.push_back({mode, map});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Menus, EveryModeOnEveryMap, ::testing::ValuesIn(everyModeOnEveryMap()),
                         [](const auto& info) { return caseName(info.param); });

}  // namespace
