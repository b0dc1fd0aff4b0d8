// The bot's team match: played to the completion screen, whose rows add up to the team scores, and
// back to the play selection with the team-match levels open.
#include <gtest/gtest.h>

#include "app/AutoplayBot.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestWorld.h"
#include "scenes/LevelBoot.h"
#include "scenes/SceneCatalog.h"
#include "teammatch/DTMManagerScript.h"
#include "teammatch/TDMVictoryDefeatScript.h"
#include "testing/RunExecutable.h"
#include "words/SceneNames.h"

namespace {

int sum(const std::vector<platform::Ref<platform::Text>>& labels) {
    int total = 0;
    for (const auto& l : labels) total += std::stoi(l->text);
    return total;
}

TEST(TeamMatchAutoplay, TheCompletionScreensRowsAddUpToTheScores) {
    for (uint64_t seed : {1u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        platform::testing::TestWorld t(seed);
        scenes::registerAll(t.world);
        std::string error;
        t.world.loadScene(scenes::prepareDirectStart(t.world, 1, 0, 0, error));
        app::AutoplayBot bot(t.world);
        teammatch::TDMVictoryDefeatScript* screen = nullptr;
        for (int i = 0; i < 60 * 110 && !screen; ++i) {
            bot.update();
            t.frame();
            screen = t.world.findObjectOfType<teammatch::TDMVictoryDefeatScript>();
        }
        ASSERT_TRUE(screen);
        const auto& match = *teammatch::DTMManagerScript::Instance.get();
        EXPECT_GT(match.TeamAKills + match.TeamBKills, 0) << "the teams fought";
        EXPECT_EQ(screen->teamAtotalKills->text, std::to_string(match.TeamAKills));
        EXPECT_EQ(sum(screen->teamAPlayerskill), match.TeamAKills);
        // Team B also scores for the player's every death, which credits no bot.
        EXPECT_EQ(sum(screen->teamBPlayerskill) + match.teamAplayersData[1].playerDeaths, match.TeamBKills);
    }
}

TEST(TeamMatchAutoplay, TheExecutablePlaysAMatchAndComesBackToTheTeamMatchLevels) {
    platform::testing::TempFolder folder;
    const std::string save = " --save-file '" + folder.file("progress.db") + "'";
    const app::testing::ExecutableRun run = app::testing::runExecutable("--headless --mode 1 --autoplay --quiet" + save);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("mode 1, map 0, level 0: "), std::string::npos) << run.out;
    // The match clock's 100 s, after the 0.3 s the level's bootstrap takes to bring the gameplay in.
    EXPECT_NE(run.out.find("100.3 game s"), std::string::npos) << "level 0 lasts 100 s, also while the player is down";
    EXPECT_NE(run.out.find("back in MM2 at the team-match levels"), std::string::npos) << run.out;
}

}  // namespace
