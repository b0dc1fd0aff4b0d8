// Canvases that float in the scene (an enemy's health bar over its head): each shown one is drawn as
// a short bar over its object's place, its filled images as the filled part, smaller with distance.
#pragma once

#include "frontend/Canvas2D.h"
#include "frontend/SceneView.h"
#include "platform/core/World.h"

namespace frontend {

// `scale`: pixels per reference pixel of the drawable.
void drawWorldBars(Canvas2D& canvas, platform::World& world, const SceneView& view, float scale);

}  // namespace frontend
