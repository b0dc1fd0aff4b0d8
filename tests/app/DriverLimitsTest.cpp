// The driver under hostile input, through the executable: numbers out of range, points outside the
// world, unknown buttons and axes, lines too long or not UTF-8, endless advances and commands
// after the game has quit each get an error answer, and the driver goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Json.h"
#include "platform/testing/TempFolder.h"
#include "testing/RunExecutable.h"

namespace {

using app::Json;
using platform::testing::TempFolder;

// Runs `--headless --drive` on `input` and returns its answers, one a line.
std::vector<std::string> drive(const std::string& input, const std::string& flags = "") {
    // Each run saves into a folder of its own, so no progress carries over from another run.
    TempFolder folder;
    const app::testing::ExecutableRun run =
        app::testing::runExecutable("--headless --drive --quiet " + flags + " --save-file '" +
                                        folder.file("progress.db") + "'",
                                    "", app::testing::StandardError::Dropped, input);
    // Refused lines must not change the exit status: the executable still has to end normally.
    EXPECT_EQ(run.status, 0) << run.out;
    std::vector<std::string> lines;
    // Only text closed by a newline counts as an answer: "a\nb\nc" gives "a" and "b". An answer
    // cut short therefore shows up as a wrong count in expectAnswers.
    for (size_t at = 0, nl; (nl = run.out.find('\n', at)) != std::string::npos; at = nl + 1)
        lines.push_back(run.out.substr(at, nl - at));
    return lines;
}

// `says` is a fragment looked for anywhere in the error text, so the rest of the wording may
// change.
struct Case {
    std::string line;
    const char* says;  // nullptr: the answer is ok
};

// Sends every case's line in one run and checks each answer in turn.
void expectAnswers(const std::vector<Case>& cases, const std::string& flags = "") {
    // All lines go to one process, so a case sees the state its predecessors left and their order
    // matters.
    std::string input;
    for (const Case& c : cases) input += c.line + "\n";
    const std::vector<std::string> answers = drive(input, flags);
    // Answers are matched to cases by position, so a missing or extra one has to stop the check
    // before any indexing.
    ASSERT_EQ(answers.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Shortened for failure messages, since a case may be megabytes long.
        const std::string shown = c.line.size() > 120 ? c.line.substr(0, 120) + "..." : c.line;
        // Checked on the raw bytes before parsing, as an error may quote part of the input.
        EXPECT_FALSE(app::firstInvalidUtf8(answers[i])) << "the answer to " << i << " is not UTF-8";
        std::string error;
        auto answer = Json::parse(answers[i], error);
        ASSERT_TRUE(answer) << answers[i] << ": " << error;
        const Json* ok = answer->get("ok");
        ASSERT_TRUE(ok && ok->isBool()) << answers[i];
        if (!c.says) {
            EXPECT_TRUE(ok->asBool()) << shown << " -> " << answers[i];
            continue;
        }
        EXPECT_FALSE(ok->asBool()) << shown << " -> " << answers[i];
        const Json* e = answer->get("error");
        EXPECT_TRUE(e && e->asString().find(c.says) != std::string::npos) << shown << " -> " << answers[i];
    }
}

// The accepted start comes before the "place" cases, which need its level. Accepted commands
// between the refused ones show that the driver still works after an error.
TEST(DriverLimitsTest, NumbersPointsAndNamesOutOfRangeAreErrors) {
    // The values sit at or far past a limit. 2147483648 is one more than a signed 32-bit integer
    // holds, and 4294967296 would wrap to 0 in 32 bits. 1e39 fits a double but not a float. 600
    // seconds at 60 frames each make 36000 frames, so 36001 and 601 are each one too many.
    expectAnswers({
        {R"({"cmd":"start","mode":0,"level":1000000000})", "its levels are 0 to 39"},
        {R"({"cmd":"start","mode":4,"level":0})", "its levels are 1 to 10"},
        {R"({"cmd":"start","mode":0,"level":0})", nullptr},
        {R"({"cmd":"place","path":"Map1/Crate0#4294967296","at":[0,0,0]})", "too large"},
        {R"({"cmd":"place","path":"Map1/Crate0#2147483648","at":[0,0,0]})", "too large"},
        {R"({"cmd":"place","path":"Map1/Crate0#0","at":[1e39,0,0]})", "inside the world"},
        {R"({"cmd":"place","path":"Map1/Crate0","at":[0,-1e300,0]})", "inside the world"},
        {R"({"cmd":"place","path":"Map1/Crate0","at":[1,0.5,2]})", nullptr},
        {R"({"cmd":"look","yaw":1e39})", "\"yaw\" needs"},
        {R"({"cmd":"look","yaw":10,"pitch":-1e300})", "\"pitch\" needs"},
        {R"({"cmd":"axis","name":"Horizontal","value":1e39})", "\"value\" needs"},
        {R"({"cmd":"axis","name":"Sideways","value":1})", "one of: Horizontal, Vertical"},
        {R"({"cmd":"press","button":"Fire1"})", nullptr},
        {R"({"cmd":"press","button":"Fire99"})", "one of: Fire1"},
        {R"({"cmd":"release","button":"x"})", "one of: Fire1"},
        {R"({"cmd":"advance","frames":36001})", "10 minutes"},
        {R"({"cmd":"advance","seconds":601})", "10 minutes"},
        {R"({"cmd":"advance","frames":30})", nullptr},
    });
}

TEST(DriverLimitsTest, LinesTooLongOrNotUtf8AreRefusedWithoutEchoingThem) {
    // 3u << 20 is 3145728 letters, about three times the limit.
    const std::string huge = R"({"cmd":"tree","tag":")" + std::string(3u << 20, 'a') + R"("})";
    // Some 278 KB of unknown keys, under the line limit, with "k7" given twice and with different
    // types. The command is still answered ok.
    std::string keys = R"({"cmd":"time")";
    for (int i = 0; i < 20000; ++i) keys += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
    keys += ",\"k7\":\"again\"}";
    expectAnswers({
        {huge, "longer than 1 MB"},
        {keys, nullptr},
        {"{\"cmd\":\"\xff\xfe\"}", "not UTF-8"},
        {"{\"cmd\":\"load\",\"scene\":\"\xc0\xaf\"}", "not UTF-8"},
        {"{\"cmd\":\"load\",\"scene\":\"\xed\xa0\x80\"}", "not UTF-8"},
        {R"({"cmd":"load","scene":"\ud800"})", "lone surrogate"},
        {"{\"cmd\":\"load\",\"scene\":\"Caf\xc3\xa9\"}", "no scene named 'Caf\xc3\xa9'"},
        {R"({"cmd":"time"})", nullptr},
    });
}

// The tap must come first, and the flag opens the scene that has the Quit widget. Afterwards the
// process keeps reading: commands that would move the game on are refused, while "time" and "tree"
// still answer.
TEST(DriverLimitsTest, AfterTheGameQuitsOnlyReadsAreAnswered) {
    expectAnswers({
        {R"({"cmd":"tap","widget":"Quit"})", nullptr},
        {R"({"cmd":"advance","frames":1})", "the game has quit"},
        {R"({"cmd":"load","scene":"EngineDemo"})", "the game has quit"},
        {R"({"cmd":"start","mode":0})", "the game has quit"},
        {R"({"cmd":"time"})", nullptr},
        {R"({"cmd":"tree"})", nullptr},
    }, "--scene EngineDemo");
}

}  // namespace
