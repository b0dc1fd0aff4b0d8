// Sounds made from clip names: the same clip always sounds the same, lasts its length, and the kind
// of sound follows the words in its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "frontend/Synth.h"

using namespace frontend;

namespace {

// Checks sounds rendered from nothing but a clip's name and a length. The tests cover
// repeatability, loudness, quiet ends, the limits on length, and the kind of sound picked from the
// words in the name. Samples are compared exactly, so a render may not depend on the clock, on
// earlier calls or on a random seed that changes. This helper gives the largest distance from
// zero, or 0 for an empty sound.
float peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

TEST(SynthTest, TheSameClipGivesTheSameSamplesOfItsLength) {
    for (const char* clip : {"PistolShot", "grenade_explosion", "CoinCollect", "beep", "VO_EnemySpotted",
                             "footstep", "MenuMusic", "whatever"}) {
        SCOPED_TRACE(clip);
        std::vector<float> a = Synth::render(clip, 0.25f);
        EXPECT_EQ(a.size(), 11025u);  // 0.25 s at 44.1 kHz
        EXPECT_EQ(a, Synth::render(clip, 0.25f));
        EXPECT_GT(peak(a), 0.05f) << "audible";
        EXPECT_LE(peak(a), 1.0f);
        EXPECT_LT(std::abs(a.front()), 1e-3f) << "starts without a click";
        EXPECT_LT(std::abs(a.back()), 1e-3f) << "ends without a click";
    }
}

TEST(SynthTest, LengthsThatAreNotPositiveGiveNothingAndLongOnesAreCapped) {
    EXPECT_TRUE(Synth::render("shot", 0.0f).empty());
    EXPECT_TRUE(Synth::render("shot", -1.0f).empty());
    // NaN compares false with everything, so a plain test for zero or less would let it through;
    // it has to be caught as well.
    EXPECT_TRUE(Synth::render("shot", std::nanf("")).empty());
    // The expected size comes from the cap itself, so the check still holds if the cap is changed
    // to another value below 60 seconds.
    EXPECT_EQ(Synth::render("ambience_loop", 60.0f).size(), Synth::sampleCount(Synth::kMaxRenderSeconds));
    EXPECT_EQ(Synth::sampleCount(1.0f), 44100u);
}

TEST(SynthTest, TheKindFollowsTheWordsInTheNameWhateverTheirCase) {
    struct Case {
        const char* clip;
        SoundKind kind;
    };
    // The words sit anywhere in the name, beside digits, underscores and other words. A name
    // without a known word, the empty one included, falls to Other.
    const Case cases[] = {
        {"AK47_Fire", SoundKind::Shot},       {"sniperShot", SoundKind::Shot},
        {"GrenadeBlast", SoundKind::Explosion}, {"Explosion2", SoundKind::Explosion},
        {"coin", SoundKind::Coin},            {"RewardCollected", SoundKind::Coin},
        {"ButtonClick", SoundKind::Beep},     {"TimerBeep", SoundKind::Beep},
        {"VO_MissionComplete", SoundKind::Voice}, {"EnemyScream", SoundKind::Voice},
        {"FootStep_Concrete", SoundKind::Step}, {"Theme_Menu", SoundKind::Ambience},
        {"", SoundKind::Other},               {"zzz", SoundKind::Other},
    };
    for (const Case& c : cases) EXPECT_EQ(Synth::kindOf(c.clip), c.kind) << c.clip;
}

TEST(SynthTest, DifferentClipsSoundDifferent) {
    // Both names contain "Shot", so the samples have to depend on more than that word.
    EXPECT_NE(Synth::render("PistolShot", 0.2f), Synth::render("RifleShot", 0.2f));
    EXPECT_NE(Synth::render("beep", 0.2f), Synth::render("coin", 0.2f));
    // A shot dies away; music keeps going to its end.
    std::vector<float> shot = Synth::render("shot", 1.0f), music = Synth::render("music", 1.0f);
    // Adds up the squares of the samples from one index up to, but not including, the other.
    auto energy = [](const std::vector<float>& s, size_t from, size_t to) {
        return std::accumulate(s.begin() + static_cast<long>(from), s.begin() + static_cast<long>(to), 0.0f,
                               [](float acc, float v) { return acc + v * v; });
    };
    // At 44100 samples a second these are the last and the first quarter of one second, 11025
    // samples each, so the sums compare directly. The shot must keep less than a thousandth of its
    // opening energy, the music more than a fifth.
    EXPECT_LT(energy(shot, 33075, 44100), 0.001f * energy(shot, 0, 11025));
    EXPECT_GT(energy(music, 33075, 44100), 0.2f * energy(music, 0, 11025));
}

}  // namespace
