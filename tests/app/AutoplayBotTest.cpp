// The autoplay bot: it wins the first solo level through the player's own input over most seeds,
// and the executable plays levels in a row through the Next button, one line per level.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <iterator>
#include <string>

#include "app/AutoplayBot.h"
#include "app/Options.h"
#include "platform/services/PreferenceStore.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestWorld.h"
#include "scenes/LevelBoot.h"
#include "scenes/SceneCatalog.h"
#include "testing/RunExecutable.h"

namespace {

app::LevelOutcome playFirstLevel(uint64_t seed) {
    platform::testing::TestWorld t(seed);
    scenes::registerAll(t.world);
    std::string error;
    const std::string scene = scenes::prepareDirectStart(t.world, 0, 0, 0, error);
    EXPECT_FALSE(scene.empty()) << error;
    t.world.loadScene(scene);
    auto played = app::autoplay(t.world, 1, 60.0);
    EXPECT_EQ(played.size(), 1u);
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

TEST(AutoplayBotTest, TheExecutablePlaysLevelsInARowThroughNext) {
    platform::testing::TempFolder folder;
    const app::testing::ExecutableRun run = app::testing::runExecutable(
        "--headless --autoplay --levels 2 --quiet --save-file '" + folder.file("progress.db") + "'");
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    const auto first = out.find("mode 0, map 0, level 0: won, kills ");
    const auto second = out.find("mode 0, map 0, level 1: ");
    EXPECT_NE(first, std::string::npos) << out;
    EXPECT_NE(second, std::string::npos) << out;
    EXPECT_LT(first, second) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;

    const app::testing::ExecutableRun windowed = app::testing::runExecutable("--autoplay --levels 2");
    EXPECT_EQ(windowed.status, 2);
    EXPECT_NE(windowed.out.find("give --headless too"), std::string::npos) << windowed.out;
}

TEST(AutoplayBotTest, ItsFlagsRefuseWhatTheyCannotDo) {
    const app::ParseResult ok = app::parseOptions({"--headless", "--autoplay", "--levels", "4", "--mode", "0", "--level", "2"});
    EXPECT_EQ(ok.error, "");
    EXPECT_EQ(ok.options.levels, 4);
    struct Case { std::vector<std::string> args; const char* says; };
    const Case cases[] = {{{"--headless", "--autoplay", "--levels", "0"}, "1 or more"},
                          {{"--headless", "--levels", "2"}, "give --autoplay too"},
                          {{"--headless", "--autoplay", "--drive"}, "not both"},
                          {{"--headless", "--autoplay", "--frames", "10"}, "whole levels"},
                          {{"--headless", "--autoplay", "--scene", "MM"}, "give --mode"}};
    for (const Case& c : cases)
        EXPECT_NE(app::parseOptions(c.args).error.find(c.says), std::string::npos) << c.args.back();
}

// The soak: the bot plays levels in a row (3, or BREACHPOINT_SOAK_LEVELS for the long form) on the
// same scene; the objects a level starts with do not pile up from level to level, and no transform
// ever holds a NaN.
TEST(AutoplaySoakTest, LevelsInARowKeepMemoryObjectsTransformsAndProgressSound) {
    int levels = 3;
    if (const char* env = std::getenv("BREACHPOINT_SOAK_LEVELS"); env && std::atoi(env) > 0) levels = std::atoi(env);
    platform::testing::TestWorld t(7);
    scenes::registerAll(t.world);
    std::string error;
    t.world.loadScene(scenes::prepareDirectStart(t.world, 0, 0, 0, error));
    std::vector<int> counts;
    std::vector<long> resident;  // pages of memory in use after each level
    int wins = 0;
    // What the saved progress may only ever raise.
    const char* growing[] = {"haveCoins", "totalKills", "totalHeadshots", "playerRank", "Env_1"};
    std::map<std::string, int> last;
    for (const char* key : growing) last[key] = platform::prefs().getInt(key);
    const auto played = app::autoplay(t.world, levels, 60.0, [&](const app::LevelOutcome& o) {
        std::printf("%s, %d objects at its start\n", app::formatOutcome(o).c_str(), o.objectsAtStart);
        counts.push_back(o.objectsAtStart);
        wins += o.result == "won" ? 1 : 0;
        for (const char* key : growing) {
            const int now = platform::prefs().getInt(key);
            EXPECT_GE(now, last[key]) << key << " went down after level " << o.level;
            last[key] = now;
        }
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            long size = 0, rss = 0;
            if (std::fscanf(statm, "%ld %ld", &size, &rss) == 2) resident.push_back(rss);
            std::fclose(statm);
        }
        int bad = 0;
        std::string first;
        t.world.forEachObject([&](platform::GameObject& obj) {
            const platform::Transform& tr = obj.transform();
            const glm::vec3 p = tr.position(), s = tr.localScale();
            const glm::quat q = tr.rotation();
            const bool finite = std::isfinite(p.x + p.y + p.z + s.x + s.y + s.z + q.w + q.x + q.y + q.z);
            if (!finite && bad++ == 0) first = obj.path();
        });
        EXPECT_EQ(bad, 0) << "after level " << o.level << " a transform holds a NaN, first " << first;
    });
    ASSERT_EQ(static_cast<int>(played.size()), levels);
    EXPECT_GE(wins * 3, levels * 2) << "the bot won " << wins << " of " << levels;
    // The same scene starts each level: the count may differ with the level's contents, but not grow
    // with the number of levels played.
    for (size_t i = 1; i < counts.size(); ++i)
        EXPECT_LE(counts[i], counts[0] + counts[0] / 10) << "level " << i << " starts with " << counts[i]
                                                          << " objects, the first with " << counts[0];
    // Memory stays flat: after the first level has warmed the caches, later levels add little.
    const long page = sysconf(_SC_PAGESIZE);
    if (resident.size() >= 2) {
        EXPECT_LE((resident.back() - resident[0]) * page, 64L << 20)
            << "memory grew from " << resident[0] * page << " to " << resident.back() * page << " bytes";
    }
}

}  // namespace
