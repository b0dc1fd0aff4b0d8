// The window's font: a TrueType file baked into glyph atlases (one per pixel size, made when a
// scene is prepared or on first use), and text laid out in a rectangle with an alignment,
// optionally wrapped at spaces.
// Rectangles are in pixels of the drawable from its bottom-left corner, y up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Transform.h"

namespace frontend {

using platform::Vec2;
using platform::Vec4;

struct Rect2D {
    Vec2 min{0.0f};
    Vec2 size{0.0f};
    Vec2 max() const { return min + size; }
};

enum class Align {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// One glyph to draw: where on screen, and where in its atlas (u, v from the atlas's top-left).
struct GlyphQuad {
    Rect2D screen;
    Vec2 uvTopLeft{0.0f};
    Vec2 uvBottomRight{0.0f};
};

class Font {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Larger text is scaled up from the atlas of this size.
    static constexpr int kMaxBakedSize = 96;

    // A baked atlas: one byte of coverage per pixel, rows from the top.
    struct Atlas {
        uint64_t id = 0;  // unique per atlas, for the texture that holds it
        int pixelSize = 0;
        int width = 0;
        int height = 0;
        std::vector<uint8_t> coverage;
    };

    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Reads a TrueType file; on failure `error` says what is missing and how to get it.
    bool load(const std::string& path, std::string& error);
    bool loaded() const;

    // Bakes the atlases for these sizes that are not baked yet, side by side on worker threads, so
    // that no label waits for its atlas when it is first drawn.
    void prepare(const std::vector<float>& sizes);
    // From now on a size not baked yet is baked on a thread of its own, and until it is ready its
    // text is drawn scaled from the nearest size baked (the window, so that no frame waits).
    // With `on` false, sizes are baked when first asked for again.
    void bakeInBackground(bool on = true);
    // Waits for the sizes baking in the background and takes them in.
    void finishBaking();
    // The atlas that text of `size` pixels is drawn from (baked now if it was not, or the nearest
    // one while it bakes in the background), or null.
    const Atlas* atlasFor(float size);

    // Lays out `utf8` at `size` pixels in `box` and appends its glyphs to `out`; returns the atlas they
    // come from (null when nothing could be laid out). Lines break at '\n', and at spaces when `wrap`.
    const Atlas* layout(std::string_view utf8, float size, Rect2D box, Align align, bool wrap,
                        std::vector<GlyphQuad>& out);
    // Width of the widest line and the height of all lines; `wrapWidth` 0 wraps nothing.
    Vec2 measure(std::string_view utf8, float size, float wrapWidth = 0.0f);
    float lineHeight(float size);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Code points of a UTF-8 string; a broken sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view s);

}  // namespace frontend
