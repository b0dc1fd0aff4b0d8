// Tests of the store file on disk: damaged files are moved aside, a store that cannot be written
// keeps playing from memory, and a killed process loses nothing it committed.
#include "platform/services/detail/PreferenceFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform/services/PreferenceStore.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::TestWorld;

// Puts known bytes or values on disk, opens them through a PreferenceStore, and reads the file
// back with savedValues from a separate World, so the comparison sees what was saved and not what
// the tested store remembers. Work that changes the whole process, such as dropping root rights or
// limiting file size, runs in a forked child through inChild, which sends back an empty text on
// success. Changes stay pending until a frame, a flush or the end of the world commits them, so
// the tests end a world's scope or step a frame before looking at the file.
constexpr int64_t kNow = 1709288102;  // 2024-03-01 10:15:02 UTC
// This is kNow as it appears in the name of a file moved aside, so the two constants must change
// together.
constexpr const char* kNowStamp = "20240301T101502";

// Opens read-only, so that checking a file neither moves it aside nor changes it. The map is
// returned by value because the store ends with the local World.
PrefMap savedValues(const std::string& path) {
    World w;
    w.log().setEcho(false);
    auto& store = w.service<PreferenceStore>();
    store.openFile(path, PreferenceStore::FileAccess::ReadOnly);
    return store.values();
}

// Writes a store file holding `values`, closed cleanly.
void writeStore(const std::string& path, const PrefMap& values) {
    TestWorld t;
    PreferenceStore& s = t.world.service<PreferenceStore>();
    // A failed ASSERT leaves this helper alone, not the test that called it, and it compiles only
    // because the function returns void.
    ASSERT_TRUE(s.openFile(path).persistent);
    for (const auto& [k, v] : values) {
        // get_if gives null for a type the variant doesn't hold, so an entry reaches no more than
        // one setter. Nothing is flushed here; the values are committed when t is destroyed.
        if (auto* i = std::get_if<int>(&v)) s.setInt(k, *i);
        if (auto* f = std::get_if<float>(&v)) s.setFloat(k, *f);
        if (auto* str = std::get_if<std::string>(&v)) s.setString(k, *str);
    }
}

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // A directory iterator promises no order, so the names are sorted before a test compares them.
    std::sort(names.begin(), names.end());
    return names;
}

// Runs `body` in a child process and returns what it reported: empty when all was well.
std::string inChild(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::string r = body();
        (void)!write(fds[1], r.data(), r.size());
        // Ends the child without running the exit handlers and static destructors it inherited
        // from the test program. The locals of body are already destroyed by then, so its stores
        // have closed.
        _exit(0);
    }
    // The parent must drop its own copy of the write end, or the read loop below would never see
    // the end of the pipe.
    close(fds[1]);
    std::string report;
    char buf[512];
    // Reading comes before waitpid: a child with a report larger than the pipe's buffer would
    // block in write, and both sides would wait for one another.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) report.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A crash in the child thus becomes a non-empty report and fails the test that expects an
    // empty one.
    if (!WIFEXITED(status)) return "the child died of signal " + std::to_string(WTERMSIG(status)) + "; " + report;
    return report;
}

class StoreFile : public ::testing::Test {
protected:
    // Must stay above path, whose initializer uses it; members are initialized in the order they
    // are declared. The fixture is built anew for every test, and so is the folder.
    TempFolder folder;
    std::string path = folder.file("progress.db");
};

// ---- damaged files -----------------------------------------------------------------------------

// The bytes of a valid store whose table was renamed: a database, but not of saved progress.
std::string otherDatabase(const std::string& scratch) {
    writeStore(scratch, {{"haveCoins", 5}});
    std::string bytes = TempFolder::read(scratch);
    // Both names have five letters, so no offset inside the database file shifts. The loop ends
    // because "other" doesn't contain "prefs".
    for (size_t at; (at = bytes.find("prefs")) != std::string::npos;) bytes.replace(at, 5, "other");
    return bytes;
}

TEST_F(StoreFile, ADamagedFileIsMovedAsideAndAFreshStoreStarts) {
    std::string big;
    for (int i = 0; i < 300; ++i) big += "value " + std::to_string(i) + std::string(200, 'v');
    PrefMap many;
    // The values are 400 to 699 characters long, about 165,000 in total, which takes the database
    // well past the 20,000 bytes kept by the truncated case.
    for (int i = 0; i < 300; ++i) many["key" + std::to_string(i)] = big.substr(0, 400 + i);
    writeStore(folder.file("many.db"), many);
    std::string database = TempFolder::read(folder.file("many.db"));
    ASSERT_GT(database.size(), 60000u);

    std::string garbage(5000, '\0');
    uint32_t x = 12345;
    // A fixed start value makes the same bytes on every run. The unsigned arithmetic wraps modulo
    // 2^32, and the top eight bits are kept.
    for (char& c : garbage) c = static_cast<char>((x = x * 1664525u + 1013904223u) >> 24);

    struct Case {
        const char* name;
        std::string bytes;
    };
    // The cases fail at different depths: the first two don't begin as a database, the truncated
    // one has a good start but lacks later pages, and the last is sound but has no prefs table.
    const Case cases[] = {
        {"zeroed", std::string(8192, '\0')},
        {"garbage", garbage},
        {"truncated", database.substr(0, 20000)},
        {"wrong layout", otherDatabase(folder.file("other.db"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case keeps the names predictable: the clock is fixed, so a second case
        // in the same folder would collide with the first one's moved file.
        TempFolder here;
        const std::string file = here.file("progress.db");
        TempFolder::write(file, c.bytes);
        {
            TestWorld t;
            t.world.clock().setFixedUnixSeconds(kNow);
            PreferenceStore& s = t.world.service<PreferenceStore>();
            ::testing::internal::CaptureStderr();
            auto opened = s.openFile(file);
            std::string err = ::testing::internal::GetCapturedStderr();

            // The store can save again because a fresh file took the damaged one's place, while
            // problem still tells what was wrong.
            EXPECT_TRUE(opened.persistent) << opened.problem;
            EXPECT_FALSE(opened.problem.empty());
            EXPECT_EQ(opened.movedAsideTo, file + ".corrupt-" + kNowStamp);
            EXPECT_EQ(TempFolder::read(opened.movedAsideTo), c.bytes);  // kept as it was
            EXPECT_EQ(s.size(), 0u);
            EXPECT_TRUE(t.log().contains("moved it to " + opened.movedAsideTo));
            // The message has to reach stderr as well as the world's log.
            EXPECT_NE(err.find("moved it to " + opened.movedAsideTo), std::string::npos) << err;

            s.setInt("haveCoins", 100);
            // The frame commits the change; the block then closes the store before savedValues
            // opens the file.
            t.frame();
        }
        EXPECT_EQ(savedValues(file), (PrefMap{{"haveCoins", 100}}));
    }
}

TEST_F(StoreFile, ASecondDamagedFileInTheSameSecondGetsItsOwnName) {
    TestWorld t;
    t.world.clock().setFixedUnixSeconds(kNow);
    PreferenceStore& s = t.world.service<PreferenceStore>();
    TempFolder::write(path, "first damaged file");
    auto first = s.openFile(path);
    // Lets go of the fresh store made by the first open, so that the next line can overwrite it
    // with damaged bytes.
    s.closeFile();
    TempFolder::write(path, "second damaged file");
    auto second = s.openFile(path);
    EXPECT_EQ(first.movedAsideTo, path + ".corrupt-" + kNowStamp);
    // With the clock fixed both files get the same stamp; without the added "-2" the second would
    // replace the first.
    EXPECT_EQ(second.movedAsideTo, path + ".corrupt-" + kNowStamp + "-2");
    EXPECT_EQ(TempFolder::read(first.movedAsideTo), "first damaged file");
    EXPECT_EQ(TempFolder::read(second.movedAsideTo), "second damaged file");
}

TEST_F(StoreFile, TheLogOfADamagedFileGoesAsideWithIt) {
    // Left in place, the old log would be replayed into the fresh store.
    TempFolder::write(path, "damaged");
    TempFolder::write(path + "-wal", "the damaged file's log");
    TestWorld t;
    t.world.clock().setFixedUnixSeconds(kNow);
    auto opened = t.world.service<PreferenceStore>().openFile(path);
    ASSERT_TRUE(opened.persistent) << opened.problem;
    EXPECT_EQ(TempFolder::read(opened.movedAsideTo + "-wal"), "the damaged file's log");
    // Absence isn't required, since the fresh store is still open and may keep a log of its own
    // under this name.
    EXPECT_NE(TempFolder::read(path + "-wal"), "the damaged file's log");
}

TEST_F(StoreFile, LookingAtADamagedFileLeavesItAlone) {
    TempFolder::write(path, "not a database at all");
    TestWorld t;
    PreferenceStore& s = t.world.service<PreferenceStore>();
    auto opened = s.openFile(path, PreferenceStore::FileAccess::ReadOnly);
    EXPECT_FALSE(opened.persistent);
    EXPECT_FALSE(opened.problem.empty());
    // Nothing was added either: no copy, no log and no lock file beside the original.
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"progress.db"});
    EXPECT_EQ(TempFolder::read(path), "not a database at all");
}

// ---- stores that cannot be written -------------------------------------------------------------

TEST_F(StoreFile, AFolderThatCannotBeMadeKeepsTheStoreInMemoryAndSaysSoOnce) {
    // A plain file where a folder is needed makes creation fail even for root, whom permission
    // bits would not stop.
    TempFolder::write(folder.file("blocker"), "a file where the folder should be");
    TestWorld t;
    PreferenceStore& s = t.world.service<PreferenceStore>();
    ::testing::internal::CaptureStderr();
    auto opened = s.openFile(folder.file("blocker/breachpoint/progress.db"));
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(opened.persistent);
    EXPECT_NE(err.find("will not be saved"), std::string::npos) << err;

    for (int i = 0; i < 10; ++i) {
        s.setInt("haveCoins", i);
        t.frame();
    }
    s.flush();
    EXPECT_EQ(s.getInt("haveCoins"), 9);
    // The count covers the open, ten frames with changes and the flush.
    EXPECT_EQ(t.log().count(Log::Level::Warning), 1);
}

TEST_F(StoreFile, AReadOnlyFolderLoadsTheSavedValuesAndPlaysFromMemory) {
    writeStore(path, {{"haveCoins", 750}, {"PlayerName", std::string("Officer")}});
    const std::string before = TempFolder::read(path);
    // The child may run as another user, so group and others first get the right to list and enter
    // the folder. The write bits are taken away below, after the file's own permissions are set.
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    fs::permissions(folder.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);

    std::string report = inChild([&]() -> std::string {
        // Root may write anywhere; the player may not.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return "skip";
        TestWorld t;
        PreferenceStore& s = t.world.service<PreferenceStore>();
        auto opened = s.openFile(path);
        if (opened.persistent) return "the store claims it can save in a read-only folder";
        if (s.getInt("haveCoins") != 750 || s.getString("PlayerName") != "Officer")
            return "the saved values were not loaded";
        s.setInt("haveCoins", 800);
        t.frames(3);
        if (s.getInt("haveCoins") != 800) return "the value written was not kept in memory";
        if (t.log().count(Log::Level::Warning) != 1) return "the store did not say so exactly once";
        return "";
    });
    if (report == "skip") GTEST_SKIP() << "cannot drop root rights here";
    EXPECT_EQ(report, "");
    // Compares the bytes, so even a change that leaves the values alone would be noticed.
    EXPECT_EQ(TempFolder::read(path), before);
}

TEST_F(StoreFile, AFailedCommitKeepsPlayingFromMemoryAndLeavesTheLastCommitIntact) {
    writeStore(path, {{"haveCoins", 750}});
    std::string report = inChild([&]() -> std::string {
        TestWorld t;
        PreferenceStore& s = t.world.service<PreferenceStore>();
        if (!s.openFile(path).persistent) return "the store could not be opened";
        // From here on the disk is full: no file may grow.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // A limit of 0 stops regular files from growing. Pipes are not subject to it, so the
        // report still reaches the parent.
        limit.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &limit);
        s.setInt("haveCoins", 900);
        s.setString("PlayerName", std::string(100000, 'n'));
        t.frame();
        if (s.persistent()) return "the store still claims it saves";
        if (s.getInt("haveCoins") != 900) return "the value written was not kept in memory";
        s.setInt("haveCoins", 950);
        t.frames(3);
        if (s.getInt("haveCoins") != 950) return "the store stopped taking writes";
        // The second change and three more frames add no further warning.
        if (t.log().count(Log::Level::Warning) != 1) return "the store did not say so exactly once";
        return "";
    });
    EXPECT_EQ(report, "");
    // Neither 900 nor 950 reached the file, and the failed commit left no part of itself behind.
    EXPECT_EQ(savedValues(path), (PrefMap{{"haveCoins", 750}}));
}

// ---- a killed process --------------------------------------------------------------------------

// Every frame writes the frame's number into a group of keys, which must always land together.
class FrameWriter : public Behaviour {
    void onUpdate() override {
        PreferenceStore& s = prefs();
        // Counts on from the stored value and not from a member, so a new process continues where
        // the last commit ended. The kill test needs this when it expects the number to grow from
        // round to round.
        int frame = s.getInt("frame") + 1;
        s.setInt("frame", frame);
        s.setFloat("half", frame * 0.5f);
        s.setString("text", "frame " + std::to_string(frame));
        for (int i = 0; i < 20; ++i) s.setInt("k" + std::to_string(i), frame);
    }
};

std::string checkGroup(const PreferenceStore& s) {
    // An empty store passes as well: the number is then 0, for which the text is expected to be
    // empty. Comparing the halves exactly works because halves of integers this small are exact in
    // a float.
    int frame = s.getInt("frame");
    if (s.getFloat("half") != frame * 0.5f || s.getString("text") != (frame ? "frame " + std::to_string(frame) : ""))
        return "frame " + std::to_string(frame) + " landed in part";
    for (int i = 0; i < 20; ++i)
        if (s.getInt("k" + std::to_string(i)) != frame) return "frame " + std::to_string(frame) + " landed in part";
    return "";
}

TEST_F(StoreFile, AProcessKilledRightAfterACommitLosesNothingOfThatFrame) {
    constexpr int kRounds = 50;
    int previous = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            World w;
            w.log().setEcho(false);
            PreferenceStore& s = w.service<PreferenceStore>();
            // The value -1 marks a failure. If the open fails, the loop is skipped, the child
            // exits, and the parent's read gets no bytes and fails the test.
            int committed = s.openFile(path).persistent ? 0 : -1;
            w.createObject("writer").addComponent<FrameWriter>();
            for (int i = 0; i < 100000 && committed >= 0; ++i) {
                w.step(1.0 / 60.0);
                // The frame's commit is done when the step returns.
                committed = s.persistent() && s.pendingChanges() == 0 ? s.getInt("frame") : -1;
                if (write(fds[1], &committed, sizeof committed) != sizeof committed) break;
            }
            _exit(0);
        }
        close(fds[1]);
        // Gives 1 to 7 reports: round 0 reads one, round 6 seven and round 7 one again, which
        // moves the kill to different points in the writer's run.
        const int reports = 1 + round % 7;
        int committed = 0;
        for (int i = 0; i < reports; ++i) ASSERT_EQ(read(fds[0], &committed, sizeof committed), sizeof committed);
        // The writer doesn't wait for the parent, so the kill can also land in the middle of a
        // later commit.
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        close(fds[0]);
        ASSERT_GT(committed, previous) << "the writer did not commit";

        // This world ends with the round, so the next fork doesn't inherit an open database
        // connection, which SQLite forbids using across a fork.
        TestWorld t;
        PreferenceStore& s = t.world.service<PreferenceStore>();
        auto opened = s.openFile(path);
        ASSERT_TRUE(opened.persistent) << opened.problem;
        ASSERT_TRUE(opened.movedAsideTo.empty());
        // At least, not exactly: the writer may have committed more frames between the last report
        // read and the kill.
        EXPECT_GE(s.getInt("frame"), committed);
        EXPECT_EQ(checkGroup(s), "");
        previous = s.getInt("frame");
    }
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Runs SQL on a file with its own connection (as another program would).
std::string sql(const std::string& path, const char* statements) {
    sqlite3* db = nullptr;
    std::string error;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) error = "cannot open";
    char* message = nullptr;
    if (error.empty() && sqlite3_exec(db, statements, nullptr, nullptr, &message) != SQLITE_OK)
        error = message ? message : "failed";
    // SQLite allocates the message and the caller must free it; freeing null does nothing. The
    // handle is closed even after a failed open, which can still return one.
    sqlite3_free(message);
    sqlite3_close(db);
    return error;
}

// ---- layouts that look right ---------------------------------------------------------------------

TEST_F(StoreFile, ATableOfTheRightNamesButAnyOtherLayoutIsMovedAsideAndSavingWorks) {
    // Neighbouring literals join, so these are four layouts: an integer key, a value column with a
    // type, and the right table with either a trigger that aborts inserts or an extra view.
    const char* layouts[] = {
        "CREATE TABLE prefs(key INTEGER PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value INTEGER) WITHOUT ROWID",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
        "CREATE TRIGGER no BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
        "CREATE VIEW shown AS SELECT key FROM prefs",
    };
    for (const char* layout : layouts) {
        SCOPED_TRACE(layout);
        TempFolder here;
        const std::string file = here.file("progress.db");
        ASSERT_EQ(sql(file, layout), "");
        {
            TestWorld t;
            PreferenceStore& s = t.world.service<PreferenceStore>();
            auto opened = s.openFile(file);
            EXPECT_FALSE(opened.movedAsideTo.empty()) << "the file was taken as it is";
            EXPECT_TRUE(opened.persistent) << opened.problem;
            // A column declared INTEGER would turn this text into the number 123, so the leading
            // zero shows whether the second layout was really replaced.
            s.setString("Env_1", "0123");
            s.setInt("haveCoins", 9200);
            s.flush();
            EXPECT_TRUE(s.persistent()) << "saving failed";
        }
        EXPECT_EQ(savedValues(file), (PrefMap{{"Env_1", std::string("0123")}, {"haveCoins", 9200}}));
    }
}

// ---- a read-only folder holding a log without its index -----------------------------------------

TEST_F(StoreFile, AReadOnlyFolderWithALeftoverLogShowsTheLogsCommits) {
    writeStore(path, {{"haveCoins", 100}});
    // A process killed after its last commit leaves that commit in the log alone.
    EXPECT_EQ(inChild([&]() -> std::string {
                  World w;
                  w.log().setEcho(false);
                  PreferenceStore& s = w.service<PreferenceStore>();
                  if (!s.openFile(path).persistent) return "not opened";
                  s.setInt("haveCoins", 9200);
                  s.flush();
                  // Leaves from inside the body, so no destructor closes the database and folds
                  // the log into the file. Nothing was written to the pipe, so inChild still
                  // returns an empty report.
                  _exit(0);
              }),
              "");
    ASSERT_TRUE(fs::exists(path + "-wal"));
    // The -shm file is the index of the log. Without it a reader would have to build one, which a
    // read-only folder prevents.
    fs::remove(path + "-shm");
    fs::remove(path + ".lock");
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    for (const std::string& f : {path, path + "-wal"}) fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::remove);
    const std::string report = inChild([&]() -> std::string {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return "skip";
        const int coins = std::get<int>(savedValues(path).at("haveCoins"));
        // Reading the file alone would show 100; the 9200 exists in the log.
        return coins == 9200 ? "" : "shown " + std::to_string(coins) + " coins, the file without its log";
    });
    if (report == "skip") GTEST_SKIP() << "cannot drop root rights here";
    EXPECT_EQ(report, "");
}

// ---- another program holding the save ------------------------------------------------------------

// In a child process: holds the save's write lock from when it says "held" until told to let go,
// and then `delayMs` longer.
struct LockHolder {
    pid_t pid = -1;
    int toChild = -1;

    // Returns after the child has answered, so with a positive pid the lock is already held. The
    // child opens its own connection after the fork, since SQLite connections must not cross one.
    explicit LockHolder(const std::string& path, int delayMs = 0) {
        int up[2], down[2];
        if (pipe(up) != 0 || pipe(down) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(up[0]);
            close(down[1]);
            sqlite3* db = nullptr;
            sqlite3_open(path.c_str(), &db);
            // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
            // first write.
            const bool held = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
            (void)!write(up[1], held ? "1" : "0", 1);
            // The read below blocks until release sends its byte or the pipe's other end closes;
            // the delay starts after that.
            char c;
            (void)!read(down[0], &c, 1);
            usleep(static_cast<useconds_t>(delayMs) * 1000);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            _exit(0);
        }
        close(up[1]);
        close(down[0]);
        toChild = down[1];
        char c = '0';
        if (read(up[0], &c, 1) != 1 || c != '1') pid = -1;
        close(up[0]);
    }
    // Tells it to let go, without waiting here.
    void release() {
        // On a second call, as from the destructor after an explicit release, toChild is -1 and no
        // byte is sent.
        if (toChild >= 0) (void)!write(toChild, "x", 1);
        close(toChild);
        toChild = -1;
    }
    ~LockHolder() {
        // Must come before waitpid, or the child would go on waiting for its byte and this process
        // for the child.
        release();
        if (pid > 0) waitpid(pid, nullptr, 0);
    }
};

TEST_F(StoreFile, ASaveHeldByAnotherProgramKeepsTheChangesSaysSoAndWritesThemWhenItFrees) {
    writeStore(path, {{"haveCoins", 100}});
    TestWorld t;
    PreferenceStore& s = t.world.service<PreferenceStore>();
    ASSERT_TRUE(s.openFile(path).persistent);
    {
        LockHolder other(path);
        ASSERT_GT(other.pid, 0) << "the other program could not take the lock";
        for (int i = 1; i <= 30; ++i) {
            s.setInt("haveCoins", 100 + i);
            t.frame();
        }
        // A busy file is not a failed one: the store stays persistent and tries again in later
        // frames.
        EXPECT_TRUE(s.persistent());
        // Changes are counted by key, so thirty writes to haveCoins leave one pending.
        EXPECT_EQ(s.pendingChanges(), 1u);
        EXPECT_EQ(t.log().count(Log::Level::Warning), 1) << "said once";
        EXPECT_TRUE(t.log().contains("progress is not being saved")) << t.log().lines().back().text;
        EXPECT_EQ(savedValues(path), (PrefMap{{"haveCoins", 100}}));
    }
    // The holder's destructor has waited for its process to end, so the lock is free and one frame
    // writes the latest value, 100 + 30 = 130.
    t.frame();
    EXPECT_EQ(s.pendingChanges(), 0u);
    EXPECT_EQ(savedValues(path), (PrefMap{{"haveCoins", 130}}));
}

TEST_F(StoreFile, TheLastCommitWaitsABoundedWhileForTheSaveToFree) {
    writeStore(path, {{"haveCoins", 100}});
    std::string report = inChild([&]() -> std::string {
        LockHolder other(path, 500);  // outlives the world: it lets go during the last commit's wait
        if (other.pid <= 0) return "no lock";
        // Declared after the lock holder, so it is destroyed first, and its last commit meets a
        // lock that is still held.
        World w;
        w.log().setEcho(false);
        PreferenceStore& s = w.service<PreferenceStore>();
        if (!s.openFile(path).persistent) return "not opened";
        s.setInt("haveCoins", 9200);
        w.step(1.0 / 60.0);
        if (s.pendingChanges() != 1) return "the change was not kept";
        // Sends the byte and returns at once. The other process keeps the lock for 500 ms more, so
        // the last commit has to wait for it instead of giving up on the first try.
        other.release();
        return "";
    });
    EXPECT_EQ(report, "");
    EXPECT_EQ(savedValues(path), (PrefMap{{"haveCoins", 9200}}));
}

}  // namespace
}  // namespace platform
