// A canvas: the root of a set of widgets. Its enabled flag shows or hides everything under it; canvases
// with a higher sort order are drawn over (and take pointers before) lower ones.
//
// Layout is done on a reference canvas of 1280x720 units, scaled to the screen by a blend of the
// width and height ratios, so anchored widgets keep their place at any window size.
#pragma once

#include "platform/ui/RectTransform.h"

namespace platform {

class Canvas : public Component {
public:
    int sortOrder = 0;
    Vec2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.5f;  // 0 follows the width ratio, 1 the height ratio
    // A canvas that floats in the scene at its object's place (an enemy's health bar), drawn small
    // over the 3D view through the camera, never laid out over the screen nor pressed.
    bool worldSpace = false;

    // Screen pixels per canvas unit on a screen of `screenSize` pixels.
    float scaleFactor(Vec2 screenSize) const;
    // The size of the canvas in canvas units on that screen.
    Vec2 canvasSize(Vec2 screenSize) const { return screenSize / scaleFactor(screenSize); }
    // The frame of the whole canvas, which its widgets lay out in.
    RectFrame rootFrame(Vec2 screenSize) const;

    // The outermost canvas at or above `object`, or null when it sits under none.
    static Canvas* rootOf(const GameObject& object);
    // True when `object` is active in the hierarchy, not waiting for destruction, under at least one
    // canvas, and every canvas at or above it is enabled: the widget is on screen.
    static bool isVisible(const GameObject& object);
};

}  // namespace platform
