// The window's font, baked with stb_truetype.
#include "frontend/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>
#include <climits>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace frontend {

namespace {

// The code points every atlas holds: ASCII, Latin-1, general punctuation (dashes, quotes, the
// ellipsis) and the euro sign.
struct Range {
    int first;
    int count;
};
// Baked::chars runs parallel to this table, one glyph list per range, in the same order.
constexpr std::array<Range, 4> kRanges{{{32, 95}, {160, 96}, {0x2010, 24}, {0x20AC, 1}}};
// Must lie inside one of kRanges: glyph() dereferences its lookup without a check.
constexpr char32_t kFallback = U'?';

// Ids start at 1 and are shared by all fonts. The counter needs no lock within a font because
// baker threads only pack; keep(), on the calling thread, hands the ids out.
uint64_t nextAtlasId() {
    static uint64_t id = 0;
    return ++id;
}

}  // namespace

// Malformed input never stops the decoding: a bad byte becomes U+FFFD, which no atlas range holds,
// so it is drawn as the fallback glyph.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
        // can't start a character.
        int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
        // The shifted mask keeps the lead byte's payload bits. E2 82 AC starts with 2, becomes
        // 0x82, then 0x20AC, the euro sign.
        char32_t cp = ok ? static_cast<char32_t>(extra == 0 ? c : c & (0x3F >> extra)) : 0;
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            ok = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : U'\uFFFD');
        // After an error only one byte is skipped, so a valid character right behind a broken one
        // is still read.
        i += ok ? static_cast<size_t>(extra) + 1 : 1;
    }
    return out;
}

// The font data and its baked sizes. `baked`, `pending` and `failed` belong to the thread that
// calls the font; a baker thread reads the font data through pack() and hands its result over
// through `done`, under doneMutex.
struct Font::Impl {
    struct Baked {
        Atlas atlas;
        std::array<std::vector<stbtt_packedchar>, kRanges.size()> chars;
        float ascent = 0, descent = 0, lineGap = 0;  // in pixels of the baked size

        // Null for a code point outside the baked ranges.
        const stbtt_packedchar* find(char32_t cp) const {
            for (size_t r = 0; r < kRanges.size(); ++r) {
                int i = static_cast<int>(cp) - kRanges[r].first;
                if (i >= 0 && i < kRanges[r].count) return &chars[r][static_cast<size_t>(i)];
            }
            return nullptr;
        }
        const stbtt_packedchar& glyph(char32_t cp) const {
            const stbtt_packedchar* g = find(cp);
            return g ? *g : *find(kFallback);
        }
    };

    // `info` points into these bytes and pack() reads both on other threads, so they must not
    // change while a baker runs.
    std::vector<unsigned char> ttf;
    stbtt_fontinfo info{};
    bool loaded = false;
    // Keyed by whole pixel size. Each atlas sits behind its own pointer, so adding a size doesn't
    // move those already handed out.
    std::map<int, std::unique_ptr<Baked>> baked;

    // Sizes baked on threads of their own (the window), taken in by the drawing thread.
    bool background = false;
    // Pending sizes have a baker whose result isn't taken in yet; failed ones couldn't be packed
    // in the background and aren't given another baker.
    std::set<int> pending, failed;
    std::mutex doneMutex;
    std::vector<std::pair<int, std::unique_ptr<Baked>>> done;
    std::atomic<bool> anyDone{false};
    std::vector<std::thread> bakers;

    ~Impl() {
        // The bakers use this object, so they must end before its members go.
        for (std::thread& t : bakers) t.join();
    }

    void adopt() {
        // Every label asks each frame: nothing to take in is one atomic read.
        if (!anyDone.exchange(false)) return;
        // The flag is cleared before the list is taken. A result arriving in between is still
        // swapped out here and merely causes one empty round later; the other order could leave a
        // result waiting unnoticed.
        std::vector<std::pair<int, std::unique_ptr<Baked>>> ready;
        {
            std::lock_guard lock(doneMutex);
            // Swapping keeps the lock short: a baker never waits for the work below.
            ready.swap(done);
        }
        for (auto& [px, b] : ready) {
            pending.erase(px);
            if (!b) failed.insert(px);
            else if (!baked.count(px)) keep(px, std::move(b));
        }
    }

    // On a tie the smaller size wins, as the map runs upward and only a strictly shorter distance
    // replaces the best. Null only when nothing is baked.
    Baked* nearest(int px) {
        Baked* best = nullptr;
        int distance = INT_MAX;
        for (auto& [size, b] : baked)
            if (std::abs(size - px) < distance) distance = std::abs(size - px), best = b.get();
        return best;
    }

    // Packs the atlas of one size; reads only the font, so sizes can be packed side by side.
    std::unique_ptr<Baked> pack(int pixelSize) const {
        auto b = std::make_unique<Baked>();
        // Small text gets twice the horizontal resolution in the atlas, where blur would show
        // most.
        int oversample = pixelSize <= 32 ? 2 : 1;
        // Tries 256x256, 512x256, 512x512 and so on up to 4096x4096, and gives up with null after
        // that.
        for (int w = 256, h = 256; w <= 4096 && h <= 4096;) {
            std::vector<uint8_t> bitmap(static_cast<size_t>(w) * static_cast<size_t>(h));
            stbtt_pack_context pc;
            if (!stbtt_PackBegin(&pc, bitmap.data(), w, h, 0, 1, nullptr)) return nullptr;
            stbtt_PackSetOversampling(&pc, static_cast<unsigned>(oversample), 1);
            std::array<stbtt_pack_range, kRanges.size()> ranges{};
            for (size_t r = 0; r < kRanges.size(); ++r) {
                // Each try starts with blank glyph records, so nothing remains from an atlas that
                // was too small.
                b->chars[r].assign(static_cast<size_t>(kRanges[r].count), stbtt_packedchar{});
                ranges[r].font_size = static_cast<float>(pixelSize);
                ranges[r].first_unicode_codepoint_in_range = kRanges[r].first;
                ranges[r].num_chars = kRanges[r].count;
                ranges[r].chardata_for_range = b->chars[r].data();
            }
            int ok = stbtt_PackFontRanges(&pc, ttf.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
            stbtt_PackEnd(&pc);
            if (ok) {
                // The id stays 0 until keep() assigns one on the calling thread.
                b->atlas = Atlas{0, pixelSize, w, h, std::move(bitmap)};
                float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelSize));
                int asc, desc, gap;
                stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
                b->ascent = static_cast<float>(asc) * scale;
                // stb_truetype gives the descent as a negative number (below the baseline), which
                // is why line heights subtract it.
                b->descent = static_cast<float>(desc) * scale;
                b->lineGap = static_cast<float>(gap) * scale;
                return b;
            }
            (w <= h ? w : h) *= 2;  // grow the shorter side and try again
        }
        return nullptr;
    }

    // Stores a packed size and gives its atlas an id; a failed pack (null) is passed through and
    // leaves the map as it was.
    Baked* keep(int pixelSize, std::unique_ptr<Baked> b) {
        if (!b) return nullptr;
        b->atlas.id = nextAtlasId();
        return (baked[pixelSize] = std::move(b)).get();
    }

    static int pixelSizeOf(float size) { return std::clamp(static_cast<int>(std::lround(size)), 4, kMaxBakedSize); }

    // The atlas for a size, and the factor its pixels are scaled by to reach that size.
    Baked* bakedFor(float size, float& scale) {
        if (background) adopt();
        int px = pixelSizeOf(size);
        // A size of 13.4 uses the 13 pixel atlas with a scale of about 1.03; whole sizes within
        // the clamp get exactly 1, which layout() tests for.
        scale = size / static_cast<float>(px);
        auto it = baked.find(px);
        if (it != baked.end()) return it->second.get();
        // A size first asked for while frames are drawn is baked beside them; until it is ready its
        // text is drawn scaled from the nearest size there is.
        if (background && !baked.empty()) {
            // insert() reports true only the first time, so a size asked for on every frame starts
            // a single baker.
            if (!failed.count(px) && pending.insert(px).second)
                bakers.emplace_back([this, px] {
                    auto b = pack(px);
                    // Locked only after packing, so bakers work side by side and queue just to
                    // deliver.
                    std::lock_guard lock(doneMutex);
                    done.emplace_back(px, std::move(b));
                    anyDone = true;
                });
            Baked* n = nearest(px);
            // The scale must be set anew for the borrowed atlas: size 40 drawn from a 32 pixel
            // atlas gives 1.25.
            scale = size / static_cast<float>(n->atlas.pixelSize);
            return n;
        }
        // Without background baking, or when there is no size yet to borrow from, the caller waits
        // for the pack; null if it fails.
        return keep(px, pack(px));
    }

    struct Line {
        // `end` is exclusive, and the space or newline a line broke at belongs to neither line.
        size_t begin, end;  // code point range
        float width;
    };
    // Breaks text into lines: at '\n' always, at spaces when a word would pass `wrapWidth`.
    std::vector<Line> breakLines(const std::u32string& text, const Baked& b, float scale, float wrapWidth) {
        // A tab is as wide as one space, matching how layout() draws it.
        auto advance = [&](char32_t c) { return b.glyph(c == U'\t' ? U' ' : c).xadvance * scale; };
        std::vector<Line> lines;
        size_t start = 0;
        // The `<=` gives empty text one empty line, and text ending in a newline an empty last
        // line.
        while (start <= text.size()) {
            size_t end = text.find(U'\n', start);
            if (end == std::u32string::npos) end = text.size();
            // Within one paragraph: greedy wrapping at spaces.
            size_t lineStart = start, lastSpace = std::u32string::npos;
            float width = 0.0f, widthAtSpace = 0.0f;
            for (size_t i = start; i < end; ++i) {
                float a = advance(text[i]);
                // A wrapWidth of 0 turns wrapping off. The check on lineStart puts at least one
                // character on each line, so a width narrower than a glyph still makes progress.
                if (wrapWidth > 0.0f && width + a > wrapWidth && i > lineStart) {
                    // With 10 wide characters and a wrapWidth of 40, "aa bb" overflows at the last
                    // b: the line "aa" is stored with width 20, and the new one starts at the
                    // first b, whose 10 is measured again. Without a usable space the word is cut
                    // before character i.
                    if (lastSpace != std::u32string::npos && lastSpace > lineStart) {
                        lines.push_back({lineStart, lastSpace, widthAtSpace});
                        lineStart = lastSpace + 1;
                        width = 0.0f;
                        for (size_t k = lineStart; k < i; ++k) width += advance(text[k]);
                    } else {
                        lines.push_back({lineStart, i, width});
                        lineStart = i;
                        width = 0.0f;
                    }
                    lastSpace = std::u32string::npos;
                }
                if (text[i] == U' ') {
                    lastSpace = i;
                    // Taken before the space is added, so trailing space doesn't shift centred or
                    // right-aligned lines.
                    widthAtSpace = width;
                }
                width += a;
            }
            lines.push_back({lineStart, end, width});
            start = end + 1;
        }
        return lines;
    }
};

Font::Font() : impl_(std::make_unique<Impl>()) {}
Font::~Font() = default;

void Font::bakeInBackground(bool on) { impl_->background = on; }

void Font::finishBaking() {
    for (std::thread& t : impl_->bakers) t.join();
    // Joined threads can't be joined again, so they must leave the list before the destructor
    // walks it.
    impl_->bakers.clear();
    impl_->adopt();
}

// Bakes the given sizes before returning, several at a time; sizes already baked or pending are
// skipped.
void Font::prepare(const std::vector<float>& sizes) {
    if (!impl_->loaded) return;
    if (impl_->background) impl_->adopt();
    // A set, because different sizes can round to one: 13.6 and 14.2 both need 14.
    std::set<int> missing;
    for (float size : sizes)
        if (size > 0.0f && !impl_->baked.count(Impl::pixelSizeOf(size)) && !impl_->pending.count(Impl::pixelSizeOf(size)))
            missing.insert(Impl::pixelSizeOf(size));
    const std::vector<int> pixels(missing.begin(), missing.end());
    std::vector<std::unique_ptr<Impl::Baked>> packed(pixels.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each worker draws the next free index and writes only that slot; `packed` has its full
        // length already, so no lock is needed.
        for (size_t i; (i = next.fetch_add(1)) < pixels.size();) packed[i] = impl_->pack(pixels[i]);
    };
    // hardware_concurrency() may return 0 when unknown, hence the lower bound of 1. The calling
    // thread is one of the workers, so one fewer is started.
    const size_t threads = std::min<size_t>(pixels.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::vector<std::thread> workers;
    for (size_t k = 1; k < threads; ++k) workers.emplace_back(work);
    work();
    for (std::thread& w : workers) w.join();
    // Stored only after all workers have ended, as the map and the id counter aren't guarded.
    for (size_t i = 0; i < pixels.size(); ++i) impl_->keep(pixels[i], std::move(packed[i]));
}

// Null without a font or for a size of 0 or less. While the size is baking in the background, this
// is the nearest size's atlas.
const Font::Atlas* Font::atlasFor(float size) {
    float scale = 1.0f;
    Impl::Baked* b = impl_->loaded && size > 0.0f ? impl_->bakedFor(size, scale) : nullptr;
    return b ? &b->atlas : nullptr;
}

bool Font::loaded() const { return impl_->loaded; }

bool Font::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "font file " + path + " not found: install the Debian package fonts-dejavu-core (scripts/setup.sh)";
        return false;
    }
    impl_->ttf.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    int offset = stbtt_GetFontOffsetForIndex(impl_->ttf.data(), 0);
    if (impl_->ttf.empty() || offset < 0 || !stbtt_InitFont(&impl_->info, impl_->ttf.data(), offset)) {
        error = "font file " + path + " is not a TrueType font: reinstall fonts-dejavu-core";
        impl_->ttf.clear();
        return false;
    }
    // Atlases of an earlier font go here, and pointers to them with it.
    impl_->baked.clear();
    impl_->loaded = true;
    return true;
}

float Font::lineHeight(float size) {
    float scale;
    Impl::Baked* b = impl_->loaded ? impl_->bakedFor(size, scale) : nullptr;
    return b ? (b->ascent - b->descent + b->lineGap) * scale : 0.0f;
}

Vec2 Font::measure(std::string_view utf8, float size, float wrapWidth) {
    float scale;
    Impl::Baked* b = impl_->loaded && size > 0.0f ? impl_->bakedFor(size, scale) : nullptr;
    if (!b || utf8.empty()) return Vec2(0.0f);
    auto lines = impl_->breakLines(decodeUtf8(utf8), *b, scale, wrapWidth);
    float widest = 0.0f;
    for (auto& l : lines) widest = std::max(widest, l.width);
    float lh = (b->ascent - b->descent + b->lineGap) * scale;
    // The line gap counts only between lines: two lines of height 20 with a gap of 1 measure 39.
    return {widest, static_cast<float>(lines.size()) * lh - b->lineGap * scale};
}

const Font::Atlas* Font::layout(std::string_view utf8, float size, Rect2D box, Align align, bool wrap,
                                std::vector<GlyphQuad>& out) {
    float scale;
    Impl::Baked* b = impl_->loaded && size > 0.0f ? impl_->bakedFor(size, scale) : nullptr;
    if (!b) return nullptr;
    std::u32string text = decodeUtf8(utf8);
    auto lines = impl_->breakLines(text, *b, scale, wrap ? box.size.x : 0.0f);
    const float lh = (b->ascent - b->descent + b->lineGap) * scale;
    const float height = static_cast<float>(lines.size()) * lh - b->lineGap * scale;
    // The alignment's number encodes a 3 by 3 grid, row by row from the top: 5 is column 2
    // (right), row 1 (middle).
    const int col = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
    // y points up. In the middle row a text 40 high in a box 100 high starts at 70 above the box's
    // bottom, leaving 30 on either side.
    const float top = row == 0 ? box.max().y : row == 1 ? box.min.y + (box.size.y + height) * 0.5f : box.min.y + height;
    const bool snap = scale == 1.0f;  // text at its baked size lands on whole pixels, so it stays sharp
    const Atlas& a = b->atlas;

    float baseline = top - b->ascent * scale;
    for (const auto& line : lines) {
        float x = col == 0 ? box.min.x : col == 1 ? box.min.x + (box.size.x - line.width) * 0.5f : box.max().x - line.width;
        if (snap) x = std::round(x);
        float y = snap ? std::round(baseline) : baseline;
        for (size_t i = line.begin; i < line.end; ++i) {
            char32_t c = text[i] == U'\t' ? U' ' : text[i];
            const stbtt_packedchar& g = b->glyph(c);
            // Glyphs without pixels, such as the space, add no quad but still advance x below.
            if (g.x1 > g.x0 && g.y1 > g.y0) {
                GlyphQuad q;
                // stb_truetype measures offsets downward from the baseline, so the quad's lower
                // edge comes from yoff2. The size uses the offsets rather than the atlas
                // rectangle, which is twice as wide when oversampled.
                q.screen.min = {x + g.xoff * scale, y - g.yoff2 * scale};
                q.screen.size = {(g.xoff2 - g.xoff) * scale, (g.yoff2 - g.yoff) * scale};
                q.uvTopLeft = {static_cast<float>(g.x0) / static_cast<float>(a.width),
                               static_cast<float>(g.y0) / static_cast<float>(a.height)};
                q.uvBottomRight = {static_cast<float>(g.x1) / static_cast<float>(a.width),
                                   static_cast<float>(g.y1) / static_cast<float>(a.height)};
                out.push_back(q);
            }
            x += g.xadvance * scale;
        }
        baseline -= lh;
    }
    // Quads were appended to `out` without clearing it, and their texture coordinates hold for
    // this atlas only.
    return &a;
}

}  // namespace frontend
