// The 2D primitives that the overlay passes draw with (the widgets, the frame-time counter):
// coloured rectangles, pictures and text with a real font. Everything is in pixels of the drawable
// from its bottom-left corner, y up, as the widgets' screen rectangles are. Calls between begin()
// and end() are batched: one draw per run of the same texture (plain shapes drawn after text share
// its atlas, so a run of labels and panels is one draw).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frontend/Font.h"
#include "frontend/GlProfile.h"

namespace frontend {

using TextureId = uint32_t;  // 0 is no picture (plain colour)

struct TextStyle {
    float size = 14.0f;  // pixels
    Vec4 color{1.0f};
    Align align = Align::UpperLeft;
    bool wrap = false;  // break lines at spaces to stay inside the rectangle's width
};

class Canvas2D {
public:
    Canvas2D() = default;
    ~Canvas2D();
    Canvas2D(const Canvas2D&) = delete;
    Canvas2D& operator=(const Canvas2D&) = delete;

    bool init(GlProfile profile, Font& font, std::string& error);
    void shutdown();

    void begin(glm::ivec2 drawableSize);
    void end();
    Vec2 size() const { return size_; }

    void rect(Rect2D r, Vec4 color);
    // A plain-coloured triangle (either winding), and a line `width` pixels thick.
    void triangle(Vec2 a, Vec2 b, Vec2 c, Vec4 color);
    void line(Vec2 from, Vec2 to, float width, Vec4 color);
    // A picture stretched over `r`; the uv corners pick part of it (0,0 its top-left, 1,1 bottom-right).
    void image(TextureId texture, Rect2D r, Vec4 tint = Vec4(1.0f), Vec2 uvTopLeft = Vec2(0.0f),
               Vec2 uvBottomRight = Vec2(1.0f));
    void text(std::string_view utf8, Rect2D box, const TextStyle& style);
    Vec2 measureText(std::string_view utf8, float size, float wrapWidth = 0.0f);
    // Makes the font's atlases for text of these sizes and their textures, ahead of drawing.
    void prepareText(const std::vector<float>& sizes);

    // Pictures: RGBA bytes, rows from the top.
    TextureId createTexture(int width, int height, const uint8_t* rgba, bool smooth = true);
    void destroyTexture(TextureId texture);
    // Replaces whole rows [firstRow, firstRow + rows) of a texture of `width` pixels with `rgba`.
    void updateTextureRows(TextureId texture, int width, int firstRow, int rows, const uint8_t* rgba);

    Font& font() { return *font_; }
    int drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        float x, y, u, v;
        uint8_t r, g, b, a;
    };
    void quad(unsigned texture, Rect2D r, Vec2 uvTopLeft, Vec2 uvBottomRight, Vec4 color);
    void flush();
    unsigned atlasTexture(const Font::Atlas& atlas);
    // The texture a plain-coloured shape uses now (the batch's atlas when it has one) and its uv.
    Vec2 plainColourIn(unsigned& texture) const;

    GlProfile profile_ = GlProfile::Core33;
    Font* font_ = nullptr;
    unsigned program_ = 0, vao_ = 0, buffer_ = 0, white_ = 0;  // OpenGL names
    int uScreen_ = -1, uTexture_ = -1;
    Vec2 size_{0.0f};
    std::vector<Vertex> vertices_;
    unsigned batchTexture_ = 0;
    int drawCalls_ = 0;
    std::unordered_map<TextureId, unsigned> textures_;
    std::unordered_map<uint64_t, unsigned> atlases_;
    std::unordered_map<unsigned, float> atlasWhite_;  // atlas texture -> v of its covered row
    std::unordered_map<unsigned, float> atlasScale_;  // atlas texture -> v of the atlas's own bottom
    TextureId nextTexture_ = 1;
    std::vector<GlyphQuad> glyphs_;
};

}  // namespace frontend
