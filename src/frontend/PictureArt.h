// The game's pictures, painted from their names: rounded panels and buttons with a lighter top
// edge, flags in stripes with an emblem, avatars as badges, weapons as silhouettes of their kind,
// coins, stars, locks, the sound and fire-mode icons, map cards, backdrops and the crosshair. The
// same name (and look) always gives the same picture; no name gives an empty one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Transform.h"

namespace frontend {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows from the top
    // Panels are drawn in nine parts: corners of this many pixels of the picture keep their shape
    // at any size. 0: the picture is stretched over its rectangle.
    int border = 0;
    bool keepShape = false;  // icons keep their shape inside their rectangle
};

// The picture of that name. `look` says what it shows when the name does not ("rifle" for a
// weapon's picture).
Picture paintPicture(std::string_view name, std::string_view look = {});

// What the picture of that name shows: names with the same key paint the same picture (every
// weapon of one kind, every coin), so it is painted once.
std::string pictureKey(std::string_view name, std::string_view look = {});

// The flat colour that stands for a picture of this name when it cannot be drawn: the same name
// always gives the same colour, different names mostly different ones; opaque, neither black nor white.
platform::Vec4 pictureColor(std::string_view pictureName);

// The style's rounded panel in that colour, drawn in nine parts.
Picture paintPanel(platform::Vec4 colour);

// The style's colours, shared by the pictures and the widgets drawn without one.
namespace style {
inline constexpr platform::Vec4 kAction{0.96f, 0.6f, 0.16f, 1.0f};     // play, buy, OK
inline constexpr platform::Vec4 kButton{0.2f, 0.45f, 0.78f, 1.0f};     // every other button
inline constexpr platform::Vec4 kQuiet{0.33f, 0.37f, 0.45f, 1.0f};     // back, no, quit
inline constexpr platform::Vec4 kSelected{0.22f, 0.72f, 0.46f, 1.0f};  // the chosen tab or item
inline constexpr platform::Vec4 kPanel{0.1f, 0.14f, 0.22f, 0.94f};     // frames and lists
}  // namespace style

}  // namespace frontend
