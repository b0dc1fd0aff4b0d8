// The font: it loads (or says how to get it), measures, aligns and wraps text in a rectangle, and
// reads UTF-8; atlases made ahead of time are the ones first use makes, and in the background a
// new size is drawn from the nearest one until its own is baked.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "frontend/Font.h"

using namespace frontend;

namespace {

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(font.load(Font::kDefaultPath, error)) << error;
    }
    // The rectangle around every glyph laid out.
    static Rect2D bounds(const std::vector<GlyphQuad>& q) {
        Vec2 lo(1e9f), hi(-1e9f);
        for (auto& g : q) {
            lo = glm::min(lo, g.screen.min);
            hi = glm::max(hi, g.screen.max());
        }
        return {lo, hi - lo};
    }
    Font font;
};

TEST(FontLoadTest, AMissingFontSaysWhichPackageToInstall) {
    Font font;
    std::string error;
    EXPECT_FALSE(font.load("/nonexistent/Font.ttf", error));
    EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos) << error;
    EXPECT_FALSE(font.loaded());
    std::vector<GlyphQuad> quads;
    EXPECT_EQ(font.layout("text", 20, {{0, 0}, {100, 100}}, Align::UpperLeft, false, quads), nullptr);
    EXPECT_EQ(font.measure("text", 20), Vec2(0.0f));
}

TEST_F(FontTest, WidthGrowsWithTheTextAndTheSize) {
    Vec2 a = font.measure("Mission", 20), b = font.measure("Mission complete", 20), c = font.measure("Mission", 40);
    EXPECT_GT(a.x, 20.0f);
    EXPECT_GT(b.x, a.x);
    EXPECT_NEAR(c.x, 2.0f * a.x, a.x * 0.1f);
    EXPECT_GT(a.y, 18.0f);  // one line is about as high as the size
    EXPECT_LT(a.y, 30.0f);
    EXPECT_GT(font.measure("two\nlines", 20).y, 1.8f * a.y);
    // Past the largest baked size text is scaled, not baked again.
    EXPECT_NEAR(font.measure("Mission", 192).x, 2.0f * font.measure("Mission", 96).x, 1.0f);
}

TEST_F(FontTest, AlignmentPlacesTheTextInItsRectangle) {
    const Rect2D box{{100, 100}, {400, 200}};
    struct Case {
        Align align;
        float wantX;  // where the glyphs' middle should be, across
        float wantY;  // and up
    };
    Vec2 size = font.measure("Score 100", 24);
    const Case cases[] = {
        {Align::UpperLeft, 100 + size.x / 2, 300 - size.y / 2},
        {Align::MiddleCenter, 300, 200},
        {Align::LowerRight, 500 - size.x / 2, 100 + size.y / 2},
    };
    for (const Case& c : cases) {
        std::vector<GlyphQuad> q;
        ASSERT_NE(font.layout("Score 100", 24, box, c.align, false, q), nullptr);
        Rect2D b = bounds(q);
        EXPECT_NEAR(b.min.x + b.size.x / 2, c.wantX, 4.0f) << static_cast<int>(c.align);
        EXPECT_NEAR(b.min.y + b.size.y / 2, c.wantY, 8.0f) << static_cast<int>(c.align);
        EXPECT_GE(b.min.x, box.min.x - 2);
        EXPECT_LE(b.max().x, box.max().x + 2);
    }
}

TEST_F(FontTest, WrappingBreaksAtSpacesToStayInsideTheWidth) {
    const char* text = "Kill every terrorist before the time runs out";
    std::vector<GlyphQuad> wrapped, single;
    font.layout(text, 20, {{0, 0}, {150, 400}}, Align::UpperLeft, true, wrapped);
    font.layout(text, 20, {{0, 0}, {150, 400}}, Align::UpperLeft, false, single);
    EXPECT_EQ(wrapped.size(), single.size()) << "the same glyphs";
    EXPECT_LE(bounds(wrapped).max().x, 152.0f);
    EXPECT_GT(bounds(single).max().x, 300.0f);
    EXPECT_GT(bounds(wrapped).size.y, 2 * font.lineHeight(20)) << "three lines at least";
    EXPECT_NEAR(font.measure(text, 20, 150).x, bounds(wrapped).size.x, 4.0f);
    // A word longer than the width is cut rather than lost.
    std::vector<GlyphQuad> longWord;
    font.layout("Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 20, {{0, 0}, {60, 400}}, Align::UpperLeft, true, longWord);
    EXPECT_EQ(longWord.size(), 33u);
    EXPECT_LE(bounds(longWord).max().x, 62.0f);
}

TEST_F(FontTest, Utf8IsDecodedAndBrokenBytesReadAsReplacements) {
    EXPECT_EQ(decodeUtf8("a\xC3\xA9\xE2\x82\xAC"), std::u32string(U"a\u00E9\u20AC"));
    EXPECT_EQ(decodeUtf8("\xC3"), std::u32string(U"\uFFFD"));
    EXPECT_EQ(decodeUtf8("\xFFok"), std::u32string(U"\uFFFDok"));
    std::vector<GlyphQuad> q;
    font.layout("\xE2\x82\xAC 5 \xE4\xB8\xAD", 20, {{0, 0}, {300, 50}}, Align::UpperLeft, false, q);
    EXPECT_EQ(q.size(), 3u) << "the euro, the 5, and a stand-in for the glyph the font lacks";
}

// Atlases packed side by side ahead of time are the ones a first use packs on its own, and text of
// a prepared size is laid out from them.
TEST_F(FontTest, PreparedAtlasesAreTheOnesFirstUseMakes) {
    Font lazy;
    std::string error;
    ASSERT_TRUE(lazy.load(Font::kDefaultPath, error)) << error;
    const std::vector<float> sizes = {14.0f, 22.4f, 48.0f, 96.0f, 130.0f, 14.2f};
    font.prepare(sizes);
    for (float size : sizes) {
        SCOPED_TRACE(size);
        const Font::Atlas* prepared = font.atlasFor(size);
        const Font::Atlas* first = lazy.atlasFor(size);
        ASSERT_TRUE(prepared && first);
        EXPECT_EQ(prepared->pixelSize, first->pixelSize);
        EXPECT_EQ(prepared->coverage, first->coverage);
        std::vector<GlyphQuad> quads;
        EXPECT_EQ(font.layout("Score: 120", size, {{0, 0}, {400, 200}}, Align::UpperLeft, false, quads), prepared);
    }
}

}  // namespace

namespace {

// In the background a size not baked yet draws from the nearest baked one, about the same width,
// until its own atlas is ready; then that one is used.
TEST_F(FontTest, InTheBackgroundANewSizeDrawsFromTheNearestUntilItsOwnIsBaked) {
    font.prepare({20.0f});
    const Vec2 exact = font.measure("Mission complete", 22.0f);
    Font later;
    std::string error;
    ASSERT_TRUE(later.load(Font::kDefaultPath, error));
    later.prepare({20.0f});
    later.bakeInBackground();
    const Font::Atlas* first = later.atlasFor(22.0f);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pixelSize, 20) << "no frame waits for the new size";
    EXPECT_NEAR(later.measure("Mission complete", 22.0f).x, exact.x, exact.x * 0.08f) << "scaled to the size asked";
    const Font::Atlas* own = first;
    for (int i = 0; i < 500 && own->pixelSize != 22; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        own = later.atlasFor(22.0f);
    }
    EXPECT_EQ(own->pixelSize, 22);
    EXPECT_FLOAT_EQ(later.measure("Mission complete", 22.0f).x, exact.x);
}

}  // namespace
