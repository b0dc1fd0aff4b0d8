// The rectangle of a widget: anchors in its parent's rectangle, a pivot, a position and a size,
// laid out on a canvas of 1280x720 reference units and scaled to the screen.
//
// Screen rectangles are in pixels from the bottom-left corner of the screen, y up, as the pointer
// positions of Input are. Only the x and y of the transform's local scale are applied (around the
// pivot); rotation is not.
#pragma once

#include "platform/core/Component.h"

namespace platform {

struct Rect {
    Vec2 min{0.0f};
    Vec2 size{0.0f};

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    // Edges count as inside; an empty rectangle contains nothing.
    bool contains(Vec2 p) const {
        return size.x > 0.0f && size.y > 0.0f && p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x &&
               p.y <= min.y + size.y;
    }
    // Where `p` lies in the rectangle: (0,0) bottom-left, (1,1) top-right.
    Vec2 normalized(Vec2 p) const {
        return {size.x != 0.0f ? (p.x - min.x) / size.x : 0.0f, size.y != 0.0f ? (p.y - min.y) / size.y : 0.0f};
    }
};

// A rectangle in its own local units, and how those units map onto the canvas:
// canvas point = offset + scale * local point.
struct RectFrame {
    Rect local;
    Vec2 offset{0.0f};
    Vec2 scale{1.0f};

    // The rectangle in canvas units (with a positive size, also when mirrored).
    Rect onCanvas() const;
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};        // fractions of the parent rectangle, (0,0) its bottom-left
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};            // fraction of this rectangle that anchoredPosition places
    Vec2 anchoredPosition{0.0f, 0.0f};  // the pivot's offset from the anchor point, in canvas units
    Vec2 sizeDelta{100.0f, 100.0f};    // size beyond the anchors' span (the size when anchors meet)

    // The rectangle transform of an object, added when it has none.
    static RectTransform& of(GameObject& object);

    // Fills the parent: anchors at its corners, no offset.
    void stretch();
    // A fixed-size rectangle whose pivot sits `position` from the anchor point `anchor`.
    void place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt = Vec2(0.5f));

    // This rectangle inside a parent's frame, with the object's local scale.
    RectFrame frameIn(const RectFrame& parent) const;
    // The rectangle on the canvas that holds this widget, in canvas units.
    Rect canvasRect(Vec2 screenSize) const;
    // The rectangle on a screen of `screenSize` pixels.
    Rect screenRect(Vec2 screenSize) const;
};

}  // namespace platform
