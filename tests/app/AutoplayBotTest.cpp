// The autoplay bot: it wins the first solo level through the player's own input over most seeds,
// and the executable plays levels in a row through the Next button, one line per level.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <iterator>
#include <string>

#include "app/AutoplayBot.h"
#include "app/Options.h"
#include "platform/effects/MeshShatter.h"
#include "platform/services/PreferenceStore.h"
#include "platform/testing/RunLength.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestWorld.h"
#include "levelplay/UIManagerScript.h"
#include "menus/RankScreen.h"
#include "platform/ui/Text.h"
#include "scenes/GamePlayData.h"
#include "scenes/LevelBoot.h"
#include "scenes/SceneCatalog.h"
#include "testing/RunExecutable.h"

namespace {

// `shattered`, when given, counts the meshes broken in the level (the hovering droids' deaths).
app::LevelOutcome playFirstLevel(uint64_t seed, int mode = 0, size_t* shattered = nullptr) {
    platform::testing::TestWorld t(seed);
    scenes::registerAll(t.world);
    std::string error;
    const std::string scene = scenes::prepareDirectStart(t.world, mode, 0, 0, error);
    EXPECT_FALSE(scene.empty()) << error;
    t.world.loadScene(scene);
    auto played = app::autoplay(t.world, 1, 60.0);
    EXPECT_EQ(played.size(), 1u);
    if (shattered) *shattered = t.world.service<platform::MeshShatter>().requestCount();
    return played.empty() ? app::LevelOutcome{} : played.front();
}

TEST(AutoplayBotTest, WinsTheFirstSoloLevelOverMostSeeds) {
    int wins = 0;
    const uint64_t seeds[] = {1, 2, 3, 4, 5};
    for (uint64_t seed : seeds) {
        const app::LevelOutcome o = playFirstLevel(seed);
        std::printf("seed %llu: %s\n", static_cast<unsigned long long>(seed), app::formatOutcome(o).c_str());
        if (o.result == "won") {
            ++wins;
            EXPECT_GT(o.kills, 0);
            EXPECT_GT(o.coins, 0) << "a won level pays";
            EXPECT_LT(o.gameSeconds, 600.0);
        }
        if (seed == 1) {
            EXPECT_EQ(o.result, "won") << "seed 1";
        }
    }
    std::printf("the bot won %d of %zu seeds\n", wins, std::size(seeds));
    EXPECT_GE(wins, 4);
}

// Robot invasion fields the droids; the bot shoots its way through them.
TEST(AutoplayBotTest, WinsTheFirstRobotInvasionLevelAgainstDroids) {
    int wins = 0;
    size_t hoversDown = 0;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        size_t shattered = 0;
        const app::LevelOutcome o = playFirstLevel(seed, 2, &shattered);
        hoversDown += shattered;
        std::printf("seed %llu: %s\n", static_cast<unsigned long long>(seed), app::formatOutcome(o).c_str());
        if (o.result == "won") ++wins;
        EXPECT_GT(o.kills, 0);
    }
    std::printf("the bot won %d of 10 seeds against droids\n", wins);
    EXPECT_EQ(wins, 10);
    EXPECT_GT(hoversDown, 0u) << "the droids, hovering ones among them, were fought";
}

// A bomb-defusal level is only won once the bot has stood in every bomb for its whole defusal.
TEST(AutoplayBotTest, WinsTheFirstBombDefusalLevelByStandingInTheBomb) {
    for (uint64_t seed : {1, 2, 3, 4, 5}) {
        const app::LevelOutcome o = playFirstLevel(seed, 3);
        EXPECT_EQ(o.result, "won") << "seed " << seed << ": " << app::formatOutcome(o);
        EXPECT_GT(o.gameSeconds, 20.0) << "a bomb takes 20 s to defuse";
    }
}

TEST(AutoplayBotTest, PlaysSurvivalLevelOneThroughItsSpawnsToTheRankScreen) {
    platform::testing::TestWorld t(1);
    scenes::registerAll(t.world);
    std::string error;
    const std::string scene = scenes::prepareDirectStart(t.world, 4, 0, 1, error);
    ASSERT_FALSE(scene.empty()) << error;
    t.world.loadScene(scene);
    const auto played = app::autoplay(t.world, 1, 60.0);
    ASSERT_EQ(played.size(), 1u);
    std::printf("%s\n", app::formatOutcome(played[0]).c_str());
    EXPECT_EQ(played[0].result, "won");
    // The whole quota came and fell; enemies still on the map when the goal is met may fall too.
    EXPECT_GE(played[0].kills, 39) << "the survival flow spawned the whole quota";
    const scenes::GamePlayParts parts = scenes::findGamePlayParts(t.world);
    ASSERT_TRUE(parts.ui);
    auto* rank = parts.ui->rankScreen->getComponent<menus::RankScreen>();
    ASSERT_TRUE(rank);
    EXPECT_EQ(rank->rankLevel->text, "1") << "the rank screen showed the first place";
}

TEST(AutoplayBotTest, TheExecutableWalksTheMenusPlaysLevelsInARowAndComesBackToTheTitleMenu) {
    platform::testing::TempFolder folder;
    const std::string save = " --save-file '" + folder.file("progress.db") + "'";
    const app::testing::ExecutableRun run = app::testing::runExecutable("--headless --autoplay --levels 2 --quiet" + save);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    // One line per scene and per level, in the order a player goes.
    const char* lines[] = {"scene StartUp\n", "scene MM\n", "scene WeaponSelection\n", "scene MM2\n",
                           "scene Map1Environment\n", "mode 0, map 0, level 0: won, kills ", "mode 0, map 0, level 1: ",
                           "scene MM\n"};
    size_t at = 0;
    for (const char* line : lines) {
        const size_t found = out.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after " << at << " in:\n" << out;
        at = found + 1;
    }
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 8) << out;
    // The saved progress shows the two levels won: the ladder of map 0 stands at level 2.
    const app::testing::ExecutableRun saved = app::testing::runExecutable("--print-progress" + save);
    EXPECT_NE(saved.out.find("Env_1\tint\t2\n"), std::string::npos) << saved.out;

    // The walk through the menus is headless only (in a window the bot plays the level of --mode).
    const app::testing::ExecutableRun windowed = app::testing::runExecutable("--autoplay --levels 2");
    EXPECT_EQ(windowed.status, 2);
    EXPECT_NE(windowed.out.find("runs with --headless"), std::string::npos) << windowed.out;
}

// Level 39 is the last of the solo ladder and its screen has no Next: once it is won the bot goes on
// with a later map's first level, or its last line says why it stopped.
TEST(AutoplayBotTest, PastTheLastLevelOfAMapTheBotGoesOnOrSaysWhyItStopped) {
    platform::testing::TempFolder folder;
    const app::testing::ExecutableRun run = app::testing::runExecutable(
        "--headless --autoplay --mode 0 --level 39 --levels 12 --seed 2 --quiet --save-file '" +
        folder.file("progress.db") + "'");
    EXPECT_EQ(run.status, 0) << run.out;
    std::vector<std::string> lines;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const auto won = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("mode 0, map 0, level 39: won", 0) == 0;
    });
    ASSERT_NE(won, lines.end()) << "the bot never won the last level: " << run.out;
    ASSERT_NE(won + 1, lines.end()) << "nothing said after the last level: " << run.out;
    const std::string& next = *(won + 1);
    const bool nextMap = next.rfind("mode 0, map ", 0) == 0 && next.rfind("mode 0, map 0,", 0) != 0 &&
                         next.find(", level 0: ") != std::string::npos;
    const bool saysWhy = next.rfind("stopped after ", 0) == 0 && next.find("level 39 is the last") != std::string::npos;
    EXPECT_TRUE(nextMap || saysWhy) << next;
    if (saysWhy) {
        EXPECT_EQ(&next, &lines.back()) << "the reason is the last line";
    }
}

TEST(AutoplayBotTest, ItsFlagsRefuseWhatTheyCannotDo) {
    const app::ParseResult ok = app::parseOptions({"--headless", "--autoplay", "--levels", "4", "--mode", "0", "--level", "2"});
    EXPECT_EQ(ok.error, "");
    EXPECT_EQ(ok.options.levels, 4);
    EXPECT_EQ(app::parseOptions({"--autoplay", "--mode", "1", "--seconds", "40"}).error, "");
    struct Case { std::vector<std::string> args; const char* says; };
    const Case cases[] = {{{"--headless", "--autoplay", "--levels", "0"}, "1 or more"},
                          {{"--headless", "--levels", "2"}, "give --autoplay too"},
                          {{"--headless", "--autoplay", "--drive"}, "not both"},
                          {{"--headless", "--autoplay", "--frames", "10"}, "whole levels"},
                          {{"--headless", "--autoplay", "--scene", "MM"}, "give --mode"},
                          // In a window the bot plays the level of --mode until the run ends.
                          {{"--autoplay"}, "give --mode"},
                          {{"--autoplay", "--mode", "0", "--levels", "2"}, "in a window"}};
    for (const Case& c : cases)
        EXPECT_NE(app::parseOptions(c.args).error.find(c.says), std::string::npos) << c.args.back();
}

// The soak: the bot plays the levels that exist, across modes and maps in turn (solo level 0, robot
// invasion 0, bomb defusal 0, survival 1, team match 0, then each mode's next level, ...): 3 levels,
// or BREACHPOINT_SOAK_LEVELS for the long form (100). Every level ends; the modes the bot can win
// are won; the objects a mode's level starts with do not pile up from level to level; memory stays
// flat; no transform ever holds a NaN; the saved progress never goes down.
TEST(AutoplaySoakTest, LevelsAcrossModesKeepMemoryObjectsTransformsAndProgressSound) {
    std::string lengthError;
    const int levels = static_cast<int>(platform::testing::runLength("BREACHPOINT_SOAK_LEVELS", 3, 100000, lengthError));
    ASSERT_EQ(lengthError, "");
    platform::testing::TestWorld t(7);
    scenes::registerAll(t.world);

    struct Choice { int mode, map, level; };
    std::vector<Choice> plan;
    const int modes[] = {0, 2, 3, 4, 1};
    const std::vector<int> maps = scenes::mapsWithLevels(t.world);
    ASSERT_FALSE(maps.empty());
    for (int round = 0; static_cast<int>(plan.size()) < levels; ++round)
        for (int map : maps)
            for (int mode : modes) {
                const scenes::LevelNumbers numbers = scenes::levelNumbers(mode);
                const int span = numbers.last - numbers.first + 1;
                if (static_cast<int>(plan.size()) < levels) plan.push_back({mode, map, numbers.first + round % span});
            }
    // Solo and robot invasion are won by the bot; bomb defusal, survival and the team match lack
    // what the bot needs to win them yet, and must only end.
    auto winnable = [](int mode) { return mode == 0 || mode == 2 || mode == 3; };

    std::map<int, int> firstCount;  // objects at the start of each mode's first level
    std::vector<long> resident;     // pages of memory in use after each level
    int wins = 0, winnableLevels = 0;
    const char* growing[] = {"haveCoins", "totalKills", "totalHeadshots", "playerRank", "Env_1"};
    std::map<std::string, int> last;
    for (const Choice& c : plan) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", map " + std::to_string(c.map) + ", level " +
                     std::to_string(c.level));
        std::string error;
        const std::string scene = scenes::prepareDirectStart(t.world, c.mode, c.map, c.level, error);
        ASSERT_FALSE(scene.empty()) << error;
        if (last.empty())
            for (const char* key : growing) last[key] = platform::prefs().getInt(key);
        t.world.loadScene(scene);
        const auto played = app::autoplay(t.world, 1, 60.0);
        ASSERT_EQ(played.size(), 1u);
        const app::LevelOutcome& o = played.front();
        std::printf("%s, %d objects at its start\n", app::formatOutcome(o).c_str(), o.objectsAtStart);
        EXPECT_TRUE(o.result == "won" || o.result == "failed" || o.result == "timeout") << o.result;
        if (winnable(c.mode)) {
            ++winnableLevels;
            wins += o.result == "won" ? 1 : 0;
        }
        auto [first, fresh] = firstCount.try_emplace(c.mode, o.objectsAtStart);
        if (!fresh) {
            EXPECT_LE(o.objectsAtStart, first->second + first->second / 10)
                << o.objectsAtStart << " objects at the start, " << first->second << " at this mode's first level";
        }
        for (const char* key : growing) {
            const int now = platform::prefs().getInt(key);
            EXPECT_GE(now, last[key]) << key << " went down";
            last[key] = now;
        }
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            long size = 0, rss = 0;
            if (std::fscanf(statm, "%ld %ld", &size, &rss) == 2) resident.push_back(rss);
            std::fclose(statm);
        }
        int bad = 0;
        std::string firstBad;
        t.world.forEachObject([&](platform::GameObject& obj) {
            const platform::Transform& tr = obj.transform();
            const glm::vec3 p = tr.position(), s = tr.localScale();
            const glm::quat q = tr.rotation();
            const bool finite = std::isfinite(p.x + p.y + p.z + s.x + s.y + s.z + q.w + q.x + q.y + q.z);
            if (!finite && bad++ == 0) firstBad = obj.path();
        });
        EXPECT_EQ(bad, 0) << "a transform holds a NaN, first " << firstBad;
    }
    EXPECT_GE(wins * 3, winnableLevels * 2) << "the bot won " << wins << " of " << winnableLevels << " winnable levels";
    // Memory stays flat: once every mode has warmed the caches, later levels add little.
    const long page = sysconf(_SC_PAGESIZE);
    const size_t warm = std::min(resident.size() - 1, std::size(modes) * maps.size() - 1);
    if (resident.size() >= 2) {
        EXPECT_LE((resident.back() - resident[warm]) * page, 64L << 20)
            << "memory grew from " << resident[warm] * page << " to " << resident.back() * page << " bytes";
    }
}

}  // namespace
