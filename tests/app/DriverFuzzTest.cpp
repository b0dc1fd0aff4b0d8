// The driver fuzzer: lines made from the commands, with fields, numbers and bytes thrown about, are
// each answered with one valid JSON line, and the game stays sound: no NaN in a transform, memory
// flat. BREACHPOINT_DRIVER_FUZZ_LINES sets the length (the long form is 100000 lines).
#include <gtest/gtest.h>

#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/Json.h"
#include "platform/core/Random.h"
#include "platform/testing/RunLength.h"
#include "platform/testing/TestWorld.h"
#include "scenes/SceneCatalog.h"

namespace {

// Memory in use: under the address sanitizer the live heap (its quarantine of freed blocks would
// count as growth), else the resident pages.
long residentBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#endif
    long size = 0, rss = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &size, &rss) != 2) rss = 0;
        std::fclose(statm);
    }
    return rss * sysconf(_SC_PAGESIZE);
}

// One fuzzed line: a command with well-formed, odd or hostile fields, sometimes cut or with a byte
// changed.
std::string fuzzedLine(platform::Random& r) {
    static const char* commands[] = {"start", "load", "advance", "tap", "press", "release", "axis", "look",
                                     "place", "widgets", "tree", "prefs", "time", "level", "screenshot", "fly"};
    static const char* keys[] = {"mode", "map", "level", "scene", "frames", "seconds", "widget", "button", "group",
                                 "name", "value", "at", "yaw", "pitch", "path", "under", "tag"};
    static const char* strings[] = {"\"EngineDemo\"", "\"Map1Environment\"", "\"Fire1\"", "\"Horizontal\"",
                                    "\"touch\"", "\"Enemy\"", "\"Map1/Crate0#3\"", "\"Map1/Crate0#99999999999\"",
                                    "\"BtnNext\"", "\"BtnRestart\"", "\"\\ud800\"", "\"\"", "\"Mouse X\""};
    static const char* numbers[] = {"0", "1", "-1", "3", "2.5", "1e9", "1e39", "-1e308", "2147483648", "0.0001",
                                    "29", "10"};
    auto value = [&]() -> std::string {
        switch (r.range(0, 4)) {
            case 0: return strings[r.range(0, static_cast<int>(std::size(strings)))];
            case 1: return numbers[r.range(0, static_cast<int>(std::size(numbers)))];
            case 2: return "[" + std::string(numbers[r.range(0, 12)]) + "," + numbers[r.range(0, 12)] + "," +
                           numbers[r.range(0, 12)] + "]";
            default: return r.chance(0.5f) ? "true" : "null";
        }
    };
    std::string line = std::string("{\"cmd\":\"") + commands[r.range(0, static_cast<int>(std::size(commands)))] + "\"";
    for (int n = r.range(0, 4); n > 0; --n) line += ",\"" + std::string(keys[r.range(0, 17)]) + "\":" + value();
    // Short advances, so the run stays quick.
    if (line.find("\"advance\"") != std::string::npos && r.chance(0.8f)) line = R"({"cmd":"advance","frames":2})";
    line += "}";
    if (r.chance(0.05f)) line.resize(static_cast<size_t>(r.range(0, static_cast<int>(line.size()))));
    if (r.chance(0.05f) && !line.empty())
        line[static_cast<size_t>(r.range(0, static_cast<int>(line.size())))] = static_cast<char>(r.range(0, 256));
    return line;
}

TEST(DriverFuzzTest, FuzzedLinesAreEachAnsweredAndLeaveTheGameSound) {
    std::string lengthError;
    const int64_t lines = platform::testing::runLength("BREACHPOINT_DRIVER_FUZZ_LINES", 1000, 100000000, lengthError);
    ASSERT_EQ(lengthError, "");
    platform::testing::TestWorld t(5);
    t.world.log().setEcho(false);
    scenes::registerAll(t.world);
    app::Driver driver(t.world);
    platform::Random fuzz(424242);
    long warm = 0;
    for (int64_t i = 0; i < lines; ++i) {
        // Start a level now and then, so the commands meet a running game.
        const std::string line = i % 500 == 0 ? std::string(R"({"cmd":"start","mode":0})") : fuzzedLine(fuzz);
        const std::string answer = driver.handle(line);
        ASSERT_FALSE(app::firstInvalidUtf8(answer)) << line << " -> not UTF-8";
        std::string error;
        auto parsed = app::Json::parse(answer, error);
        ASSERT_TRUE(parsed && parsed->get("ok") && parsed->get("ok")->isBool()) << line << " -> " << answer;
        if (i == lines / 4) warm = residentBytes();
        if (i % 1000 == 999) {
            t.world.log().clear();
            int bad = 0;
            t.world.forEachObject([&](platform::GameObject& o) {
                const auto p = o.transform().position();
                const auto q = o.transform().rotation();
                bad += std::isfinite(p.x + p.y + p.z + q.w + q.x + q.y + q.z) ? 0 : 1;
            });
            ASSERT_EQ(bad, 0) << "a transform holds a NaN or infinity after line " << i << ": " << line;
        }
    }
    EXPECT_LE(residentBytes() - warm, 64L << 20) << "memory grew from " << warm << " bytes";
}

}  // namespace
