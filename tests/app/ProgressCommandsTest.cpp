// Tests of the saved-progress flags, by running the built executable on a store file of its own.
#include "app/ProgressCommands.h"

#include <gtest/gtest.h>
#include <filesystem>

#include "app/Options.h"
#include "platform/services/PreferenceStore.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestWorld.h"
#include "progress/SavedKeys.h"
#include "testing/RunExecutable.h"

namespace app {
namespace {

using platform::PreferenceStore;
using platform::PrefMap;
using platform::testing::TempFolder;
using platform::testing::TestWorld;

// Runs the game with `args`, standard error dropped.
app::testing::ExecutableRun runGame(const std::string& args, const std::string& env = "") {
    // Tests compare `out` as a whole, so a stray line on standard error would break them. `env`
    // holds settings for the run, such as XDG_DATA_HOME='...'.
    return app::testing::runExecutable(args, env, app::testing::StandardError::Dropped);
}

// Opened read-only so that looking at the file cannot change what the next check sees. The map is
// returned by value and so outlives the local TestWorld that holds the store.
PrefMap savedValues(const std::string& path) {
    TestWorld t;
    auto& store = t.world.service<PreferenceStore>();
    store.openFile(path, PreferenceStore::FileAccess::ReadOnly);
    return store.values();
}

// Each test starts from a fresh file with four saved values covering the three types: one int, one
// float and two strings. The counts in the reset test depend on that number.
class ProgressFlags : public ::testing::Test {
protected:
    // The world is local, so it is gone before a test launches the executable on the same file.
    void SetUp() override {
        TestWorld t;
        auto& s = t.world.service<PreferenceStore>();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on a store
        // that was not opened for keeping.
        ASSERT_TRUE(s.openFile(path).persistent);
        s.setInt(progress::keys::haveCoins, 2500);
        s.setFloat(progress::keys::sensitivity, 0.5f);
        // The tab is deliberate: the listing separates its columns with tabs, so one inside a
        // value must come out escaped.
        s.setString(progress::keys::PlayerName, "Officer\tOne");
        s.setString(progress::keys::soloLadder(0), "123");
    }
    // Members are initialised in the order they are declared: `path` needs `folder`, and
    // `saveFile` needs `path`. Keep this order.
    TempFolder folder;
    std::string path = folder.file("progress.db");
    std::string saveFile = "--save-file '" + path + "'";
};

TEST_F(ProgressFlags, PrintProgressListsEveryKeyWithItsTypeSortedByKey) {
    app::testing::ExecutableRun r = runGame("--print-progress " + saveFile);
    EXPECT_EQ(r.status, 0);
    // The order is by character code, so capitals come first: Env_1 and PlayerName precede
    // haveCoins. Env_1 is the key that soloLadder(0) gives, its number one above the index.
    EXPECT_EQ(r.out,
              "Env_1\tstring\t123\n"
              "PlayerName\tstring\tOfficer\\tOne\n"
              "haveCoins\tint\t2500\n"
              "sensitivity\tfloat\t0.5\n");
}

TEST_F(ProgressFlags, ResetProgressNeedsYes) {
    const PrefMap before = savedValues(path);
    app::testing::ExecutableRun dry = runGame("--reset-progress " + saveFile);
    EXPECT_NE(dry.status, 0);
    EXPECT_NE(dry.out.find("would delete all 4 saved values"), std::string::npos) << dry.out;
    EXPECT_NE(dry.out.find("--yes"), std::string::npos) << dry.out;
    // The whole map is compared with the one read beforehand, so a refused reset that dropped or
    // altered even one value would show.
    EXPECT_EQ(savedValues(path), before);

    app::testing::ExecutableRun done = runGame("--reset-progress --yes " + saveFile);
    EXPECT_EQ(done.status, 0);
    EXPECT_NE(done.out.find("Deleted 4 saved values"), std::string::npos) << done.out;
    EXPECT_TRUE(savedValues(path).empty());
    // After the reset the file still opens, and the listing is wholly empty, without a heading or
    // a notice on standard output.
    EXPECT_EQ(runGame("--print-progress " + saveFile).out, "");
}

TEST_F(ProgressFlags, AGameRunOpensTheStoreFileAndMakesItsFolder) {
    // Neither a nor b exists yet, so the run has to make both levels.
    const std::string nested = folder.file("a/b/progress.db");
    EXPECT_EQ(runGame("--headless --frames 2 --quiet --save-file '" + nested + "'").status, 0);
    EXPECT_TRUE(std::filesystem::exists(nested));

    // Without --save-file the path comes from XDG_DATA_HOME, with breachpoint/progress.db added
    // below it.
    EXPECT_EQ(runGame("--headless --frames 1 --quiet", "XDG_DATA_HOME='" + folder.path() + "'").status, 0);
    EXPECT_TRUE(std::filesystem::exists(folder.file("breachpoint/progress.db")));
}

TEST(ProgressOptions, FlagsAreParsedAndMisuseIsRefused) {
    ParseResult ok = parseOptions({"--reset-progress", "--yes", "--save-file", "/tmp/x.db"});
    EXPECT_EQ(ok.error, "");
    EXPECT_TRUE(ok.options.resetProgress);
    EXPECT_TRUE(ok.options.yes);
    EXPECT_EQ(ok.options.saveFile, "/tmp/x.db");
    EXPECT_EQ(progressFilePath(ok.options), "/tmp/x.db");

    // Three kinds of misuse: a confirmation with nothing to confirm, a flag without its value, and
    // two commands that exclude each other.
    for (auto args : std::vector<std::vector<std::string>>{
             {"--yes"}, {"--save-file"}, {"--print-progress", "--reset-progress"}})
        EXPECT_NE(parseOptions(args).error, "") << args[0];
    EXPECT_NE(usage().find("--reset-progress"), std::string::npos);
    EXPECT_NE(usage().find("--save-file PATH"), std::string::npos);
}

}  // namespace
}  // namespace app
