// The executable on unusual save paths and on a save another copy of the game is using: anything
// but a regular file is refused with a clear word and nothing is written beside it, and a second
// copy refuses to start while reading the progress still works.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/testing/TempFolder.h"
#include "testing/RunExecutable.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::TempFolder;

// One run of the game, cut short should it hang (a pipe at the save path once did).
app::testing::ExecutableRun runGame(const std::string& args) { return app::testing::runExecutable(args, "timeout 20"); }

// The match is exact in case and spacing, so callers pass short, stable pieces of a message.
bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

TEST(SavePathTest, AnythingButARegularFileIsRefusedAndNothingIsWrittenBesideIt) {
    TempFolder folder;
    const std::string fifo = folder.file("pipe.db");
    // Opening a pipe can block until something opens its other end, which is why these runs need
    // the time limit in runGame.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The folder "elsewhere" is never made here, so if it exists later, a run followed the link
    // and created it.
    const std::string dangling = folder.file("link.db");
    fs::create_symlink(folder.file("elsewhere/target.db"), dangling);
    fs::create_directory(folder.file("adir"));
    struct Case { std::string path; const char* says; };
    const Case cases[] = {{fifo, "it is a pipe"},
                          {dangling, "it is a link to nothing"},
                          {folder.file("adir"), "it is a folder"},
                          {"/dev/full", "it is a device"}};
    for (const Case& c : cases) {
        // Playing, printing and resetting are each tried on every path, twelve runs in all,
        // because each command has to refuse the path for itself.
        for (const char* run : {"--headless --frames 1", "--print-progress", "--reset-progress --yes"}) {
            SCOPED_TRACE(c.path + " " + run);
            const app::testing::ExecutableRun r = runGame(std::string(run) + " --save-file '" + c.path + "'");
            EXPECT_NE(r.status, 0) << r.out;
            EXPECT_NE(r.status, -1) << "it hung: " << r.out;
            EXPECT_TRUE(has(r.out, "cannot hold saved progress")) << r.out;
            EXPECT_TRUE(has(r.out, c.says)) << r.out;
        }
    }
    EXPECT_FALSE(fs::exists(folder.file("elsewhere"))) << "the link's target was made";
    // Names a run might create next to /dev/full: -wal and -journal are the endings SQLite gives
    // its side files, and the others stand for a log and a lock.
    for (const char* beside : {"/dev/full-wal", "/dev/full-journal", "/dev/analytics.jsonl", "/dev/full.lock"})
        EXPECT_FALSE(fs::exists(beside)) << beside;
}

TEST(SavePathTest, ADoubleSlashedPathWorksForEveryCommand) {
    TempFolder folder;
    // The extra slash in front of an absolute path gives it two, which POSIX file calls on Linux
    // treat as one.
    const std::string path = "/" + folder.file("progress.db");
    // This run creates the save that the next two commands work on, so its failure ends the test
    // at once.
    auto play = runGame("--headless --mode 0 --frames 5 --save-file '" + path + "'");
    ASSERT_EQ(play.status, 0) << play.out;
    auto print = runGame("--print-progress --save-file '" + path + "'");
    EXPECT_EQ(print.status, 0) << print.out;
    // Only the key and type are matched, because the number of coins is not this test's concern.
    EXPECT_TRUE(has(print.out, "haveCoins\tint\t")) << print.out;
    auto reset = runGame("--reset-progress --yes --save-file '" + path + "'");
    EXPECT_EQ(reset.status, 0) << reset.out;
    EXPECT_TRUE(has(reset.out, "Deleted ")) << reset.out;
}

TEST(SavePathTest, ASecondCopyOfTheGameOnOneSaveRefusesToStartButMayRead) {
    TempFolder folder;
    const std::string save = folder.file("progress.db");
    const std::string answers = folder.file("answers.txt");
    // The first copy waits for commands on its input, holding the save.
    const std::string first = "'" BREACHPOINT_EXE "' --headless --drive --quiet --cache-dir '" +
                              folder.file("cache") + "' --save-file '" + save + "' >'" + answers + "' 2>&1";
    // A popen stream in "w" mode only carries input to the child, so the shell sends the answers
    // to a file that the test can read.
    FILE* driver = popen(first.c_str(), "w");
    ASSERT_NE(driver, nullptr);
    std::fputs("{\"cmd\":\"start\",\"mode\":0}\n{\"cmd\":\"advance\",\"frames\":1}\n", driver);
    // Without the flush the two commands could stay in this process's buffer, and the first copy
    // would go on waiting for them.
    std::fflush(driver);
    // Start-up takes an unknown time, so the answers are polled: up to 400 waits of 50 ms, about
    // 20 seconds. An answer to "advance" shows that the game is up and holding its save.
    for (int i = 0; i < 400 && !has(TempFolder::read(answers), "advance"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(has(TempFolder::read(answers), "advance")) << "the first copy did not start";

    // A reset is refused as well as play, because it would delete values under the running copy.
    for (const char* run : {"--headless --frames 1", "--headless --autoplay", "--reset-progress --yes"}) {
        const app::testing::ExecutableRun second = runGame(std::string(run) + " --save-file '" + save + "'");
        EXPECT_NE(second.status, 0) << run << ": " << second.out;
        EXPECT_TRUE(has(second.out, "another copy of the game is using the save")) << run << ": " << second.out;
        EXPECT_TRUE(has(second.out, save.c_str())) << second.out;
    }
    // The first copy is still running here, so this shows that printing does not need the save to
    // itself.
    const app::testing::ExecutableRun reader = runGame("--print-progress --save-file '" + save + "'");
    EXPECT_EQ(reader.status, 0) << reader.out;
    EXPECT_TRUE(has(reader.out, "haveCoins\tint\t")) << reader.out;

    // pclose ends the first copy's input and waits for it to exit. The last run must come after
    // this, or it would still find the save in use.
    pclose(driver);
    const app::testing::ExecutableRun after = runGame("--headless --frames 1 --save-file '" + save + "'");
    EXPECT_EQ(after.status, 0) << "the save stayed locked after the first copy ended: " << after.out;
}

}  // namespace
