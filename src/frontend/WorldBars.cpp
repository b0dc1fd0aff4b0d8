// Canvases that float in the scene.
#include "frontend/WorldBars.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace frontend {

namespace {
// Draws a flat bar for each enabled world-space canvas whose position projects into the view: a
// dark background first, then its enabled images from the left edge, each as wide as its fill
// amount.
constexpr float kBarWidth = 0.8f;    // metres across
constexpr float kBarHeight = 0.09f;
constexpr float kMaxPixelWidth = 90.0f;  // reference pixels: near bars do not fill the view
const Vec4 kBackground{0.05f, 0.05f, 0.05f, 0.7f};
}  // namespace

void drawWorldBars(Canvas2D& canvas, platform::World& world, const SceneView& view, float scale) {
    for (const platform::Canvas* c : world.findObjectsOfType<platform::Canvas>()) {
        if (!c->worldSpace || !c->enabled()) continue;
        const Vec3 at = c->transform().position();
        Vec2 centre;
        if (!view.toScreen(at, centre)) continue;
        // Depth along the view's forward axis rather than straight-line distance, so bars at equal
        // depth get equal size anywhere on screen.
        const float distance = glm::dot(at - view.eye, view.rotation * Vec3(0.0f, 0.0f, 1.0f));
        const float perMetre = view.pixelsPerUnitAt(distance);
        const float width = std::min(kBarWidth * perMetre, kMaxPixelWidth * scale);
        // At scale 1 and 200 pixels per metre the width of 160 is held to 90, giving a height of
        // about 10; far bars keep at least 2.
        const float height = std::max(width * kBarHeight / kBarWidth, 2.0f * scale);
        const Rect2D back{{centre.x - width * 0.5f, centre.y - height * 0.5f}, {width, height}};
        canvas.rect(back, kBackground);
        for (const platform::Image* image : c->gameObject().getComponentsInChildren<platform::Image>()) {
            if (!image->enabled()) continue;
            canvas.rect({back.min, {width * image->fillAmount(), height}}, image->color);
        }
    }
}

}  // namespace frontend
