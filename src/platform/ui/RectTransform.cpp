// Widget rectangle layout.
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "platform/ui/Canvas.h"

namespace platform {

Rect RectFrame::onCanvas() const {
    Vec2 a = offset + scale * local.min;
    Vec2 b = offset + scale * local.max();
    Vec2 lo = glm::min(a, b);
    return Rect{lo, glm::max(a, b) - lo};
}

RectTransform& RectTransform::of(GameObject& object) {
    if (RectTransform* r = object.getComponent<RectTransform>()) return *r;
    return object.addComponent<RectTransform>();
}

void RectTransform::stretch() {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    anchoredPosition = Vec2(0.0f);
    sizeDelta = Vec2(0.0f);
}

void RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotAt;
}

RectFrame RectTransform::frameIn(const RectFrame& parent) const {
    const Rect& p = parent.local;
    Vec2 aMin = p.min + p.size * anchorMin;
    Vec2 aMax = p.min + p.size * anchorMax;
    Vec2 size = (aMax - aMin) + sizeDelta;
    // The pivot's place in the parent's units; this rectangle's own units start at its pivot.
    Vec2 pivotAt = aMin + (aMax - aMin) * pivot + anchoredPosition;
    Vec3 s = transform().localScale();
    RectFrame f;
    f.local = Rect{-size * pivot, size};
    f.offset = parent.offset + parent.scale * pivotAt;
    f.scale = parent.scale * Vec2(s.x, s.y);
    return f;
}

Rect RectTransform::canvasRect(Vec2 screenSize) const {
    // The chain from the outermost canvas down to this widget; objects without a rectangle pass
    // their parent's frame through.
    std::vector<const GameObject*> chain;
    Canvas* root = nullptr;
    size_t rootAt = 0;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const GameObject& g = t->gameObject();
        if (Canvas* c = g.getComponent<Canvas>()) {
            root = c;
            rootAt = chain.size();
        }
        chain.push_back(&g);
    }
    // Objects above the outermost canvas take no part in the layout.
    if (root) chain.resize(rootAt + 1);
    Canvas fallback;
    const Canvas& canvas = root ? *root : fallback;
    RectFrame frame = canvas.rootFrame(screenSize);
    // chain runs widget -> root; the root canvas's own rectangle is the whole canvas.
    for (size_t i = chain.size(); i-- > 0;) {
        const GameObject* g = chain[i];
        if (root && g == &root->gameObject()) continue;
        if (const RectTransform* r = g->getComponent<RectTransform>()) frame = r->frameIn(frame);
    }
    return frame.onCanvas();
}

Rect RectTransform::screenRect(Vec2 screenSize) const {
    Canvas* root = Canvas::rootOf(gameObject());
    Canvas fallback;
    float k = (root ? *root : fallback).scaleFactor(screenSize);
    Rect r = canvasRect(screenSize);
    return Rect{r.min * k, r.size * k};
}

}  // namespace platform
