// Spoken voice lines: a line is rendered to audible samples whose length grows with its text, and
// a clip's spoken samples fill exactly its length and are kept after the first use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/Speech.h"
#include "platform/testing/TestWorld.h"

namespace {

constexpr int kRate = 44100;

float peak(const std::vector<float>& wave) {
    float p = 0.0f;
    for (float s : wave) p = std::max(p, std::abs(s));
    return p;
}

TEST(Speech, ALineIsSpokenAloudAndALongerLineTakesLonger) {
    std::string problem;
    const std::vector<float> shortLine = platform::Speech::render("Go!", kRate, problem);
    if (shortLine.empty()) GTEST_SKIP() << "no voice on this machine: " << problem;
    const std::vector<float> longLine =
        platform::Speech::render("All units, suspects inside the warehouse. Move in and clear it.", kRate, problem);
    EXPECT_GT(peak(shortLine), 0.05f) << "the line is silent";
    EXPECT_GT(peak(longLine), 0.05f);
    EXPECT_GT(longLine.size(), shortLine.size() * 3);
    EXPECT_GT(shortLine.size(), static_cast<size_t>(kRate / 10)) << "a word takes a tenth of a second at least";
}

TEST(Speech, AClipsLineFillsTheClipsLengthAndIsKept) {
    platform::testing::TestWorld t;
    auto& speech = t.world.service<platform::Speech>();
    EXPECT_EQ(speech.spoken("letsGo", 1.0f, kRate), nullptr) << "a clip with no line keeps its synthesised sound";
    speech.setLine("letsGo", "Let's go!");
    speech.setLine("briefing", "All units, suspects inside the warehouse. Move in, clear every room and report.");
    const auto first = speech.spoken("letsGo", 1.0f, kRate);
    if (!first) {
        EXPECT_TRUE(t.log().contains("voice lines are not spoken"));
        GTEST_SKIP() << "no voice on this machine";
    }
    EXPECT_EQ(first->size(), static_cast<size_t>(kRate));
    EXPECT_GT(peak(*first), 0.05f);
    EXPECT_EQ(speech.spoken("letsGo", 1.0f, kRate), first) << "rendered once, then kept";
    // A line longer than its clip is cut to the clip, ending quiet.
    const auto cut = speech.spoken("briefing", 0.5f, kRate);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->size(), static_cast<size_t>(kRate / 2));
    EXPECT_LT(std::abs(cut->back()), 1e-3f);
}

}  // namespace
