// Tests of the preference store: its values and types in memory, and the file store's commits at
// frame end, across restarts and at shutdown.
#include "platform/services/PreferenceStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/testing/TempFolder.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TempFolder;
using testing::TestWorld;

// What a file holds now, read the way another program would, without changing it.
PrefMap savedValues(const std::string& path) {
    // This world is separate from the calling test's, so the values come from the file and not
    // from that test's memory. The map is returned by value, so it is complete before `w` goes
    // away at the end of the function.
    World w;
    w.log().setEcho(false);
    auto& store = w.service<PreferenceStore>();
    // Read-only access lets a test look at the file while its own store still has it open, with
    // changes still waiting, and leaves the content as it was for later checks.
    store.openFile(path, PreferenceStore::FileAccess::ReadOnly);
    return store.values();
}

// ---- the in-memory store -----------------------------------------------------------------------

TEST(MemoryPreferenceStore, MissingKeysReadAsTheDefaultOfTheAskedType) {
    TestWorld t;
    PreferenceStore& s = t.world.service<PreferenceStore>();
    // The getters without a fallback give zero or the empty string. These reads must not create
    // the key either, which is why `hasKey` and `typeOf` are asked afterwards.
    EXPECT_EQ(s.getInt("haveCoins"), 0);
    EXPECT_EQ(s.getFloat("sensitivity"), 0.0f);
    EXPECT_EQ(s.getString("PlayerName"), "");
    EXPECT_FALSE(s.hasKey("haveCoins"));
    EXPECT_EQ(s.typeOf("haveCoins"), std::nullopt);
    EXPECT_EQ(s.getInt("haveCoins", 17), 17);
    EXPECT_EQ(s.getFloat("sensitivity", 0.5f), 0.5f);
    EXPECT_EQ(s.getString("PlayerName", "Guest"), "Guest");
}

TEST(MemoryPreferenceStore, ValuesKeepTheTypeTheyWereWrittenWith) {
    TestWorld t;
    PreferenceStore& s = t.world.service<PreferenceStore>();
    s.setString("number", "123");
    s.setInt("count", 7);
    s.setFloat("ratio", 0.25f);

    // One row per stored type, with what each of the three getters must answer for that key. Only
    // the getter of the stored type gives the value.
    struct Case {
        const char* key;
        PrefType type;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // The text "123" read as an int gives 0, not 123, and the int 7 read as a float gives 0.0, not
    // 7.0. A conversion in any getter would fail its row.
    for (const Case& c : {Case{"number", PrefType::String, 0, 0.0f, "123"}, Case{"count", PrefType::Int, 7, 0.0f, ""},
                          Case{"ratio", PrefType::Float, 0, 0.25f, ""}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(s.typeOf(c.key), c.type);
        EXPECT_EQ(s.getInt(c.key), c.asInt);
        EXPECT_EQ(s.getFloat(c.key), c.asFloat);
        EXPECT_EQ(s.getString(c.key), c.asString);
        EXPECT_TRUE(s.hasKey(c.key));
    }
    // Another type read with a fallback gives the fallback, not a conversion.
    EXPECT_EQ(s.getInt("number", -1), -1);

    // A new write replaces the type as well as the value.
    s.setInt("number", 5);
    // The key now holds an int, so the old text "123" must be gone: reading it as a string gives
    // the empty default.
    EXPECT_EQ(s.typeOf("number"), PrefType::Int);
    EXPECT_EQ(s.getInt("number"), 5);
    EXPECT_EQ(s.getString("number"), "");
}

TEST(MemoryPreferenceStore, KeysAreCaseSensitive) {
    TestWorld t;
    PreferenceStore& s = t.world.service<PreferenceStore>();
    s.setInt("Carbin", 1);
    s.setInt("carbin", 2);
    EXPECT_EQ(s.getInt("Carbin"), 1);
    EXPECT_EQ(s.getInt("carbin"), 2);
    EXPECT_FALSE(s.hasKey("CARBIN"));
    // The size shows that the two spellings are two entries, and that asking for a third spelling
    // added none.
    EXPECT_EQ(s.size(), 2u);
}

TEST(MemoryPreferenceStore, DeleteKeyAndDeleteAll) {
    TestWorld t;
    PreferenceStore& s = t.world.service<PreferenceStore>();
    s.setInt("a", 1);
    s.setString("b", "x");
    s.deleteKey("a");
    // Deleting a key that is not there is allowed and leaves the other entries alone, as the read
    // of "b" below shows.
    s.deleteKey("never written");
    EXPECT_FALSE(s.hasKey("a"));
    EXPECT_EQ(s.getInt("a"), 0);
    EXPECT_EQ(s.getString("b"), "x");
    s.deleteAll();
    EXPECT_EQ(s.size(), 0u);
    EXPECT_EQ(s.getString("b"), "");
    s.setInt("a", 3);  // the store goes on after a delete-all
    EXPECT_EQ(s.getInt("a"), 3);
}

TEST(MemoryPreferenceStore, IsTheCurrentWorldsStoreAndNeverCommits) {
    TestWorld t;
    PreferenceStore& s = prefs();
    // Comparing addresses proves that `prefs()` hands out the running world's own store and not a
    // copy or a second one.
    EXPECT_EQ(&s, &t.world.service<PreferenceStore>());
    s.setInt("haveCoins", 500);
    // Frame ends and `flush()` are the moments when a file store commits. With no file open both
    // must do nothing, and the write must not count as pending, while the value itself stays
    // readable.
    t.frames(3);
    s.flush();
    EXPECT_FALSE(s.persistent());
    EXPECT_EQ(s.commitCount(), 0u);
    EXPECT_EQ(s.pendingChanges(), 0u);
    EXPECT_EQ(s.getInt("haveCoins"), 500);
}

// ---- the file store ----------------------------------------------------------------------------

class FilePreferenceStore : public ::testing::Test {
protected:
    // `folder` has to be declared before `path`, because members are initialised in order of
    // declaration and `path` is built from it. Google Test makes a new fixture object for each
    // test, so the tests do not share a file.
    TempFolder folder;
    std::string path = folder.file("progress.db");
};

TEST_F(FilePreferenceStore, ValuesAndTypesSurviveARestart) {
    const std::string longText(20000, 'x');
    // The explicit length 3 keeps the zero byte and the "b" after it. Built from the bare literal,
    // the string would end at the zero byte and hold only "a".
    const std::string withNul("a\0b", 3);
    // Quotes, a semicolon and SQL words in a key must be stored as plain characters and come back
    // as the same key.
    const std::string trickyKey = "'); DROP TABLE prefs; --";
    {
        TestWorld t;
        PreferenceStore& s = t.world.service<PreferenceStore>();
        auto opened = s.openFile(path);
        // Without a persistent store the checks after the restart would say nothing, so the test
        // stops here and prints the reason the store gave.
        ASSERT_TRUE(opened.persistent) << opened.problem;
        EXPECT_FALSE(opened.existed);
        s.setInt("haveCoins", 2500);
        s.setInt("min", INT_MIN);
        s.setInt("max", INT_MAX);
        // 0.1 has no exact binary form, so a detour through shortened decimal text could change
        // its last bits. The check after the restart therefore compares bit patterns.
        s.setFloat("sensitivity", 0.1f);
        // -0.0f equals 0.0f in a comparison, so only the sign bit can show whether the sign was
        // kept.
        s.setFloat("negativeZero", -0.0f);
        // The smallest positive float is easily lost to rounding towards zero, and infinity and
        // NaN have no ordinary decimal form. They stand for the values a careless number format
        // would drop.
        s.setFloat("tiny", std::numeric_limits<float>::denorm_min());
        s.setFloat("infinite", std::numeric_limits<float>::infinity());
        s.setFloat("notANumber", std::numeric_limits<float>::quiet_NaN());
        // Strings that look like numbers must come back as strings. A file format that guesses the
        // type from the content would turn "123" into an int.
        s.setString("number", "123");
        s.setString("half", "0.5");
        s.setString("empty", "");
        s.setString("PlayerName", "Ünïcødé 警察");
        s.setString("long", longText);
        s.setString("nul", withNul);
        s.setString(trickyKey, "kept as data");
        // The empty string is a valid key with a value of its own.
        s.setInt("", 9);
        // Two keys that differ only in case must stay two entries in the file as well as in
        // memory.
        s.setInt("Env_1", 1);
        s.setInt("env_1", 2);
        // The end of this frame commits the writes. The closing brace then destroys the first
        // world, so the second one below has to get its values from the file.
        t.frame();
    }
    TestWorld t;
    PreferenceStore& s = t.world.service<PreferenceStore>();
    auto opened = s.openFile(path);
    ASSERT_TRUE(opened.persistent) << opened.problem;
    EXPECT_TRUE(opened.existed);
    // The block above writes 18 different keys. A smaller number would mean that keys were merged
    // or lost, for example the empty key or one of the two spellings of "Env_1".
    EXPECT_EQ(s.size(), 18u);
    EXPECT_EQ(s.getInt("haveCoins"), 2500);
    EXPECT_EQ(s.getInt("min"), INT_MIN);
    EXPECT_EQ(s.getInt("max"), INT_MAX);
    EXPECT_EQ(std::bit_cast<uint32_t>(s.getFloat("sensitivity")), std::bit_cast<uint32_t>(0.1f));
    EXPECT_TRUE(std::signbit(s.getFloat("negativeZero")));
    EXPECT_EQ(s.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(s.getFloat("infinite"), std::numeric_limits<float>::infinity());
    // NaN is unequal even to itself, so `EXPECT_EQ` could not pass here.
    EXPECT_TRUE(std::isnan(s.getFloat("notANumber")));
    EXPECT_EQ(s.typeOf("number"), PrefType::String);
    EXPECT_EQ(s.getString("number"), "123");
    EXPECT_EQ(s.getInt("number"), 0);
    EXPECT_EQ(s.typeOf("half"), PrefType::String);
    // A missing key would also read as the empty string, so only the type shows that the empty
    // value was really stored.
    EXPECT_EQ(s.typeOf("empty"), PrefType::String);
    EXPECT_EQ(s.getString("PlayerName"), "Ünïcødé 警察");
    EXPECT_EQ(s.getString("long"), longText);
    // Comparing two `std::string` objects covers their lengths, so a value cut at the zero byte
    // would fail.
    EXPECT_EQ(s.getString("nul"), withNul);
    EXPECT_EQ(s.getString(trickyKey), "kept as data");
    EXPECT_EQ(s.getInt(""), 9);
    EXPECT_EQ(s.getInt("Env_1"), 1);
    EXPECT_EQ(s.getInt("env_1"), 2);
    EXPECT_EQ(s.typeOf("haveCoins"), PrefType::Int);
    EXPECT_EQ(s.typeOf("sensitivity"), PrefType::Float);
}

TEST_F(FilePreferenceStore, DeletionsAndRetypingSurviveARestart) {
    {
        TestWorld t;
        PreferenceStore& s = t.world.service<PreferenceStore>();
        s.openFile(path);
        s.setInt("a", 1);
        s.setInt("b", 2);
        s.setInt("c", 3);
        // This commit puts the three ints into the file first, so the deletion and the retyping
        // below have to change entries that are already saved.
        t.frame();
        s.deleteKey("a");
        s.setString("b", "two");
        t.frame();
    }
    // Comparing the whole map also catches leftovers: an "a" that came back, or "b" still holding
    // the int 2.
    EXPECT_EQ(savedValues(path), (PrefMap{{"b", std::string("two")}, {"c", 3}}));
    {
        TestWorld t;
        PreferenceStore& s = t.world.service<PreferenceStore>();
        s.openFile(path);
        // Deleting everything and writing again in one frame keeps only the new value.
        s.deleteAll();
        s.setInt("fresh", 1);
        // "b" and "c" come from the file and have to go, while "fresh", written after the
        // delete-all, has to stay. The commit must therefore respect the order of the two calls
        // within the frame.
        t.frame();
    }
    EXPECT_EQ(savedValues(path), (PrefMap{{"fresh", 1}}));
}

// Writes like game code does, from a behaviour's frame hook.
class BurstWriter : public Behaviour {
public:
    int keys = 50;
    int rewrites = 1000;
    // Stays true only while every read straight after a write gives the new value. One miss makes
    // it false for good.
    bool seenAtOnce = true;

private:
    void onUpdate() override {
        PreferenceStore& s = prefs();
        // The frame number serves as the value, so the test can work out afterwards what the file
        // should hold, and each frame's writes differ from those of the frame before.
        int frame = static_cast<int>(time().frameCount());
        for (int i = 0; i < keys; ++i) {
            s.setInt("key" + std::to_string(i), frame);
            seenAtOnce = seenAtOnce && s.getInt("key" + std::to_string(i)) == frame;
        }
        // Each pass writes another value, so none of them can be skipped as unchanged. The factor
        // 10000 is larger than the 1000 passes, which keeps the ranges of different frames apart:
        // frame 2 writes 20000 to 20999.
        for (int i = 0; i < rewrites; ++i) s.setInt("haveCoins", frame * 10000 + i);
    }
};

TEST_F(FilePreferenceStore, TheWritesOfAFrameAreCommittedTogetherAtItsEnd) {
    TestWorld t;
    PreferenceStore& s = t.world.service<PreferenceStore>();
    ASSERT_TRUE(s.openFile(path).persistent);

    // A write between frames is visible at once but reaches the file at the end of the next frame.
    s.setInt("early", 1);
    EXPECT_EQ(s.getInt("early"), 1);
    EXPECT_EQ(s.pendingChanges(), 1u);
    // A second store reads the file here and finds nothing, although `s` already answers with the
    // new value. This separates what is visible from what is committed.
    EXPECT_TRUE(savedValues(path).empty());
    t.frame();
    EXPECT_EQ(s.commitCount(), 1u);
    EXPECT_EQ(savedValues(path).count("early"), 1u);

    // Fifty keys and a thousand rewrites of one key in one frame: one commit, holding all of them.
    auto& writer = t.object("writer").addComponent<BurstWriter>();
    t.frame();
    EXPECT_TRUE(writer.seenAtOnce);
    // The earlier frame made commit 1. The fifty keys and the thousand rewrites together may add
    // only one more.
    EXPECT_EQ(s.commitCount(), 2u);
    EXPECT_EQ(s.pendingChanges(), 0u);
    PrefMap saved = savedValues(path);
    // Read after `t.frame()` has returned, this is still the number the writer saw in its update,
    // so it can be compared with the saved values.
    const int frame = static_cast<int>(t.time().frameCount());
    for (int i = 0; i < writer.keys; ++i) EXPECT_EQ(saved["key" + std::to_string(i)], PrefValue(frame));
    // Only the last rewrite counts. Its `i` is 999, so in frame 2 the expected value would be
    // 20999.
    EXPECT_EQ(saved["haveCoins"], PrefValue(frame * 10000 + writer.rewrites - 1));

    // Frames without changes commit nothing; writing a key's own value again is no change.
    writer.setEnabled(false);
    t.frames(5);
    // "early" already holds 1, so the frame below must leave the commit count at 2.
    s.setInt("early", 1);
    t.frame();
    EXPECT_EQ(s.commitCount(), 2u);
}

TEST_F(FilePreferenceStore, FlushCommitsAtOnce) {
    TestWorld t;
    PreferenceStore& s = t.world.service<PreferenceStore>();
    s.openFile(path);
    s.setFloat("sensitivity", 0.75f);
    // No frame runs in this test, so the commit can come only from this call. The second `flush()`
    // finds nothing pending and must not count as a commit.
    s.flush();
    EXPECT_EQ(s.commitCount(), 1u);
    EXPECT_EQ(savedValues(path), (PrefMap{{"sensitivity", 0.75f}}));
    s.flush();
    EXPECT_EQ(s.commitCount(), 1u);
}

// Saves in its destroy hook, which runs while the world shuts down.
class SaveOnDestroy : public Behaviour {
    // `prefs()` has to work here still, and the store's last commit has to come after the objects'
    // destroy hooks. If the store closed first, this value would be lost.
    void onDestroy() override { prefs().setInt("savedOnQuit", 1); }
};

TEST_F(FilePreferenceStore, EverythingIsCommittedOnQuit) {
    {
        TestWorld t;
        PreferenceStore& s = t.world.service<PreferenceStore>();
        s.openFile(path);
        t.object("saver").addComponent<SaveOnDestroy>();
        t.frame();
        // No frame follows this write, so only the shutdown at the closing brace can bring it to
        // the file.
        s.setString("PlayerName", "Officer");  // after the last frame
    }
    EXPECT_EQ(savedValues(path), (PrefMap{{"PlayerName", std::string("Officer")}, {"savedOnQuit", 1}}));
}

TEST_F(FilePreferenceStore, OpeningDropsValuesWrittenBeforeAndSaysHowToFixIt) {
    {
        TestWorld t;
        t.world.service<PreferenceStore>().openFile(path);
        // The value reaches the file through the commit at shutdown, as no frame is run here.
        prefs().setInt("haveCoins", 900);
    }
    TestWorld t;
    PreferenceStore& s = t.world.service<PreferenceStore>();
    s.setInt("haveCoins", 0);  // e.g. a first-run default written too early
    s.openFile(path);
    // The file's 900 wins over the 0 held in memory. If the early write survived the opening, it
    // would replace the player's saved coins at the next commit.
    EXPECT_EQ(s.getInt("haveCoins"), 900);
    EXPECT_TRUE(t.log().contains("before the game writes"));
}

TEST(PreferenceStoreDefaultFile, LivesInTheUsersDataFolder) {
    // Remembers an environment variable and puts it back when it goes out of scope, so the changes
    // below do not leak into other tests of the same process. An empty `saved` means the variable
    // was not set, which differs from being set to an empty text.
    struct Env {
        const char* name;
        std::optional<std::string> saved;
        explicit Env(const char* n) : name(n) {
            // The text is copied because the pointer from `getenv` may stop being valid once the
            // variable is changed.
            if (const char* v = std::getenv(n)) saved = v;
        }
        // A null value removes the variable. The last argument 1 makes `setenv` replace a value
        // that is already there.
        void set(const char* v) { v ? setenv(name, v, 1) : unsetenv(name); }
        ~Env() { set(saved ? saved->c_str() : nullptr); }
    } xdg("XDG_DATA_HOME"), home("HOME");

    home.set("/home/officer");
    xdg.set("/data/xdg");
    EXPECT_EQ(PreferenceStore::defaultFilePath("breachpoint"), "/data/xdg/breachpoint/progress.db");
    // A relative XDG_DATA_HOME is passed over, and the path is built from HOME with ".local/share"
    // added, just as when the variable is not set.
    xdg.set("relative/is/ignored");
    EXPECT_EQ(PreferenceStore::defaultFilePath("breachpoint"), "/home/officer/.local/share/breachpoint/progress.db");
    xdg.set(nullptr);
    EXPECT_EQ(PreferenceStore::defaultFilePath("breachpoint"), "/home/officer/.local/share/breachpoint/progress.db");
}

}  // namespace
}  // namespace platform
