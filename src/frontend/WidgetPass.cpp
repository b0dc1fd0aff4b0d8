// The widget pass.
#include "frontend/WidgetPass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WidgetInput.h"

namespace frontend {

namespace {

using platform::GameObject;

constexpr float kPi = 3.14159265358979f;

Rect2D toRect(const platform::Rect& r) { return Rect2D{r.min, r.size}; }

// The switch has no default, so a compiler that checks enum switches can point out an alignment
// added later. The return after it serves a value that is none of the enumerators.
Align alignOf(platform::TextAlignment a) {
    switch (a) {
        case platform::TextAlignment::UpperLeft: return Align::UpperLeft;
        case platform::TextAlignment::UpperCenter: return Align::UpperCenter;
        case platform::TextAlignment::UpperRight: return Align::UpperRight;
        case platform::TextAlignment::MiddleLeft: return Align::MiddleLeft;
        case platform::TextAlignment::MiddleCenter: return Align::MiddleCenter;
        case platform::TextAlignment::MiddleRight: return Align::MiddleRight;
        case platform::TextAlignment::LowerLeft: return Align::LowerLeft;
        case platform::TextAlignment::LowerCenter: return Align::LowerCenter;
        case platform::TextAlignment::LowerRight: return Align::LowerRight;
    }
    return Align::UpperLeft;
}

// Where a ray from the centre of `r` at `angle` (clockwise from straight up) leaves it.
Vec2 edgePoint(Rect2D r, float angle) {
    // Angles run clockwise from straight up, so the sine gives x and the cosine y, with y growing
    // upwards. tx and ty are the distances to the side edges and to the top or bottom edge, and
    // the nearer one is where the ray leaves. For a 100x50 rectangle at a quarter turn, tx is 50
    // and the point lies 50 right of the centre.
    Vec2 c = r.min + r.size * 0.5f, half = r.size * 0.5f;
    Vec2 d(std::sin(angle), std::cos(angle));
    float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
}

// The rectangle that a picture of `pictureSize` takes inside `r` when it keeps its shape.
Rect2D keepAspect(Rect2D r, Vec2 pictureSize) {
    // An empty picture would divide by zero below, so the rectangle is then used as it is.
    if (pictureSize.x <= 0.0f || pictureSize.y <= 0.0f || r.size.x <= 0.0f || r.size.y <= 0.0f) return r;
    // The smaller ratio makes the whole picture fit, and the spare room is split evenly. A 200x100
    // picture in a 100x100 rectangle gets k = 0.5, so it is drawn 100x50 and starts 25 above the
    // bottom.
    float k = std::min(r.size.x / pictureSize.x, r.size.y / pictureSize.y);
    Vec2 size = pictureSize * k;
    return Rect2D{r.min + (r.size - size) * 0.5f, size};
}

// The step is held to half of each side so the size cannot turn negative: a 10x4 rectangle inset
// by 3 is inset by 2 and becomes 6x0.
Rect2D inset(Rect2D r, float by) {
    by = std::min({by, r.size.x * 0.5f, r.size.y * 0.5f});
    return Rect2D{r.min + Vec2(by), r.size - Vec2(2.0f * by)};
}

bool hasEnabled(const std::vector<platform::Image*>& images) {
    return std::any_of(images.begin(), images.end(), [](const platform::Image* i) { return i->enabled(); });
}

// A picture over `r`: a panel in nine parts with corners `corner` pixels wide, anything else stretched.
void drawPicture(Canvas2D& canvas, const PictureAtlas::Placed& p, Rect2D r, Vec4 color, float corner) {
    if (p.border <= 0.0f) {
        canvas.image(p.texture, r, color, p.uvTopLeft, p.uvBottomRight);
        return;
    }
    // Opposite corners may meet but not cross. With a corner of 14 in a panel 20 high, k is 10,
    // the middle row has no height and the size test in the loop skips it. The texture cuts stay
    // at the full border, so a smaller corner is shrunk, not cropped.
    const float k = std::min({corner, r.size.x * 0.5f, r.size.y * 0.5f});
    const float xs[4] = {r.min.x, r.min.x + k, r.max().x - k, r.max().x};
    const float ys[4] = {r.max().y, r.max().y - k, r.min.y + k, r.min.y};  // from the top
    const float us[4] = {p.uvTopLeft.x, p.uvTopLeft.x + p.borderUv.x, p.uvBottomRight.x - p.borderUv.x, p.uvBottomRight.x};
    const float vs[4] = {p.uvTopLeft.y, p.uvTopLeft.y + p.borderUv.y, p.uvBottomRight.y - p.borderUv.y, p.uvBottomRight.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // ys runs downwards from the top to match vs, so row j has ys[j + 1] as its lower
            // edge, which is the rectangle's min.
            const Rect2D part{{xs[i], ys[j + 1]}, {xs[i + 1] - xs[i], ys[j] - ys[j + 1]}};
            if (part.size.x > 0.0f && part.size.y > 0.0f)
                canvas.image(p.texture, part, color, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
        }
}

void drawImage(Canvas2D& canvas, const platform::Image& image, Rect2D r, Vec4 tint, const PictureAtlas::Placed* picture,
               float scale) {
    Vec4 color = image.color * tint;
    // With no picture the colour that belongs to the name takes its place; a picture brings its
    // own colours, so there only the image's colour and the tint apply.
    if (!picture && !image.sprite.name.empty()) color *= pictureColor(image.sprite.name);
    if (color.w <= 0.0f) return;
    if (picture && (image.preserveAspect || picture->keepShape)) r = keepAspect(r, picture->pixels);
    else if (image.preserveAspect) r = keepAspect(r, image.sprite.size);
    // The corner width follows the canvas scale and not the size of r, so large and small panels
    // get equal corners: a border of 20 at scale 1.5 gives 21 pixels.
    const float corner = picture ? picture->border * 0.7f * scale : 0.0f;
    const bool filled = image.type == platform::Image::Type::Filled;
    if (filled && image.fillMethod == platform::Image::FillMethod::Radial360) {
        // The triangles carry no texture, so the name's flat colour, left out above when there is
        // a picture, is needed here after all.
        if (picture) color *= pictureColor(image.sprite.name);
        std::vector<Vec2> t = fillTriangles(r, image.fillMethod, image.fillAmount());
        for (size_t i = 0; i + 2 < t.size(); i += 3) canvas.triangle(t[i], t[i + 1], t[i + 2], color);
        return;
    }
    // A linear fill shows the part from its starting side; a panel keeps its ends rounded.
    Rect2D shown = r;
    // A copy, because a partial fill moves the texture edges below and the atlas entry must stay
    // whole.
    PictureAtlas::Placed part = picture ? *picture : PictureAtlas::Placed{};
    if (filled && image.fillMethod == platform::Image::FillMethod::Horizontal) {
        shown.size.x *= image.fillAmount();
        // The texture is cut by the same share as the width, or the whole picture would be
        // squeezed into the filled part. With u from 0.2 to 0.6 and a fill of 0.25, the right edge
        // becomes 0.3.
        if (part.border <= 0.0f) part.uvBottomRight.x = glm::mix(part.uvTopLeft.x, part.uvBottomRight.x, image.fillAmount());
    } else if (filled) {
        shown.size.y *= image.fillAmount();
        // The fill rises from the bottom, so the bottom v stays and the top v moves towards it:
        // from 0.2 (top) and 0.6 (bottom), a fill of 0.25 shows 0.5 to 0.6.
        if (part.border <= 0.0f) part.uvTopLeft.y = glm::mix(part.uvBottomRight.y, part.uvTopLeft.y, image.fillAmount());
    }
    if (shown.size.x <= 0.0f || shown.size.y <= 0.0f) return;
    if (picture) drawPicture(canvas, part, shown, color, corner);
    else canvas.rect(shown, color);
}

void drawText(Canvas2D& canvas, const platform::Text& label, Rect2D r, float scale) {
    std::string shown = label.plainText();
    if (shown.empty() || label.color.w <= 0.0f) return;
    TextStyle style;
    // labelSizes works out the same size for baking ahead; change both together, or labels will
    // need sizes that were not prepared.
    style.size = static_cast<float>(std::max(label.fontSize, 1)) * scale;
    style.color = label.color;
    style.align = alignOf(label.alignment);
    style.wrap = true;
    canvas.text(shown, r, style);
}

void drawSlider(Canvas2D& canvas, const platform::Slider& slider, Rect2D r, bool pictured, Vec4 tint) {
    // Clamped so the bar cannot outgrow its track and the knob's centre stays on it.
    const float t = std::clamp(slider.normalizedValue(), 0.0f, 1.0f);
    Rect2D track{{r.min.x, r.min.y + r.size.y / 3.0f}, {r.size.x, r.size.y / 3.0f}};
    if (!pictured) canvas.rect(track, Vec4(0.45f, 0.45f, 0.5f, 0.9f) * tint);
    canvas.rect(Rect2D{track.min, {track.size.x * t, track.size.y}}, Vec4(0.35f, 0.62f, 0.95f, 1.0f) * tint);
    const float knob = std::min(r.size.y * 0.8f, std::max(r.size.x, 1.0f));
    // This is the knob's centre, so at either end half of the knob reaches past r. With r 200 wide
    // and 20 high, the knob is 16 and spans -8 to 8 from the left edge at t = 0.
    const float x = r.min.x + r.size.x * t;
    canvas.rect(Rect2D{{x - knob * 0.5f, r.min.y + (r.size.y - knob) * 0.5f}, {knob, knob}}, Vec4(0.95f, 0.95f, 0.95f, 1.0f) * tint);
}

void drawToggle(Canvas2D& canvas, const platform::Toggle& toggle, Rect2D r, Vec4 tint) {
    const float side = std::min(r.size.x, r.size.y);
    // The box is a square at the left edge, centred in height. For a side of 40 the frame is 4
    // pixels wide and the mark, inset by 10, is 20 across.
    Rect2D box{{r.min.x, r.min.y + (r.size.y - side) * 0.5f}, {side, side}};
    canvas.rect(box, Vec4(0.85f, 0.85f, 0.85f, 1.0f) * tint);
    canvas.rect(inset(box, side * 0.1f), Vec4(0.15f, 0.15f, 0.17f, 1.0f) * tint);
    if (toggle.isOn()) canvas.rect(inset(box, side * 0.25f), Vec4(0.3f, 0.85f, 0.4f, 1.0f) * tint);
}

// The end of `s` that fits `width` at `size`, cut at a character boundary.
std::string_view tailThatFits(Canvas2D& canvas, std::string_view s, float size, float width) {
    // Characters are dropped from the front until the rest fits, so the end of the text, where the
    // caret stands, stays in view. The rest is measured again after each cut, and the result is
    // empty when not even the last character fits.
    while (!s.empty() && canvas.measureText(s, size).x > width) {
        // UTF-8 continuation bytes have 10 as their top bits; skipping them with their first byte
        // removes a two-byte character whole instead of leaving half of it.
        size_t cut = 1;
        while (cut < s.size() && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) ++cut;
        s.remove_prefix(cut);
    }
    return s;
}

void drawField(Canvas2D& canvas, const platform::InputField& field, Rect2D r, bool pictured, float scale, Vec4 tint) {
    if (!pictured) canvas.rect(r, Vec4(0.95f, 0.95f, 0.95f, 1.0f) * tint);
    // At most a quarter of the width on each side, so a narrow field keeps at least half of it for
    // text.
    const float pad = std::min(8.0f * scale, r.size.x * 0.25f);
    Rect2D area{{r.min.x + pad, r.min.y}, {std::max(r.size.x - 2.0f * pad, 0.0f), r.size.y}};
    TextStyle style;
    style.size = std::max(r.size.y * 0.5f, 6.0f);
    style.align = Align::MiddleLeft;
    std::string_view shown = tailThatFits(canvas, field.text(), style.size, area.size.x);
    // This asks the field's text and not the shown tail, which can be empty in a very narrow field
    // that does hold text; the placeholder must not appear then.
    if (field.text().empty()) {
        style.color = Vec4(0.5f, 0.5f, 0.5f, 1.0f) * tint;
        canvas.text(tailThatFits(canvas, field.placeholder, style.size, area.size.x), area, style);
    } else {
        style.color = Vec4(0.1f, 0.1f, 0.12f, 1.0f) * tint;
        canvas.text(shown, area, style);
    }
    if (field.isFocused()) {
        const float x = area.min.x + (shown.empty() ? 0.0f : canvas.measureText(shown, style.size).x) + 1.0f;
        const float h = style.size * 1.1f;
        canvas.rect(Rect2D{{x, r.min.y + (r.size.y - h) * 0.5f}, {std::max(2.0f * scale, 1.0f), h}},
                    Vec4(0.1f, 0.1f, 0.12f, 1.0f));
    }
}

void drawObject(Canvas2D& canvas, GameObject& o, Rect2D r, float scale, const PictureAtlas* pictures) {
    const platform::Selectable* pressable = nullptr;
    // If several are enabled, the last one decides the tint.
    for (auto* s : o.getComponents<platform::Selectable>())
        if (s->enabled()) pressable = s;
    Vec4 tint(1.0f);
    // Not being interactable goes before being pressed, so a widget disabled during a press looks
    // disabled.
    if (pressable && !pressable->interactable) tint = kDisabledTint;
    else if (pressable && pressable->isPressed()) tint = kPressedTint;

    const std::vector<platform::Image*> images = o.getComponents<platform::Image>();
    for (const platform::Image* image : images) {
        if (!image->enabled()) continue;
        const PictureAtlas::Placed* picture = nullptr;
        // An image without a sprite name gets the rounded panel only on a pressable widget;
        // elsewhere it stays a plain rectangle.
        if (pictures) picture = image->sprite.name.empty() ? (pressable ? pictures->plainPanel() : nullptr) : pictures->find(image->sprite.name);
        drawImage(canvas, *image, r, pressable ? tint : Vec4(1.0f), picture, scale);
    }
    // Images are drawn first, the controls over them and the labels last. An enabled image counts
    // as a picture here even if it has no sprite name, and it then replaces the control's own
    // background.
    const bool pictured = hasEnabled(images);
    if (auto* slider = o.getComponent<platform::Slider>(); slider && slider->enabled())
        drawSlider(canvas, *slider, r, pictured, tint);
    if (auto* toggle = o.getComponent<platform::Toggle>(); toggle && toggle->enabled() && !pictured && !toggle->graphic)
        drawToggle(canvas, *toggle, r, tint);
    if (auto* field = o.getComponent<platform::InputField>(); field && field->enabled())
        drawField(canvas, *field, r, pictured, scale, tint);
    for (const platform::Text* label : o.getComponents<platform::Text>())
        if (label->enabled()) drawText(canvas, *label, r, scale);
}

}  // namespace

std::vector<Vec2> fillTriangles(Rect2D r, platform::Image::FillMethod method, float amount) {
    std::vector<Vec2> out;
    // Clamping lets NaN through, so an amount that is not finite is turned into an empty fill
    // first.
    amount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
    if (amount <= 0.0f || r.size.x <= 0.0f || r.size.y <= 0.0f) return out;
    auto quad = [&](Vec2 lo, Vec2 hi) {
        // With y upwards these two triangles run counter-clockwise while the radial fan runs
        // clockwise, so whoever draws them must not drop triangles by their winding.
        out.insert(out.end(), {lo, {hi.x, lo.y}, hi, lo, hi, {lo.x, hi.y}});
    };
    switch (method) {
        case platform::Image::FillMethod::Horizontal:
            quad(r.min, {r.min.x + r.size.x * amount, r.max().y});
            break;
        case platform::Image::FillMethod::Vertical:
            quad(r.min, {r.max().x, r.min.y + r.size.y * amount});
            break;
        case platform::Image::FillMethod::Radial360: {
            // A fan from the centre; the rectangle's corners are among its edge points, so each
            // triangle's outer side lies along one edge and the shape is exact.
            const float end = amount * 2.0f * kPi;
            const Vec2 half = r.size * 0.5f;
            // For a 100x50 rectangle this is about 63 degrees, and the other corners follow by
            // symmetry at about 117, 243 and 297.
            const float corner = std::atan2(half.x, half.y);  // clockwise from up to the top-right corner
            std::vector<float> angles{0.0f};
            // The corners are listed in rising order, which the fan needs. Only those strictly
            // before the end go in, so a fill that stops on a corner gets no empty triangle. At
            // amount 0.5 in a 100x50 rectangle the angles are 0, 63, 117 and 180 degrees, giving
            // three triangles.
            for (float a : {corner, kPi - corner, kPi + corner, 2.0f * kPi - corner})
                if (a < end) angles.push_back(a);
            angles.push_back(end);
            const Vec2 c = r.min + half;
            for (size_t i = 0; i + 1 < angles.size(); ++i)
                out.insert(out.end(), {c, edgePoint(r, angles[i]), edgePoint(r, angles[i + 1])});
            break;
        }
    }
    return out;
}

void drawWidgets(Canvas2D& canvas, platform::World& world, const PictureAtlas* pictures) {
    auto* input = world.findService<platform::WidgetInput>();
    if (!input) return;
    const Vec2 screen = input->screenSize();
    const platform::Canvas* lastRoot = nullptr;
    float scale = 1.0f;
    input->visitInDrawOrder([&](GameObject& o, const platform::Rect& r) {
        const platform::Canvas* root = platform::Canvas::rootOf(o);
        if (root && root->worldSpace) return;  // drawn with the world's effects
        // The scale is worked out again only when the root canvas changes. The starting pair, no
        // root and scale 1, already suits a widget that has no canvas.
        if (root != lastRoot) {
            lastRoot = root;
            scale = root ? root->scaleFactor(screen) : 1.0f;
        }
        drawObject(canvas, o, toRect(r), scale, pictures);
    });
}

std::vector<float> labelSizes(const platform::World& world) {
    auto* input = world.findService<platform::WidgetInput>();
    if (!input) return {};
    std::vector<float> sizes;
    for (const platform::Text* label : world.findObjectsOfType<platform::Text>(true)) {
        const platform::Canvas* root = platform::Canvas::rootOf(label->gameObject());
        // This must match the size drawText uses, down to the scale, and the router's screen size
        // must be set beforehand. Equal inputs give exactly equal floats, so the plain comparison
        // below is enough to find repeats.
        const float size = static_cast<float>(std::max(label->fontSize, 1)) * (root ? root->scaleFactor(input->screenSize()) : 1.0f);
        if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) sizes.push_back(size);
    }
    return sizes;
}

}  // namespace frontend
