// The widget pass: every visible widget drawn over the scene in the pointer router's draw order
// (canvases by sort order, then their widgets in hierarchy order), laid out on the 1280x720
// reference canvas and scaled to the drawable as the canvases say. Images show their picture from
// the atlas (panels in nine parts, so their rounded corners keep their size; icons keeping their
// shape), tinted by their colour; an image with no picture is a coloured rectangle, or the style's
// rounded panel when it can be pressed. Filled images show their fill amount, labels their plain
// text; pressable widgets are tinted while pressed and greyed while they take no pointers;
// sliders, toggles and input fields that have no picture of their own get a plain look of their own.
#pragma once

#include <string_view>
#include <vector>

#include "frontend/Canvas2D.h"
#include "frontend/PictureArt.h"
#include "frontend/PictureAtlas.h"
#include "platform/ui/Image.h"
#include "platform/core/World.h"

namespace frontend {

// Multiplied into a pressable widget's picture while it is pressed, and while it takes no pointers.
inline constexpr Vec4 kPressedTint{0.78f, 0.78f, 0.78f, 1.0f};
inline constexpr Vec4 kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

// The part of `r` that a filled image shows at `amount` (0 to 1), as triangles (three corners
// each). Horizontal fills from the left, vertical from the bottom, radial clockwise from the top.
std::vector<Vec2> fillTriangles(Rect2D r, platform::Image::FillMethod method, float amount);

// Draws every visible widget of the world; the pointer router's screen size must be the drawable's.
// Pictures come from the atlas; without one (or for a name it does not hold) a picture is its flat colour.
void drawWidgets(Canvas2D& canvas, platform::World& world, const PictureAtlas* pictures = nullptr);

// The pixel size of every label of the world, hidden ones included, as drawWidgets draws them at
// the pointer router's screen size (each size once).
std::vector<float> labelSizes(const platform::World& world);

}  // namespace frontend
