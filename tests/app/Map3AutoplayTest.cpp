// The works yard (map 2) played by the executable's bot, one level of each mode from its direct
// start: solo, robot invasion and bomb defusal won, the team match to its completion and back to the
// team-match levels. (Survival plays its own arena whatever the map.)
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/TempFolder.h"
#include "testing/RunExecutable.h"

namespace {

struct ModeCase {
    int mode, level;
    const char* result;  // the start of what the level's line says after "level L: "
    const char* after;   // more the run must print, or ""
};

TEST(Map3Autoplay, OneLevelOfEveryModeIsPlayedToItsResult) {
    const ModeCase cases[] = {{0, 0, "won", ""},
                              {2, 0, "won", ""},
                              {3, 0, "won", ""},
                              {1, 0, "", "back in MM2 at the team-match levels"}};
    for (const ModeCase& c : cases) {
        const std::string flags = "--mode " + std::to_string(c.mode) + " --map 2 --level " + std::to_string(c.level);
        SCOPED_TRACE(flags);
        platform::testing::TempFolder folder;
        const app::testing::ExecutableRun run = app::testing::runExecutable(
            "--headless --autoplay --quiet --save-file '" + folder.file("progress.db") + "' " + flags, "timeout 120");
        EXPECT_EQ(run.status, 0) << run.out;
        const std::string line = "mode " + std::to_string(c.mode) + ", map 2, level " + std::to_string(c.level) + ": ";
        const size_t at = run.out.find(line);
        ASSERT_NE(at, std::string::npos) << run.out;
        EXPECT_EQ(run.out.compare(at + line.size(), std::string(c.result).size(), c.result), 0) << run.out;
        EXPECT_EQ(run.out.find("timeout", at), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.after, at), std::string::npos) << run.out;
        if (c.mode == 1) {
            EXPECT_EQ(run.out.find("team A 0, team B 0", at), std::string::npos) << "the teams fought";
        }
    }
}

}  // namespace
