// The research campus (map 3) played by the executable's bot, one level of each mode from its direct
// start: solo, robot invasion, bomb defusal and survival won, the team match fought to its end and
// back to the team-match levels.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/TempFolder.h"
#include "testing/RunExecutable.h"

namespace {

struct ModeCase {
    int mode, level;
    const char* after;  // more the run must print after the level's result, or ""
};

TEST(Map4Autoplay, OneLevelOfEveryModeIsPlayedToAWin) {
    const ModeCase cases[] = {
        {0, 0, ""}, {2, 0, ""}, {3, 0, ""}, {4, 1, ""}, {1, 0, "back in MM2 at the team-match levels"}};
    for (const ModeCase& c : cases) {
        const std::string flags = "--mode " + std::to_string(c.mode) + " --map 3 --level " + std::to_string(c.level);
        SCOPED_TRACE(flags);
        platform::testing::TempFolder folder;
        const app::testing::ExecutableRun run = app::testing::runExecutable(
            "--headless --autoplay --quiet --save-file '" + folder.file("progress.db") + "' " + flags, "timeout 120");
        EXPECT_EQ(run.status, 0) << run.out;
        const std::string line = "mode " + std::to_string(c.mode) + ", map 3, level " + std::to_string(c.level) + ": won";
        const size_t at = run.out.find(line);
        ASSERT_NE(at, std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.after, at), std::string::npos) << run.out;
    }
}

}  // namespace
