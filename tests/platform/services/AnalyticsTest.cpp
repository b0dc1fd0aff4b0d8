// Progression events in memory and as JSON lines in a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/services/Analytics.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::TestWorld;

namespace {
// Runs the Analytics service of a TestWorld and checks both places where an event ends up: the
// progressions list in memory and the JSON-lines file chosen with setLogPath. This helper reads
// that file back, so the number of strings it returns is the number of events written; a file that
// cannot be opened gives an empty vector. The tests go from escaping a single string, through
// whole events and appending, to a failing file and refused events.
std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}
}  // namespace

TEST(Analytics, JsonStringsEscapeEverythingThatWouldBreakALine) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"Env 1 Level 3 Solo Complete", "\"Env 1 Level 3 Solo Complete\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\games", "\"C:\\\\games\""},
        {"two\nlines\r\t", "\"two\\nlines\\r\\t\""},
        {std::string("nul\0bell\x07", 9), "\"nul\\u0000bell\\u0007\""},
        {"Jürgen €", "\"Jürgen €\""},           // valid UTF-8 stays as it is
        {"bad\xff\xc3", "\"bad\\ufffd\\ufffd\""},  // a stray byte and a cut sequence
        {"", "\"\""},
    };
    for (const Case& c : cases) EXPECT_EQ(Analytics::jsonString(c.in), c.out);
}

TEST(Analytics, EventsAreKeptAndAppendedAsOneLineEach) {
    TestWorld t;
    t.world.clock().setFixedUnixSeconds(1700000000);
    // The process id keeps test processes running side by side apart, and the remove clears a
    // leftover, which appending would otherwise add to.
    std::string path = ::testing::TempDir() + "/analytics_events_" + std::to_string(::getpid()) + ".jsonl";
    std::filesystem::remove(path);
    Analytics& a = t.world.service<Analytics>();
    a.progressionEvent(ProgressionStatus::Start, "MainMenu");  // before a file is set: memory only
    a.setLogPath(path);
    a.progressionEvent(ProgressionStatus::Start, "Solo_Env 1 Level 3 Start");
    a.progressionEvent(ProgressionStatus::Complete, "Env 1", "Level \"3\"", "Solo\n");

    // Three events in memory but two lines on disk: the MainMenu event came before setLogPath and
    // is not written afterwards.
    ASSERT_EQ(a.progressions().size(), 3u);
    EXPECT_EQ(a.progressions()[1].part1, "Solo_Env 1 Level 3 Start");
    std::vector<std::string> lines = readLines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              "{\"event\":\"progression\",\"status\":\"Start\",\"progression01\":\"Solo_Env 1 Level 3 Start\","
              "\"unixTime\":1700000000,\"frame\":0}");
    // The second and third parts get keys of their own here, while lines[0] above has none for its
    // missing parts.
    EXPECT_EQ(lines[1],
              "{\"event\":\"progression\",\"status\":\"Complete\",\"progression01\":\"Env 1\","
              "\"progression02\":\"Level \\\"3\\\"\",\"progression03\":\"Solo\\n\",\"unixTime\":1700000000,"
              "\"frame\":0}");

    // A second service (the next run) appends to the same file.
    TestWorld t2;
    Analytics& b = t2.world.service<Analytics>();
    b.setLogPath(path);
    b.progressionEvent(ProgressionStatus::Fail, "x");
    EXPECT_EQ(readLines(path).size(), 3u);
    std::filesystem::remove(path);
}

TEST(Analytics, AFileThatCannotBeWrittenIsReportedOnceAndEventsStayInMemory) {
    TestWorld t;
    Analytics& a = t.world.service<Analytics>();
    a.setLogPath(::testing::TempDir() + "/no_such_folder_here/events.jsonl");
    a.progressionEvent(ProgressionStatus::Start, "one");
    a.progressionEvent(ProgressionStatus::Start, "two");
    EXPECT_EQ(a.progressions().size(), 2u);
    // Two events fail to reach the file, yet one error is logged.
    EXPECT_EQ(t.log().count(Log::Level::Error), 1);
    EXPECT_TRUE(t.log().contains("no_such_folder_here"));
}

TEST(Analytics, EventsWithoutTheirLeadingPartsAreDropped) {
    TestWorld t;
    Analytics& a = t.world.service<Analytics>();
    a.progressionEvent(ProgressionStatus::Start, "");
    // A gap counts as missing too: "c" has no second part before it.
    a.progressionEvent(ProgressionStatus::Start, "a", "", "c");
    EXPECT_TRUE(a.progressions().empty());
    EXPECT_EQ(t.log().count(Log::Level::Error), 2);
}
