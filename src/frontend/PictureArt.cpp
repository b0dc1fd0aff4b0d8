// The pictures painted from their names: shapes are distance functions, filled with soft edges.
#include "frontend/PictureArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace frontend {

namespace {

using platform::Vec2;
using platform::Vec4;
using Distance = std::function<float(Vec2)>;  // negative inside, in pixels

constexpr float kPi = 3.14159265358979f;

// Depends on nothing but the bytes of the name, so a name gets the same colours and patterns in
// every run. The bytes are taken as unsigned so that those above 127 are not sign-extended into
// the hash.
uint32_t hashOf(std::string_view s) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, hence the cast through unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool has(const std::string& s, std::string_view part) { return s.find(part) != std::string::npos; }

// The hue is in turns, and fmod lets it run past 1. Each channel is the same trapezoid shifted
// round the wheel. For h = 0, s = 1, v = 1 the offsets 5, 3 and 1 give 1, 0 and 0, which is red.
Vec4 hsv(float h, float s, float v) {
    auto channel = [&](float n) {
        float k = std::fmod(n + h * 6.0f, 6.0f);
        return v - v * s * std::clamp(std::min(k, 4.0f - k), 0.0f, 1.0f);
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f), 1.0f};
}

platform::Vec3 V3(Vec4 c) { return platform::Vec3(c); }
Vec4 mixed(Vec4 a, Vec4 b, float t) { return a + (b - a) * t; }
Vec4 lighter(Vec4 c, float t) { return Vec4(glm::mix(V3(c), platform::Vec3(1.0f), t), c.w); }
Vec4 darker(Vec4 c, float t) { return Vec4(V3(c) * (1.0f - t), c.w); }

// The number at the end of a name ("flag_3" -> 3), or the name's hash.
uint32_t indexOf(std::string_view name) {
    // Walks back over the trailing digits only, so "flag_12" gives 12, while a name with digits
    // just in the middle is hashed.
    size_t end = name.size(), start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    if (start == end) return hashOf(name);
    return static_cast<uint32_t>(std::stoul(std::string(name.substr(start))));
}

// ---- Distances -------------------------------------------------------------------------------

Distance box(Vec2 lo, Vec2 hi, float radius = 0.0f) {
    // The half size is reduced by the radius and the radius is taken off again at the end, so
    // rounding the corners leaves the outer size unchanged. For a square box from 0 to 10, the
    // point (13, 5) gives q = (3, -5) and a distance of 3, and the centre gives -5.
    const Vec2 c = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
    return [=](Vec2 p) {
        Vec2 q = glm::abs(p - c) - half + Vec2(radius);
        return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

Distance circle(Vec2 c, float r) {
    return [=](Vec2 p) { return glm::length(p - c) - r; };
}

// The thickness is split evenly about r: a radius of 10 with thickness 4 covers distances 8 to 12
// from the centre.
Distance ring(Vec2 c, float r, float thickness) {
    return [=](Vec2 p) { return std::abs(glm::length(p - c) - r) - thickness * 0.5f; };
}

// The distance to the nearest point of the line, so the ends come out round. The floor of 1e-6
// avoids dividing by zero when both ends coincide, and the shape is then a dot.
Distance segment(Vec2 a, Vec2 b, float thickness) {
    return [=](Vec2 p) {
        const Vec2 ab = b - a;
        const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
        return glm::length(p - (a + ab * t)) - thickness * 0.5f;
    };
}

// The size is the distance to the nearest edge, and the sign comes from counting the edges crossed
// by a ray to the right: an odd count is inside. Corners may be listed in either direction, and no
// points at all give a far distance that fills nothing.
Distance polygon(std::vector<Vec2> pts) {
    return [pts = std::move(pts)](Vec2 p) {
        float d = 1e30f;
        bool inside = false;
        // j trails i by one and starts at the last point, so the first round handles the closing
        // edge.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Vec2 a = pts[j], b = pts[i], ab = b - a;
            const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
            d = std::min(d, glm::length(p - (a + ab * t)));
            // Counting one end of each edge as above and not the other makes a ray through a
            // shared corner count properly. A horizontal edge fails the first test, so the
            // division never meets a zero height.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
        }
        return inside ? -d : d;
    };
}

// Ten corners, 36 degrees apart, alternate between the two radii. With no turn the first lies
// straight above the centre, since y grows downwards in these pictures.
Distance star(Vec2 c, float outer, float inner, float turn = 0.0f) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = turn + static_cast<float>(i) * kPi / 5.0f;
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back(c + Vec2(std::sin(a), -std::cos(a)) * r);
    }
    return polygon(std::move(pts));
}

// The smallest distance makes a union, so an outline grown from it runs round the whole figure and
// not round each part. An empty list covers nothing.
Distance joined(std::vector<Distance> parts) {
    return [parts = std::move(parts)](Vec2 p) {
        float d = 1e30f;
        for (const Distance& part : parts) d = std::min(d, part(p));
        return d;
    };
}

// A point stays only if it is inside the first shape and outside the second. Negating the second
// distance turns that shape inside out, and the larger value keeps what both share.
Distance without(Distance a, Distance cut) {
    return [=](Vec2 p) { return std::max(a(p), -cut(p)); };
}

// Moves the edge outwards by that many pixels along the distance field, which is how icon() gets
// its outline.
Distance grown(Distance a, float by) {
    return [=](Vec2 p) { return a(p) - by; };
}

// ---- The painter -----------------------------------------------------------------------------

class Painter {
public:
    // The canvas starts fully transparent, so whatever no shape covers keeps an alpha of 0.
    Painter(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * static_cast<size_t>(h), Vec4(0.0f)) {}
    int width() const { return w_; }
    int height() const { return h_; }
    Vec2 size() const { return Vec2(static_cast<float>(w_), static_cast<float>(h_)); }

    // Fills the shape; the colour may change down the picture (y from 0 at the top to 1 at the bottom).
    // Every distance here is a true distance or a lower bound of one, so it changes by at most one
    // pixel per pixel: a tile whose centre lies further from the shape than the tile's half diagonal
    // (and the half pixel of the soft edge) has no pixel the shape covers, and is left alone.
    void fill(const Distance& shape, const std::function<Vec4(float y)>& colour) {
        // The colour is worked out once for each row, at the middle of the row, so a colour
        // function sees the height in the picture and never x.
        std::vector<Vec4> rowColour(static_cast<size_t>(h_));
        for (int y = 0; y < h_; ++y) rowColour[static_cast<size_t>(y)] = colour((static_cast<float>(y) + 0.5f) / static_cast<float>(h_));
        // For tiles of 8 pixels this is 0.5 + 5.66, about 6.16 pixels. A shape whose function
        // overstates its distance would lose whole tiles here, so new shapes must keep to the
        // bound.
        const float reach = 0.5f + static_cast<float>(kTile) * 0.7072f;
        for (int ty = 0; ty < h_; ty += kTile)
            for (int tx = 0; tx < w_; tx += kTile) {
                // Tiles at the right and lower edges are cut to the picture. Their half diagonal
                // is then smaller, so the same reach still holds.
                const int x1 = std::min(tx + kTile, w_), y1 = std::min(ty + kTile, h_);
                const Vec2 centre(static_cast<float>(tx + x1) * 0.5f, static_cast<float>(ty + y1) * 0.5f);
                if (shape(centre) > reach) continue;
                for (int y = ty; y < y1; ++y)
                    for (int x = tx; x < x1; ++x) {
                        // The edge is one pixel wide: a pixel centre right on the outline is half
                        // covered, one half a pixel inside is fully covered, and one half a pixel
                        // outside is not covered.
                        const float cover = std::clamp(0.5f - shape(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)), 0.0f, 1.0f);
                        if (cover > 0.0f)
                            blend(px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)], rowColour[static_cast<size_t>(y)], cover);
                    }
            }
    }
    void fill(const Distance& shape, Vec4 colour) {
        fill(shape, [colour](float) { return colour; });
    }
    // The shape with a dark outline and a light-to-dark body, the way every icon is drawn.
    void icon(const Distance& shape, Vec4 colour, float outline = 2.0f) {
        // The grown dark shape must go first; the body then covers all of it but the outline.
        fill(grown(shape, outline), darker(colour, 0.7f));
        fill(shape, [colour](float y) { return mixed(lighter(colour, 0.35f), darker(colour, 0.18f), y); });
    }

    Picture done(int border, bool keepShape) const {
        Picture p;
        p.width = w_;
        p.height = h_;
        p.border = border;
        p.keepShape = keepShape;
        p.rgba.reserve(px_.size() * 4);
        // Writes red, green, blue and alpha for each pixel, rows from the top. Values are clamped
        // and rounded, so 0.5 becomes 128. The colour is not multiplied by the alpha.
        for (const Vec4& c : px_)
            for (int i = 0; i < 4; ++i) p.rgba.push_back(static_cast<uint8_t>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255.0f)));
        return p;
    }

private:
    static constexpr int kTile = 8;  // pixels along a side of the tiles a fill skips

    // Lays the source over what is there, with colours kept unmultiplied; the division by the new
    // alpha restores that form. Over an empty pixel, half cover gives the source's own colour at
    // half its alpha, with no dark fringe. When both are transparent the early return avoids
    // dividing by zero.
    static void blend(Vec4& dst, Vec4 src, float cover) {
        const float a = src.w * cover;
        const float out = a + dst.w * (1.0f - a);
        if (out <= 0.0f) return;
        const platform::Vec3 rgb = (V3(src) * a + V3(dst) * dst.w * (1.0f - a)) / out;
        dst = Vec4(rgb, out);
    }

    int w_, h_;
    std::vector<Vec4> px_;
};

// ---- The kinds of picture ---------------------------------------------------------------------

enum class Kind { Panel, Backdrop, Flag, Avatar, Weapon, Coin, Star, Lock, Badge, SoundOn, SoundMuted, FireManual,
                  FireAuto, Check, MapCard, Banner, Crosshair, Logo, Underline };

// Which weapon a weapon's picture shows, from what the scene said or, failing that, its name.
std::string weaponWord(const std::string& name, std::string_view look) {
    // The scene's word is used as it is, only in lower case. One that weapon() does not know is
    // drawn as the rifle.
    if (!look.empty()) return lower(look);
    // The first word found wins, so a name with both "launcher" and "grenade" shows the launcher.
    // "hmg" and "rpg" are turned into the words that weapon() tests for.
    for (const char* word : {"pistol", "sniper", "shotgun", "smg", "hmg", "rpg", "launcher", "grenade"})
        if (has(name, word)) return std::string(word) == "hmg" ? "machinegun" : std::string(word) == "rpg" ? "launcher" : word;
    return "rifle";
}

// Expects the name in lower case. The tests run from exact names and prefixes to loose substrings
// and the first match decides, so moving one can change which picture a name gets.
Kind kindOf(const std::string& n, std::string_view look) {
    if (!look.empty()) return Kind::Weapon;
    if (n == "crosshair") return Kind::Crosshair;
    // The two excepted names start like flags but are not: "flagselected" goes on to become an
    // underline and "flagpanel" a panel.
    if (n.starts_with("flag") && n != "flagselected" && n != "flagpanel") return Kind::Flag;
    if (n.starts_with("playericon") || (n.starts_with("avatar") && n != "avatarselected")) return Kind::Avatar;
    if ((n.ends_with("selected") && (n.starts_with("flag") || n.starts_with("avatar"))) || n.ends_with("highlighter") ||
        n == "levelframe")
        return Kind::Underline;
    if (n.starts_with("icon ") || n.starts_with("wheel ") || n.starts_with("model_") || n.starts_with("weapon_") ||
        n.starts_with("kill") || n == "weaponimage" || n == "scarl" || n == "hmg" || n == "allweapons")
        return Kind::Weapon;
    if (has(n, "coin")) return Kind::Coin;
    if (n == "soundon") return Kind::SoundOn;
    if (n == "soundmuted") return Kind::SoundMuted;
    if (n == "firemanual") return Kind::FireManual;
    if (n == "fireauto") return Kind::FireAuto;
    if (n == "dayclaimed") return Kind::Check;
    if (n.starts_with("map_")) return Kind::MapCard;
    if (n.starts_with("tdm")) return Kind::Banner;
    if (n == "studiologo") return Kind::Logo;
    // A name that also holds "data" is left to the later tests and is normally a panel.
    if (has(n, "lock") && !has(n, "data")) return Kind::Lock;
    // "start" contains "star", so without the second test "btnstart" would be painted as a star
    // instead of a button.
    if (has(n, "star") && !has(n, "start")) return Kind::Star;
    if (has(n, "badge") && n != "weaponbadge") return Kind::Badge;
    if ((n.ends_with("background") && n != "notebackground") || n == "loadingscreen") return Kind::Backdrop;
    return Kind::Panel;
}

// The colour of a panel or a button, after the part it plays.
Vec4 panelColour(const std::string& n, std::string_view name) {
    // The state is tested before the part, so a selected button gets the selected colour whatever
    // its other words say.
    if (has(n, "equiped") || n.ends_with("selected") || n.ends_with("on")) return style::kSelected;
    for (const char* word : {"play", "buy", "ok", "yes", "start", "next", "claim", "equip", "present", "watch"})
        if (n.starts_with("btn" + std::string(word)) || n.starts_with("day" + std::string(word))) return style::kAction;
    // These must match the whole name. As a prefix, "btnno" would also catch "btnnote", which
    // instead reaches the plain button colour below.
    for (const char* word : {"back", "no", "quit", "close", "cancel"})
        if (n == "btn" + std::string(word)) return style::kQuiet;
    if (n.ends_with("off") || n.ends_with("normal")) return darker(style::kButton, 0.25f);
    if (n == "namefield") return Vec4(0.93f, 0.94f, 0.96f, 1.0f);
    if (has(n, "stage")) return Vec4(0.6f, 0.66f, 0.74f, 1.0f);  // a light stand, so a dark weapon reads on it
    if (n == "statbar" || n == "loadingbar") return style::kAction;
    if (n.starts_with("btn") || n.starts_with("day")) return style::kButton;
    // The loose words come last, after all buttons have been dealt with. A button whose name holds
    // "list" or "card" therefore keeps its button colour.
    for (const char* word : {"panel", "list", "frame", "track", "bar", "row", "data", "stage", "note", "field", "screen",
                             "badge", "strip", "stand", "card"})
        if (has(n, word)) return style::kPanel;
    // Hashes the name as it was given, upper and lower case included, so two spellings may differ
    // in colour.
    return pictureColor(name);
}

}  // namespace

// A rounded panel: a body darkening downwards, a lighter top edge and a dark rim.
Picture paintPanel(Vec4 c) {
    Painter p(64, 64);
    const float r = 14.0f;
    // The dark base is the full shape. The body painted over it is inset by another 1.5 pixels,
    // and what remains visible is the rim.
    p.fill(box({0.5f, 0.5f}, {63.5f, 63.5f}, r), darker(c, 0.55f));
    p.fill(box({2.0f, 2.0f}, {62.0f, 62.0f}, r - 1.5f), [c](float y) { return mixed(lighter(c, 0.12f), darker(c, 0.14f), y); });
    // The body minus the same body moved 3 pixels down leaves a thin strip along the top. The cut
    // reaches to 66, past the lower edge, so no light shows there.
    p.fill(without(box({2.0f, 2.0f}, {62.0f, 62.0f}, r - 1.5f), box({2.0f, 5.0f}, {62.0f, 66.0f}, r - 1.5f)),
           Vec4(platform::Vec3(lighter(c, 0.5f)), c.w));
    // The border of 20 is wider than the corner radius of 14, so the rounded corners lie wholly
    // inside it.
    return p.done(20, false);
}

namespace {

Picture backdrop(std::string_view name) {
    Painter p(320, 180);
    // The name shifts the hue only between 0.58 and 0.639, so every backdrop stays blue.
    const float hue = 0.58f + static_cast<float>(hashOf(name) % 60u) / 1000.0f;
    const Vec4 top = hsv(hue, 0.55f, 0.42f), bottom = hsv(hue + 0.03f, 0.7f, 0.12f);
    p.fill(box({0, 0}, p.size()), [&](float y) { return mixed(top, bottom, y); });
    // Each stripe leans 180 pixels to the right on its way up, so some must begin left of the
    // picture. The one at x = -144 enters through the left side and reaches the top at 36.
    for (int i = -8; i < 16; ++i) {
        const float x = static_cast<float>(i) * 36.0f;
        p.fill(polygon({{x, 180.0f}, {x + 14.0f, 180.0f}, {x + 194.0f, 0.0f}, {x + 180.0f, 0.0f}}), Vec4(1.0f, 1.0f, 1.0f, 0.035f));
    }
    // The centre lies above the picture, so only the lower part of the circle shows, as a faint
    // glow down to y = 110.
    p.fill(circle({160.0f, -40.0f}, 150.0f), Vec4(1.0f, 1.0f, 1.0f, 0.06f));
    return p.done(0, false);
}

Picture flag(const std::string& n) {
    Painter p(120, 80);
    static const std::array<Vec4, 8> colours = {Vec4(0.1f, 0.3f, 0.75f, 1), Vec4(0.82f, 0.14f, 0.16f, 1), Vec4(0.1f, 0.55f, 0.28f, 1),
                                                Vec4(0.95f, 0.75f, 0.15f, 1), Vec4(0.1f, 0.1f, 0.12f, 1), Vec4(0.96f, 0.96f, 0.96f, 1),
                                                Vec4(0.95f, 0.45f, 0.1f, 1), Vec4(0.35f, 0.7f, 0.95f, 1)};
    static const std::array<const char*, 8> words = {"blue", "red", "green", "gold", "black", "white", "orange", "sky"};
    // The multiplication spreads the hash again, and different bits of it choose the second
    // colour, the pattern and the emblem.
    const uint32_t h = hashOf(n) * 2654435761u;
    uint32_t first = indexOf(n) % 8u;
    // A colour word overrides the number, and when several occur, the later one in the list wins.
    for (uint32_t i = 0; i < 8; ++i)
        if (has(n, words[i])) first = i;
    // The second colour is 3 to 6 places further round the eight and the third is 5, so neither
    // can equal the field's colour. They may equal each other.
    const Vec4 a = colours[first], b = colours[(first + 3u + (h >> 8) % 4u) % 8u], c = colours[(first + 5u) % 8u];
    // Words in the name fix the pattern. Otherwise the number and the hash together pick one of
    // six, so neighbouring numbers do not simply run through the patterns in turn.
    const int pattern = has(n, "stripes") ? 4 : has(n, "star") ? 5 : static_cast<int>((indexOf(n) + (h >> 4)) % 6u);
    const Distance field = box({0, 0}, {120, 80}, 5.0f);
    p.fill(field, a);
    switch (pattern) {
        case 0:  // three bands across
            // The field itself serves as the top band, so only two are painted.
            p.fill(box({0, 27}, {120, 53}), b);
            p.fill(box({0, 53}, {120, 80}, 0.0f), c);
            break;
        case 1:  // three bands down
            p.fill(box({40, 0}, {80, 80}), b);
            p.fill(box({80, 0}, {120, 80}), c);
            break;
        case 2:  // a cross
            p.fill(box({34, 0}, {50, 80}), b);
            p.fill(box({0, 32}, {120, 48}), b);
            break;
        case 3:  // a diagonal
            p.fill(polygon({{0, 80}, {0, 62}, {100, 0}, {120, 0}, {120, 18}, {20, 80}}), b);
            break;
        case 4:  // stripes with a canton
            // Seven stripes of about 11.4 pixels: the odd ones are painted, and the even ones are
            // the field showing through.
            for (int i = 1; i < 7; i += 2) p.fill(box({0, i * 80.0f / 7.0f}, {120, (i + 1) * 80.0f / 7.0f}), b);
            p.fill(box({0, 0}, {50, 46}), c);
            break;
        default:  // a disc
            p.fill(circle({60, 40}, 22.0f), b);
            break;
    }
    // The emblem: a star on the disc, in the canton or the centre.
    const Vec2 at = pattern == 4 ? Vec2(25, 23) : pattern == 2 ? Vec2(42, 40) : Vec2(60, 40);
    // On the disc there is always a star, in the field's colour so that it stands out. The other
    // patterns get a white one for about two hashes in three.
    if (pattern == 5 || h % 3u != 0u) p.fill(star(at, pattern == 4 ? 14.0f : 16.0f, 6.5f), pattern == 5 ? a : Vec4(1.0f));
    // The field minus a copy 2 pixels smaller leaves a dark frame along the edge.
    p.fill(without(box({0, 0}, {120, 80}, 5.0f), box({2, 2}, {118, 78}, 4.0f)), Vec4(0, 0, 0, 0.35f));
    // The cloth's fold: lighter above, darker below.
    p.fill(field, [](float y) { return y < 0.5f ? Vec4(1, 1, 1, 0.12f * (1.0f - 2.0f * y)) : Vec4(0, 0, 0, 0.18f * (2.0f * y - 1.0f)); });
    return p.done(0, false);
}

Picture avatar(const std::string& n) {
    Painter p(128, 128);
    const uint32_t i = indexOf(n);
    // Steps of 0.618 of a turn put consecutive numbers far apart on the wheel: 0, 1 and 2 give
    // hues of about 0.05, 0.67 and 0.29.
    const float hue = std::fmod(static_cast<float>(i) * 0.618034f + 0.05f, 1.0f);
    // The figure's hue is half a turn from the rim's, and it is pale and bright against the dark
    // inner disc.
    const Vec4 rim = hsv(hue, 0.7f, 0.9f), inner = hsv(hue, 0.45f, 0.35f), figure = hsv(std::fmod(hue + 0.5f, 1.0f), 0.25f, 0.95f);
    // Three circles stacked from large to small leave a dark edge 3 pixels wide and a coloured rim
    // of 9.
    p.fill(circle({64, 64}, 62.0f), darker(rim, 0.6f));
    p.fill(circle({64, 64}, 59.0f), [&](float y) { return mixed(lighter(rim, 0.3f), rim, y); });
    p.fill(circle({64, 64}, 50.0f), inner);
    // A pattern of its own behind the figure: rays, chevrons or rings by number.
    const Distance disc = circle({64, 64}, 50.0f);
    const Vec4 mark = Vec4(platform::Vec3(rim), 0.35f);
    switch (i % 3u) {
        case 0:
            for (int k = 0; k < 8; ++k) {
                const float a = static_cast<float>(k) * kPi / 4.0f;
                // The larger of two distances is their intersection. It cuts the rays off at the
                // inner disc, since at a length of 60 they would otherwise run over the rim.
                p.fill([=, s = segment({64, 64}, Vec2(64, 64) + Vec2(std::cos(a), std::sin(a)) * 60.0f, 9.0f)](Vec2 q) { return std::max(s(q), disc(q)); }, mark);
            }
            break;
        case 1:
            for (int k = 0; k < 3; ++k) {
                const float y = 26.0f + 16.0f * static_cast<float>(k);
                p.fill(joined({segment({24, y + 14}, {64, y}, 7.0f), segment({64, y}, {104, y + 14}, 7.0f)}), mark);
            }
            break;
        default:
            // The widest ring ends at 48.5, inside the disc's radius of 50, so no cut is needed
            // here.
            for (float r : {18.0f, 32.0f, 46.0f}) p.fill(ring({64, 64}, r, 5.0f), mark);
            break;
    }
    // Head and shoulders, with a helmet or a cap by number.
    const Distance shoulders = [=, d = box({30, 86}, {98, 130}, 22.0f)](Vec2 q) { return std::max(d(q), disc(q)); };
    p.icon(shoulders, figure, 1.5f);
    // Painted after the shoulders, so the head and its outline lie in front of them.
    p.icon(circle({64, 58}, 19.0f), figure, 1.5f);
    // Cutting the circle off from y = 52 leaves a dome for the helmet. Parity chooses the headgear
    // and the remainder by 3 the pattern, so six combinations occur.
    if (i % 2u == 0u) p.fill(without(circle({64, 54}, 21.0f), box({30, 52}, {98, 90})), darker(rim, 0.3f));
    else p.fill(box({43, 36}, {85, 46}, 4.0f), darker(rim, 0.3f));
    return p.done(0, true);
}

// A weapon seen from its side, muzzle to the right, out of boxes and outlines.
Picture weapon(const std::string& word) {
    Painter p(256, 128);
    // The parts are only collected here and painted once at the end. They are placed to overlap,
    // so that no gap shows between them when they are joined.
    std::vector<Distance> parts;
    auto b = [&](float x0, float y0, float x1, float y1, float r = 2.0f) { parts.push_back(box({x0, y0}, {x1, y1}, r)); };
    auto poly = [&](std::vector<Vec2> pts) { parts.push_back(polygon(std::move(pts))); };
    if (word == "pistol") {
        b(70, 38, 186, 62, 3);                                   // slide
        b(70, 60, 168, 70);                                      // frame
        poly({{78, 66}, {112, 66}, {104, 112}, {72, 112}});      // grip
        parts.push_back(ring({124, 72}, 10.0f, 4.0f));           // trigger guard
        b(176, 32, 184, 40, 1);                                  // front sight
    } else if (word == "shotgun") {
        b(48, 48, 246, 58, 3);                                   // barrel
        b(110, 60, 236, 67, 2);                                  // tube
        b(150, 57, 198, 72, 4);                                  // pump
        b(60, 44, 118, 68, 3);                                   // receiver
        poly({{62, 54}, {6, 66}, {6, 92}, {20, 92}, {70, 70}});  // stock
        poly({{78, 66}, {96, 66}, {88, 92}, {72, 92}});          // grip
    } else if (word == "sniper") {
        b(60, 52, 150, 70, 3);                                   // receiver
        b(150, 56, 250, 62, 2);                                  // barrel
        b(84, 28, 168, 44, 7);                                   // scope
        b(78, 30, 92, 42, 3);
        b(160, 27, 176, 45, 4);
        b(104, 42, 112, 52);                                     // mounts
        b(140, 42, 148, 52);
        poly({{64, 58}, {4, 64}, {4, 94}, {18, 94}, {40, 76}, {70, 72}});  // stock
        poly({{86, 68}, {102, 68}, {94, 94}, {78, 94}});         // grip
        b(112, 68, 128, 86, 2);                                  // magazine
        parts.push_back(segment({214, 62}, {200, 100}, 4.0f));   // bipod
        parts.push_back(segment({214, 62}, {228, 100}, 4.0f));
    } else if (word == "machinegun") {
        b(56, 42, 170, 74, 4);                                   // receiver
        b(170, 50, 230, 66, 3);                                  // shroud
        b(228, 54, 252, 60, 1);                                  // barrel
        b(92, 30, 150, 38, 3);                                   // carry handle
        b(98, 36, 106, 44);
        b(138, 36, 146, 44);
        b(104, 72, 148, 104, 3);                                 // box magazine
        poly({{60, 52}, {8, 58}, {8, 88}, {22, 88}, {62, 72}});  // stock
        poly({{78, 72}, {94, 72}, {86, 98}, {70, 98}});          // grip
        parts.push_back(segment({206, 66}, {192, 104}, 4.0f));   // bipod
        parts.push_back(segment({206, 66}, {220, 104}, 4.0f));
    } else if (word == "launcher") {
        b(20, 44, 236, 70, 8);                                   // tube
        b(6, 40, 30, 74, 5);                                     // flared back
        b(226, 40, 250, 74, 5);                                  // flared front
        b(110, 30, 134, 46, 3);                                  // sight
        poly({{92, 68}, {110, 68}, {104, 98}, {88, 98}});        // grips
        poly({{150, 68}, {166, 68}, {162, 92}, {148, 92}});
    } else if (word == "equipment" || word == "grenade") {
        parts.push_back(circle({128, 72}, 34.0f));               // body
        b(116, 30, 140, 42, 3);                                  // fuse
        poly({{138, 34}, {170, 42}, {168, 50}, {138, 42}});      // lever
        parts.push_back(ring({108, 30}, 9.0f, 3.0f));            // pin ring
    } else if (word == "smg") {
        b(76, 44, 176, 68, 4);                                   // receiver
        b(176, 52, 214, 60, 2);                                  // barrel
        b(120, 66, 134, 112, 2);                                 // magazine
        poly({{84, 66}, {100, 66}, {94, 96}, {78, 96}});         // grip
        parts.push_back(segment({78, 50}, {30, 52}, 5.0f));      // folded stock
        parts.push_back(segment({30, 52}, {30, 76}, 5.0f));
        parts.push_back(segment({30, 76}, {78, 62}, 5.0f));
        b(110, 36, 124, 44, 2);                                  // sight
    } else {  // rifle, carbine
        b(64, 46, 172, 70, 3);                                   // receiver
        b(150, 48, 206, 66, 4);                                  // handguard
        b(206, 53, 244, 59, 1);                                  // barrel
        b(238, 44, 244, 53, 1);                                  // front sight
        b(100, 36, 140, 46, 2);                                  // rail
        poly({{66, 52}, {10, 58}, {10, 90}, {24, 90}, {66, 70}});  // stock
        poly({{86, 68}, {102, 68}, {94, 98}, {78, 98}});         // grip
        poly({{118, 68}, {136, 68}, {146, 106}, {128, 108}});    // magazine, curved forward
    }
    // Joining the parts first gives one outline round the whole weapon. An icon() call for each
    // part would draw dark lines across it.
    p.icon(joined(std::move(parts)), Vec4(0.9f, 0.91f, 0.93f, 1.0f), 2.5f);
    return p.done(0, true);
}

Picture coin() {
    Painter p(64, 64);
    const Vec4 gold{0.98f, 0.78f, 0.2f, 1.0f};
    p.icon(circle({32, 32}, 28.0f), gold, 2.0f);
    p.fill(ring({32, 32}, 20.0f, 2.5f), darker(gold, 0.3f));
    p.fill(star({32, 33}, 12.0f, 5.0f), darker(gold, 0.2f));
    // A half-transparent white spot up and to the left gives the coin its shine; it must come last
    // to lie over the ring and the star.
    p.fill(circle({22, 20}, 6.0f), Vec4(1, 1, 1, 0.35f));
    return p.done(0, true);
}

Picture starPicture() {
    Painter p(64, 64);
    p.icon(star({32, 34}, 29.0f, 12.5f), Vec4(1.0f, 0.82f, 0.15f, 1.0f), 2.0f);
    return p.done(0, true);
}

Picture lock() {
    Painter p(64, 64);
    const Vec4 metal{0.92f, 0.74f, 0.25f, 1.0f};
    // The lower half of the ring is cut away at y = 26, which leaves the arch of the shackle. The
    // two legs below continue it down to 34.
    p.icon(without(ring({32, 26}, 13.0f, 6.0f), box({0, 26}, {64, 64})), Vec4(0.8f, 0.82f, 0.86f, 1.0f), 1.5f);
    p.icon(joined({box({16, 26}, {20, 34}), box({44, 26}, {48, 34})}), Vec4(0.8f, 0.82f, 0.86f, 1.0f), 1.5f);
    // The body starts at y = 30 and is painted after the shackle, so it hides the ends of the
    // legs.
    p.icon(box({10, 30}, {54, 60}, 6.0f), metal, 2.0f);
    p.fill(joined({circle({32, 41}, 5.0f), box({30, 41}, {34, 52}, 1.0f)}), darker(metal, 0.75f));
    return p.done(0, true);
}

Picture badge() {
    Painter p(64, 64);
    const Vec4 c{0.85f, 0.2f, 0.18f, 1.0f};
    p.icon(polygon({{32, 3}, {58, 12}, {56, 38}, {32, 61}, {8, 38}, {6, 12}}), c, 2.0f);
    for (int k = 0; k < 2; ++k) {
        // Each chevron's middle lies 9 pixels below its ends, so both point downwards, one
        // starting at y = 24 and the other at 36.
        const float y = 24.0f + 12.0f * static_cast<float>(k);
        p.fill(joined({segment({18, y}, {32, y + 9}, 5.0f), segment({32, y + 9}, {46, y}, 5.0f)}), Vec4(1.0f, 0.85f, 0.3f, 1.0f));
    }
    p.fill(star({32, 15}, 7.0f, 3.0f), Vec4(1.0f, 0.85f, 0.3f, 1.0f));
    return p.done(0, true);
}

// A round button with a white mark on it.
Picture roundButton(const std::function<void(Painter&)>& mark) {
    Painter p(96, 96);
    p.fill(circle({48, 48}, 46.0f), darker(style::kButton, 0.55f));
    p.fill(circle({48, 48}, 43.0f), [](float y) { return mixed(lighter(style::kButton, 0.2f), darker(style::kButton, 0.15f), y); });
    // The face minus itself moved 4 pixels down leaves a light crescent along the upper edge.
    p.fill(without(circle({48, 48}, 43.0f), circle({48, 52}, 43.0f)), lighter(style::kButton, 0.5f));
    // The caller's mark is painted once the button is complete, so it lies on top of the face and
    // the highlight.
    mark(p);
    return p.done(0, true);
}

Distance speaker() { return polygon({{22, 38}, {34, 38}, {50, 24}, {50, 72}, {34, 58}, {22, 58}}); }

Picture sound(bool on) {
    return roundButton([on](Painter& p) {
        const Vec4 white(1.0f);
        p.icon(speaker(), white, 1.5f);
        if (on) {
            // Two rings round the speaker's mouth, with everything left of x = 54 cut off, remain
            // as arcs opening to the right.
            for (float r : {12.0f, 22.0f})
                p.icon(without(ring({50, 48}, r, 4.5f), box({0, 0}, {54, 96})), white, 1.5f);
        } else {
            p.icon(joined({segment({58, 38}, {76, 58}, 5.0f), segment({76, 38}, {58, 58}, 5.0f)}), Vec4(1.0f, 0.4f, 0.35f, 1.0f), 1.5f);
        }
    });
}

// The point (x, y) is near the middle: the tip is 22 pixels above it and the case ends 22 below.
// At 12 pixels wide, the three bullets 18 apart in fireMode stay separate even with their
// outlines.
Distance bullet(float x, float y) {
    return joined({box({x - 6, y - 8}, {x + 6, y + 22}, 1.5f), polygon({{x - 6, y - 7}, {x, y - 22}, {x + 6, y - 7}})});
}

Picture fireMode(bool automatic) {
    return roundButton([automatic](Painter& p) {
        const Vec4 brass{1.0f, 0.8f, 0.35f, 1.0f};
        if (automatic)
            for (float x : {30.0f, 48.0f, 66.0f}) p.icon(bullet(x, 48), brass, 1.5f);
        else
            p.icon(bullet(48, 48), brass, 1.5f);
    });
}

Picture check() {
    Painter p(64, 64);
    p.icon(circle({32, 32}, 28.0f), style::kSelected, 2.0f);
    p.fill(joined({segment({18, 33}, {28, 43}, 7.0f), segment({28, 43}, {47, 22}, 7.0f)}), Vec4(1.0f));
    return p.done(0, true);
}

// A map's card: its sky, the skyline of its buildings, the ground.
Picture mapCard(const std::string& n) {
    Painter p(256, 160);
    const uint32_t i = indexOf(n), h = hashOf(n);
    // Each number moves the hue by 0.27 of a turn, so maps next to each other get clearly
    // different skies.
    const float hue = std::fmod(0.55f + static_cast<float>(i) * 0.27f, 1.0f);
    const Vec4 sky = hsv(hue, 0.45f, 0.9f), dusk = hsv(std::fmod(hue + 0.08f, 1.0f), 0.3f, 0.98f);
    const Distance card = box({0, 0}, {256, 160}, 12.0f);
    // The blend reaches the lower colour at 1 / 1.6 = 0.625 of the height and stays there, before
    // the ground begins.
    p.fill(card, [&](float y) { return mixed(sky, dusk, std::min(y * 1.6f, 1.0f)); });
    // The hash places the sun somewhere between x = 81 and x = 200.
    p.fill(circle({200.0f - static_cast<float>(h % 120u), 40}, 14.0f), Vec4(1.0f, 0.95f, 0.75f, 0.9f));
    uint32_t r = h;
    std::vector<Distance> skyline;
    for (float x = 0.0f; x < 256.0f;) {
        // A small generator seeded with the name's hash, so a map keeps its skyline. The unsigned
        // arithmetic wraps at 32 bits by design.
        r = r * 1664525u + 1013904223u;
        // Widths run from 18 to 47 pixels and tops from y = 60 to 109. Since every round moves x
        // on by at least 18, the loop ends after 15 buildings at most.
        const float width = 18.0f + static_cast<float>(r % 30u), top = 60.0f + static_cast<float>((r >> 8) % 50u);
        skyline.push_back(box({x, top}, {x + width, 126.0f}));
        x += width + static_cast<float>((r >> 16) % 8u);
    }
    // Taking the list over by move leaves skyline empty, so all buildings must have been added
    // before this.
    const Distance city = joined(std::move(skyline));
    // The intersection with the card keeps the buildings inside its rounded corners. Capturing by
    // reference works because fill() is finished with the shape when it returns.
    p.fill([&](Vec2 q) { return std::max(city(q), card(q)); }, hsv(hue, 0.35f, 0.3f));
    // The ground starts at y = 120 and is painted after the city, so it covers the feet of the
    // buildings, which reach down to 126.
    p.fill([&, g = box({0, 120}, {256, 160})](Vec2 q) { return std::max(g(q), card(q)); },
           [&](float) { return hsv(std::fmod(hue + 0.35f, 1.0f), 0.4f, 0.42f); });
    p.fill(without(card, box({3, 3}, {253, 157}, 10.0f)), Vec4(1, 1, 1, 0.7f));
    return p.done(0, false);
}

Picture banner(const std::string& n) {
    Painter p(320, 90);
    const Vec4 c = has(n, "victory") ? Vec4(0.95f, 0.7f, 0.15f, 1) : has(n, "defeat") ? Vec4(0.75f, 0.15f, 0.15f, 1) : Vec4(0.5f, 0.55f, 0.62f, 1);
    // The notched ribbon ends come first, and the plate, which begins at x = 28, then covers their
    // inner edges.
    p.icon(polygon({{4, 20}, {40, 20}, {40, 80}, {4, 80}, {20, 50}}), darker(c, 0.3f), 1.5f);
    p.icon(polygon({{316, 20}, {280, 20}, {280, 80}, {316, 80}, {300, 50}}), darker(c, 0.3f), 1.5f);
    p.icon(box({28, 10}, {292, 72}, 6.0f), c, 2.0f);
    const int stars = has(n, "victory") ? 3 : has(n, "draw") ? 1 : 0;
    // The row is centred on x = 160 whatever the count: three stars stand at 120, 160 and 200, and
    // a single one at 160.
    for (int k = 0; k < stars; ++k) p.fill(star({160.0f + (static_cast<float>(k) - (stars - 1) * 0.5f) * 40.0f, 41}, 15.0f, 6.5f), Vec4(1.0f));
    return p.done(0, false);
}

Picture crosshair() {
    Painter p(64, 64);
    const Distance ticks = joined({segment({32, 4}, {32, 19}, 3.5f), segment({32, 45}, {32, 60}, 3.5f),
                                   segment({4, 32}, {19, 32}, 3.5f), segment({45, 32}, {60, 32}, 3.5f), circle({32, 32}, 2.8f)});
    // The dark copy, 1.5 pixels larger all round, keeps the white mark visible over a bright
    // scene.
    p.fill(grown(ticks, 1.5f), Vec4(0, 0, 0, 0.6f));
    p.fill(ticks, Vec4(1.0f));
    return p.done(0, true);
}

Picture logo() {
    Painter p(160, 90);
    p.icon(circle({80, 45}, 40.0f), style::kAction, 2.0f);
    p.fill(ring({80, 45}, 30.0f, 4.0f), Vec4(1, 1, 1, 0.85f));
    p.fill(star({80, 47}, 22.0f, 9.0f), Vec4(1.0f));
    return p.done(0, true);
}

// A thin rounded bar: the mark under the chosen one, or a light edge along a card.
Picture underline(const std::string& n) {
    Painter p(64, 16);
    p.fill(box({1, 2}, {63, 14}, 6.0f), n == "levelframe" ? Vec4(0.78f, 0.87f, 1.0f, 0.9f) : style::kAction);
    p.fill(box({6, 3}, {58, 6}, 1.5f), Vec4(1, 1, 1, 0.45f));
    return p.done(6, false);
}

}  // namespace

// Different bits of the hash set hue, saturation and value, so they vary separately. Saturation
// stays between 0.45 and 0.65 and value between 0.7 and 0.9, which keeps the colours neither grey
// nor dark.
Vec4 pictureColor(std::string_view name) {
    const uint32_t h = hashOf(name);
    const float hue = static_cast<float>(h % 360u) / 360.0f;
    const float saturation = 0.45f + 0.2f * static_cast<float>((h >> 9) % 100u) / 100.0f;
    const float value = 0.7f + 0.2f * static_cast<float>((h >> 17) % 100u) / 100.0f;
    return hsv(hue, saturation, value);
}

// The weapon a weapon's picture shows.
std::string weaponShown(const std::string& n, std::string_view look) {
    // "allweapons" shows the machine gun even if the scene gave another word.
    return n == "allweapons" ? "machinegun" : weaponWord(n, look);
}

// Names with equal keys are painted alike by paintPicture, so one picture can serve them all.
// Weapons share by the word drawn, and kinds whose painters take no name share by kind. The
// leading control byte keeps these keys apart from ordinary names. A painter that starts to use
// the name must move to the default case.
std::string pictureKey(std::string_view name, std::string_view look) {
    const std::string n = lower(name);
    const Kind kind = kindOf(n, look);
    switch (kind) {
        case Kind::Weapon: return "\x02weapon " + weaponShown(n, look);
        case Kind::Coin: case Kind::Star: case Kind::Lock: case Kind::Badge: case Kind::SoundOn: case Kind::SoundMuted:
        case Kind::FireManual: case Kind::FireAuto: case Kind::Check: case Kind::Crosshair: case Kind::Logo:
            return "\x02kind " + std::to_string(static_cast<int>(kind));
        // The other pictures depend on the name, and backdrops and some panels even on its upper
        // and lower case, so the name is returned unchanged.
        default: return std::string(name);
    }
}

// Goes through the same lower-casing, kindOf and weaponShown as pictureKey. The two must stay in
// step, or one key could stand for two different pictures.
Picture paintPicture(std::string_view name, std::string_view look) {
    const std::string n = lower(name);
    switch (kindOf(n, look)) {
        // Gets the name in its original case, since its hue is hashed from it.
        case Kind::Backdrop: return backdrop(name);
        case Kind::Flag: return flag(n);
        case Kind::Avatar: return avatar(n);
        case Kind::Weapon: return weapon(weaponShown(n, look));
        case Kind::Coin: return coin();
        case Kind::Star: return starPicture();
        case Kind::Lock: return lock();
        case Kind::Badge: return badge();
        case Kind::SoundOn: return sound(true);
        case Kind::SoundMuted: return sound(false);
        case Kind::FireManual: return fireMode(false);
        case Kind::FireAuto: return fireMode(true);
        case Kind::Check: return check();
        case Kind::MapCard: return mapCard(n);
        case Kind::Banner: return banner(n);
        case Kind::Crosshair: return crosshair();
        case Kind::Logo: return logo();
        case Kind::Underline: return underline(n);
        // Panels leave the switch here and are painted below. With no default case, a compiler can
        // warn when a new kind is not handled.
        case Kind::Panel: break;
    }
    return paintPanel(panelColour(n, name));
}

}  // namespace frontend
