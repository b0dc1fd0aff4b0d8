// The frame times kept scene by scene: a new label or a new load opens a stretch, whose opening
// frame is kept apart, and each stretch sums its frames up as the average, the 1 % worst and the
// worst.
#include <gtest/gtest.h>

#include <sstream>

#include "frontend/SceneFrameTimes.h"

namespace {

using frontend::SceneFrameTimes;

TEST(SceneFrameTimesTest, TheSpreadIsTheAverageTheOnePercentWorstAndTheWorst) {
    std::vector<double> ms;
    for (int i = 100; i >= 1; --i) ms.push_back(i);  // 1 to 100, in any order
    const SceneFrameTimes::Spread s = SceneFrameTimes::spread(ms);
    EXPECT_DOUBLE_EQ(s.average, 50.5);
    EXPECT_DOUBLE_EQ(s.worst1, 99.0);
    EXPECT_DOUBLE_EQ(s.worst, 100.0);
    const SceneFrameTimes::Spread none = SceneFrameTimes::spread({});
    EXPECT_EQ(none.average + none.worst1 + none.worst, 0.0);
    EXPECT_DOUBLE_EQ(SceneFrameTimes::spread({7.0}).worst1, 7.0);
}

TEST(SceneFrameTimesTest, ANewLabelOrANewLoadOpensAStretchWithItsOpeningFrameApart) {
    SceneFrameTimes times;
    times.add("MM", 1, {300.0, 290.0, 10.0});  // the load
    times.add("MM", 1, {12.0, 1.0, 10.0});
    times.add("MM", 1, {20.0, 2.0, 16.0});
    times.add("Level", 2, {80.0, 70.0, 0.0});
    times.add("Level Result", 2, {15.0, 1.0, 13.0});
    times.add("Level", 3, {90.0, 85.0, 0.0});  // the same level played again
    times.add("Level", 3, {14.0, 1.0, 12.0});
    const auto& s = times.stretches();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].label, "MM");
    EXPECT_DOUBLE_EQ(s[0].opening.frameMs, 300.0);
    ASSERT_EQ(s[0].frames.size(), 2u);
    EXPECT_DOUBLE_EQ(s[0].frame().average, 16.0);
    EXPECT_DOUBLE_EQ(s[0].frame().worst, 20.0);
    EXPECT_DOUBLE_EQ(s[0].game().worst, 2.0);
    EXPECT_DOUBLE_EQ(s[0].draw().average, 13.0);
    EXPECT_EQ(s[1].label, "Level");
    EXPECT_TRUE(s[1].frames.empty());
    EXPECT_EQ(s[2].label, "Level Result");
    EXPECT_EQ(s[3].load, 3);
    EXPECT_DOUBLE_EQ(s[3].opening.gameMs, 85.0);

    // One tab-separated line a stretch: label, frames, then the figures.
    std::istringstream report(times.report());
    std::string line;
    std::getline(report, line);
    EXPECT_EQ(line, "MM\t2\t16.0\t12.0\t20.0\t1.50\t2.0\t13.0\t16.0\t300.0\t290.0\t12.0");
    int lines = 1;
    while (std::getline(report, line)) ++lines;
    EXPECT_EQ(lines, 4);
}

}  // namespace
