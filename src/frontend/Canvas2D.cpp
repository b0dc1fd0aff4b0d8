// The 2D primitives of the overlay passes.
#include "frontend/Canvas2D.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "frontend/Gl.h"

namespace frontend {

namespace {

// Collects coloured, textured triangles in one vertex list and sends them to OpenGL in as few
// draws as the textures allow. Rectangles, pictures and glyphs pass through quad(), lines through
// triangle(); both add to the same list and call flush() when the texture changes, so later shapes
// still land on top of earlier ones. init() has to succeed before any drawing, and a frame's
// shapes go between begin(), which sets the viewport and blending, and end(), which sends the last
// batch. Font atlases are uploaded with an extra opaque row, which lets plain shapes stay in a
// text batch.
enum : GLuint { kPosition, kUv, kColor };

// Turns drawable pixels into clip space without flipping y: on a 1280 pixel wide screen x = 320
// gives 320 / 1280 * 2 - 1 = -0.5. ATTR, VARY, FRAG and TEX are not GLSL words, so they have to be
// defined for the profile before this compiles.
const char* kVertexShader = R"(
ATTR vec2 aPosition;
ATTR vec2 aUv;
ATTR vec4 aColor;
uniform vec2 uScreen;
VARY vec2 vUv;
VARY vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragmentShader = R"(
VARY vec2 vUv;
VARY vec4 vColor;
uniform sampler2D uTexture;
void main() {
    FRAG = vColor * TEX(uTexture, vUv);
}
)";

// Clamps before scaling, so colours outside 0 to 1 saturate instead of wrapping round in the byte;
// 0.5 becomes 127.5 and rounds to 128.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The first row of `rgba` lands at v = 0, which is why v runs down a picture. The caller owns the
// returned name, and the texture stays bound.
GLuint makeTexture(int w, int h, const uint8_t* rgba, bool smooth) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // The default minifying filter expects mipmaps; with level 0 alone the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Without clamping, linear filtering at one edge would mix in texels from the opposite one,
    // such as an atlas's opaque last row into its first.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

}  // namespace

Canvas2D::~Canvas2D() { shutdown(); }

// Keeps a pointer to `font`, which must therefore outlive its use here. A failed program build
// returns before any buffer or texture is made.
bool Canvas2D::init(GlProfile profile, Font& font, std::string& error) {
    profile_ = profile;
    font_ = &font;
    program_ = gl::buildProgram(profile, kVertexShader, kFragmentShader, {"aPosition", "aUv", "aColor"}, error);
    if (!program_) return false;
    uScreen_ = glGetUniformLocation(program_, "uScreen");
    uTexture_ = glGetUniformLocation(program_, "uTexture");
    glGenBuffers(1, &buffer_);
    // A core profile cannot draw without a vertex array object. Otherwise vao_ stays 0, and
    // flush() tests that.
    if (profile_ == GlProfile::Core33) glGenVertexArrays(1, &vao_);
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = makeTexture(1, 1, white, false);
    return true;
}

// Needs the OpenGL context still current when there is anything to delete. Names are zeroed and
// maps emptied, so the destructor's second call finds nothing left to do.
void Canvas2D::shutdown() {
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t);
    for (auto& [id, t] : atlases_) glDeleteTextures(1, &t);
    textures_.clear();
    atlases_.clear();
    atlasWhite_.clear();
    atlasScale_.clear();
    if (white_) glDeleteTextures(1, &white_);
    if (buffer_) glDeleteBuffers(1, &buffer_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
    white_ = buffer_ = vao_ = program_ = 0;
}

// Drops vertices that were never flushed. Batch texture 0 belongs to no atlas, so a plain shape
// drawn first uses white_.
void Canvas2D::begin(glm::ivec2 drawableSize) {
    size_ = Vec2(drawableSize);
    drawCalls_ = 0;
    vertices_.clear();
    batchTexture_ = 0;
    glViewport(0, 0, drawableSize.x, drawableSize.y);
    // Order of drawing alone decides what is on top, and triangles may have either winding, so
    // depth testing and culling are both off. end() does not switch them back on.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void Canvas2D::end() {
    flush();
    glDisable(GL_BLEND);
}

void Canvas2D::quad(unsigned texture, Rect2D r, Vec2 uv0, Vec2 uv1, Vec4 c) {
    // Invisible quads leave before the texture check, so they cannot split a batch.
    if (r.size.x <= 0.0f || r.size.y <= 0.0f || c.w <= 0.0f) return;
    // flush() draws with batchTexture_, so the waiting vertices must go out before it changes.
    if (texture != batchTexture_) {
        flush();
        batchTexture_ = texture;
    }
    uint8_t cr = toByte(c.x), cg = toByte(c.y), cb = toByte(c.z), ca = toByte(c.w);
    Vec2 lo = r.min, hi = r.max();
    // uv v runs down the picture while y runs up the screen.
    Vertex bl{lo.x, lo.y, uv0.x, uv1.y, cr, cg, cb, ca}, br{hi.x, lo.y, uv1.x, uv1.y, cr, cg, cb, ca};
    Vertex tr{hi.x, hi.y, uv1.x, uv0.y, cr, cg, cb, ca}, tl{lo.x, hi.y, uv0.x, uv0.y, cr, cg, cb, ca};
    vertices_.insert(vertices_.end(), {bl, br, tr, bl, tr, tl});
}

Vec2 Canvas2D::plainColourIn(unsigned& texture) const {
    // Text atlases end in a row of full coverage, so plain shapes between labels need no switch.
    if (auto it = atlasWhite_.find(batchTexture_); it != atlasWhite_.end()) {
        texture = batchTexture_;
        return Vec2(0.5f, it->second);
    }
    texture = white_;
    return Vec2(0.5f);
}

void Canvas2D::rect(Rect2D r, Vec4 color) {
    unsigned texture = 0;
    Vec2 uv = plainColourIn(texture);
    quad(texture, r, uv, uv, color);
}

void Canvas2D::triangle(Vec2 a, Vec2 b, Vec2 c, Vec4 color) {
    if (color.w <= 0.0f) return;
    unsigned texture = 0;
    Vec2 uv = plainColourIn(texture);
    // plainColourIn() hands back the batch's own texture for an atlas or white_, so waiting
    // vertices are flushed here just after a picture.
    if (batchTexture_ != texture) {
        flush();
        batchTexture_ = texture;
    }
    uint8_t cr = toByte(color.x), cg = toByte(color.y), cb = toByte(color.z), ca = toByte(color.w);
    vertices_.insert(vertices_.end(), {Vertex{a.x, a.y, uv.x, uv.y, cr, cg, cb, ca},
                                       Vertex{b.x, b.y, uv.x, uv.y, cr, cg, cb, ca},
                                       Vertex{c.x, c.y, uv.x, uv.y, cr, cg, cb, ca}});
}

void Canvas2D::line(Vec2 from, Vec2 to, float width, Vec4 color) {
    Vec2 along = to - from;
    float length = std::sqrt(along.x * along.x + along.y * along.y);
    // The negated comparisons also reject NaN, which `length <= 0.0f` would let through.
    if (!(length > 0.0f) || !(width > 0.0f) || !std::isfinite(length)) return;
    // Perpendicular to the line and half its width long: from (0, 0) to (10, 0) at width 2 it is
    // (0, 10) * 0.1 = (0, 1), a band from y = -1 to 1.
    Vec2 side = Vec2(-along.y, along.x) * (0.5f * width / length);
    triangle(from - side, from + side, to + side, color);
    triangle(from - side, to + side, to - side, color);
}

void Canvas2D::image(TextureId texture, Rect2D r, Vec4 tint, Vec2 uvTopLeft, Vec2 uvBottomRight) {
    auto it = textures_.find(texture);
    // An unknown id, 0 included, draws a plain rectangle in the tint. It takes white_ and not the
    // batch's atlas, since the caller's uv corners would show glyphs there.
    quad(it != textures_.end() ? it->second : white_, r, uvTopLeft, uvBottomRight, tint);
}

void Canvas2D::prepareText(const std::vector<float>& sizes) {
    font_->prepare(sizes);
    for (float size : sizes)
        if (const Font::Atlas* atlas = font_->atlasFor(size)) atlasTexture(*atlas);
}

unsigned Canvas2D::atlasTexture(const Font::Atlas& atlas) {
    if (auto it = atlases_.find(atlas.id); it != atlases_.end()) return it->second;
    // One row more than the atlas, fully covered: where plain shapes take their colour.
    std::vector<uint8_t> rgba((atlas.coverage.size() + static_cast<size_t>(atlas.width)) * 4, 255);
    // Coverage goes into alpha alone and the colour stays white, so the vertex colour tints the
    // glyph and filtered edges do not darken.
    for (size_t i = 0; i < atlas.coverage.size(); ++i) rgba[4 * i + 3] = atlas.coverage[i];
    GLuint t = makeTexture(atlas.width, atlas.height + 1, rgba.data(), true);
    atlases_[atlas.id] = t;
    const float rows = static_cast<float>(atlas.height + 1);
    // The middle of the extra row, so filtering picks up no glyph texels: an atlas 255 rows high
    // gives 255.5 / 256, and its own v range shrinks by 255 / 256.
    atlasWhite_[t] = (static_cast<float>(atlas.height) + 0.5f) / rows;
    atlasScale_[t] = static_cast<float>(atlas.height) / rows;
    return t;
}

void Canvas2D::text(std::string_view utf8, Rect2D box, const TextStyle& style) {
    if (utf8.empty() || !font_ || !font_->loaded()) return;
    glyphs_.clear();
    const Font::Atlas* atlas = font_->layout(utf8, style.size, box, style.align, style.wrap, glyphs_);
    if (!atlas) return;
    // Must come before atlasScale_ is read, because it fills that entry for a new atlas.
    GLuint t = atlasTexture(*atlas);
    const Vec2 scale(1.0f, atlasScale_[t]);  // the atlas's own rows, above the covered one
    for (const GlyphQuad& g : glyphs_) quad(t, g.screen, g.uvTopLeft * scale, g.uvBottomRight * scale, style.color);
}

Vec2 Canvas2D::measureText(std::string_view utf8, float size, float wrapWidth) {
    return font_ && font_->loaded() ? font_->measure(utf8, size, wrapWidth) : Vec2(0.0f);
}

// Ids count up and are not handed out again after destroyTexture(), so a stale one draws as plain
// colour, not as another picture. Bad input gives 0.
TextureId Canvas2D::createTexture(int width, int height, const uint8_t* rgba, bool smooth) {
    if (width <= 0 || height <= 0 || !rgba) return 0;
    TextureId id = nextTexture_++;
    textures_[id] = makeTexture(width, height, rgba, smooth);
    return id;
}

// `rgba` must hold rows * width * 4 bytes, and the rows must lie inside the texture.
void Canvas2D::updateTextureRows(TextureId texture, int width, int firstRow, int rows, const uint8_t* rgba) {
    auto it = textures_.find(texture);
    if (it == textures_.end() || rows <= 0) return;
    flush();  // a batch may still use what it showed
    glBindTexture(GL_TEXTURE_2D, it->second);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void Canvas2D::destroyTexture(TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    flush();  // a batch may still use it
    glDeleteTextures(1, &it->second);
    textures_.erase(it);
}

// Empties the list but keeps batchTexture_, so further shapes with the same texture simply start a
// new batch.
void Canvas2D::flush() {
    if (vertices_.empty()) return;
    glUseProgram(program_);
    // A drawable of zero size would otherwise make the vertex shader divide by zero.
    glUniform2f(uScreen_, std::max(size_.x, 1.0f), std::max(size_.y, 1.0f));
    glUniform1i(uTexture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    if (vao_) glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glEnableVertexAttribArray(kPosition);
    // The last argument is a byte offset into the buffer bound to GL_ARRAY_BUFFER, so buffer_ has
    // to be bound first.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(kColor);
    // GL_TRUE maps the bytes 0 to 255 onto 0.0 to 1.0 for the shader.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    if (vao_) glBindVertexArray(0);
    if (!vao_) {
        // The 3D pass of a 2.1 context sets its own attributes; leave none switched on for it.
        glDisableVertexAttribArray(kUv);
        glDisableVertexAttribArray(kColor);
    }
    ++drawCalls_;
    vertices_.clear();
}

}  // namespace frontend
