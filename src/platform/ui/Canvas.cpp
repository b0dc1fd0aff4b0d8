// Canvas scaling and visibility.
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Converts a screen size into a scale and a root frame, and walks up the transform parents to find
// an object's canvas or decide whether it shows. A screen or reference side of zero or less gives
// scale 1, so canvasSize() never divides by zero on that account.
float Canvas::scaleFactor(Vec2 screenSize) const {
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f)
        return 1.0f;
    // Blend the two ratios in log space, so a screen twice as wide and half as high keeps scale 1.
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // For a 2560x720 screen and a 1280x720 reference, logW is 1 and logH is 0; a match of 0.5
    // gives 2^0.5, about 1.41.
    float logW = std::log2(screenSize.x / referenceResolution.x);
    float logH = std::log2(screenSize.y / referenceResolution.y);
    return std::exp2(logW + (logH - logW) * match);
}

RectFrame Canvas::rootFrame(Vec2 screenSize) const {
    RectFrame f;
    f.local = Rect{Vec2(0.0f), canvasSize(screenSize)};
    return f;
}

Canvas* Canvas::rootOf(const GameObject& object) {
    Canvas* root = nullptr;
    // Each canvas found higher up replaces the last, so the outermost one remains.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().getComponent<Canvas>()) root = c;
    return root;
}

bool Canvas::isVisible(const GameObject& object) {
    if (!object.activeInHierarchy() || object.isDestroyPending()) return false;
    bool underCanvas = false;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (Canvas* c : t->gameObject().getComponents<Canvas>()) {
            if (!c->enabled()) return false;
            underCanvas = true;
        }
    return underCanvas;
}

}  // namespace platform
