// The autoplay bot: it wins the first solo level through the player's own input over most seeds,
// and the executable plays levels in a row through the Next button, one line per level.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "app/AutoplayBot.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestWorld.h"
#include "scenes/LevelBoot.h"
#include "scenes/SceneCatalog.h"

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
    const std::string command = "'" BREACHPOINT_EXE "' --headless --autoplay --levels 2 --quiet --save-file '" +
                                folder.file("progress.db") + "' 2>&1";
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    const int status = pclose(p);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    const auto first = out.find("mode 0, map 0, level 0: won, kills ");
    const auto second = out.find("mode 0, map 0, level 1: ");
    EXPECT_NE(first, std::string::npos) << out;
    EXPECT_NE(second, std::string::npos) << out;
    EXPECT_LT(first, second) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;

    FILE* q = popen("'" BREACHPOINT_EXE "' --autoplay --levels 2 2>&1", "r");
    std::string said;
    for (size_t n; (n = fread(buf, 1, sizeof buf, q)) > 0;) said.append(buf, n);
    EXPECT_EQ(WEXITSTATUS(pclose(q)), 2);
    EXPECT_NE(said.find("give --headless too"), std::string::npos) << said;
}

}  // namespace
