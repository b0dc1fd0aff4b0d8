// The command line is read strictly: a flag given twice and a number with anything around it are
// refused, and a level the mode does not have stops the executable with a clear word.
#include "app/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/TempFolder.h"
#include "testing/RunExecutable.h"

namespace {

// Checks the command line at two depths. The first test hands argument lists straight to
// app::parseOptions and looks for a phrase in the returned error, while the second launches the
// built executable and reads its exit status and output.
TEST(OptionsTest, RefusesRepeatedFlagsAndLooseNumbers) {
    struct Case { std::vector<std::string> args; const char* says; };
    // Each `says` is only a part of the expected message. The -h case shows that the short form
    // counts as the same flag as --help and is reported by the long name. 2027-02-30 has the right
    // shape but is no day in the calendar.
    const Case cases[] = {
        {{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
        {{"--headless", "--headless"}, "--headless is given twice"},
        {{"--no-ads", "--no-ads"}, "--no-ads is given twice"},
        {{"--save-file", "a.db", "--save-file", "b.db"}, "--save-file is given twice"},
        {{"-h", "--help"}, "--help is given twice"},
        {{"--fps", " 30"}, "--fps needs"},
        {{"--fps", "0x1e"}, "--fps needs"},
        {{"--seconds", "+5"}, "--seconds needs"},
        {{"--seconds", "5s"}, "--seconds needs"},
        {{"--slow-hooks", "nan"}, "--slow-hooks needs"},
        {{"--frames", "1e3"}, "--frames needs"},
        {{"--date", "2027-01-15 08:00:00"}, "--date needs"},
        {{"--date", "2027-02-30T08:00:00Z"}, "--date needs"},
    };
    for (const Case& c : cases) {
        const std::string error = app::parseOptions(c.args).error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.args.back() << ": " << error;
    }
    // The same flags in forms that must pass, so that strictness does not refuse good input: 1e1
    // is read as 10.0 here, though --frames refuses 1e3 above.
    const app::ParseResult good = app::parseOptions(
        {"--fps", "30", "--seconds", "2.5", "--slow-hooks", "1e1", "--date", "2027-01-15T08:00:00Z", "--no-ads"});
    EXPECT_EQ(good.error, "");
    EXPECT_EQ(good.options.date, "2027-01-15T08:00:00Z");
    EXPECT_TRUE(good.options.noAds);
    EXPECT_EQ(good.options.fps, 30.0);
    EXPECT_EQ(good.options.slowHookMs, 10.0);
}

TEST(OptionsTest, TheExecutableRefusesALevelTheModeDoesNotHave) {
    platform::testing::TempFolder folder;
    // Just past the ends of the ranges: 40 follows solo's last level, 39, and mode 4 counts from
    // 1, so its level 0 is refused.
    for (const char* level : {"--mode 0 --level 40", "--mode 1 --level 30", "--mode 4 --level 0", "--mode 0 --level 999999999"}) {
        const app::testing::ExecutableRun run = app::testing::runExecutable(
            "--headless --frames 1 --save-file '" + folder.file("progress.db") + "' " + level);
        const std::string& out = run.out;
        EXPECT_EQ(run.status, 2) << level << ": " << out;
        EXPECT_NE(out.find("is not a level of mode"), std::string::npos) << level << ": " << out;
    }
}

}  // namespace
