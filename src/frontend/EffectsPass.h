// The effects pass: what the game's effect components recorded, drawn over the 3D scene through
// the main camera. Bullet tracers are thin lines, floating combat numbers rise over their targets
// (critical hits larger and red), shattered objects fly apart as small pieces, particle bursts (a
// bullet's dust, sparks, splinters or blood) fly from their emitters, and the minimap in
// the top-right corner shows every shown marker around the camera, its view pointing up.
#pragma once

#include "frontend/Canvas2D.h"
#include "frontend/SceneView.h"
#include "platform/core/World.h"

namespace frontend {

struct EffectsStyle {
    Vec4 playerTracer{1.0f, 0.95f, 0.6f, 0.9f};
    Vec4 tracer{1.0f, 0.6f, 0.25f, 0.9f};
    float tracerWidth = 2.0f;  // pixels on the 1280x720 reference screen
    Vec4 hitText{1.0f, 0.92f, 0.35f, 1.0f};
    Vec4 criticalText{1.0f, 0.22f, 0.12f, 1.0f};
    float hitSize = 24.0f;       // reference pixels
    float criticalSize = 36.0f;
    float minimapSize = 180.0f;  // reference pixels, a square
    float minimapMargin = 16.0f;
    float minimapRange = 40.0f;  // world units from the centre to the edge
};

// Pixels per reference pixel on a drawable of `size`, blended from the width and height ratios as
// the widget canvases scale.
float referenceScale(Vec2 drawableSize);

// Where a marker at `markerPosition` lies on a minimap around `view`'s eye: (0, 0) at the centre,
// +y the way the camera looks, +x to its right, 1 at `range`.
Vec2 minimapPoint(const SceneView& view, Vec3 markerPosition, float range);
// The minimap's square on the drawable (bottom-left origin).
Rect2D minimapRect(Vec2 drawableSize, const EffectsStyle& style = {});

// Tracers, combat numbers and shatter pieces (nothing without a main camera).
void drawWorldEffects(Canvas2D& canvas, platform::World& world, const SceneView& view,
                      const EffectsStyle& style = {});
// The minimap, when the scene has a main camera and at least one shown marker.
void drawMinimap(Canvas2D& canvas, platform::World& world, const SceneView& view, const EffectsStyle& style = {});

}  // namespace frontend
