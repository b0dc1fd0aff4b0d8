// The fight's feedback drawn over the view and under the HUD: the low-health vignette pulsing red
// at the screen's edge, the brief red edge of a hurt, arcs on a ring round the centre pointing at
// whoever hurt the player, and the hit marker on the crosshair (four white ticks for a hit, larger
// orange ones for a headshot, red ones with a ring for a kill). Read from the world's ScreenFeedback.
#pragma once

#include "frontend/Canvas2D.h"
#include "frontend/SceneView.h"
#include "platform/core/World.h"

namespace frontend {

struct FeedbackStyle {
    Vec4 hit{1.0f, 1.0f, 1.0f, 1.0f};
    Vec4 headshot{1.0f, 0.55f, 0.1f, 1.0f};
    Vec4 kill{0.95f, 0.12f, 0.1f, 1.0f};
    Vec4 shadow{0.0f, 0.0f, 0.0f, 0.55f};
    Vec4 arc{0.95f, 0.15f, 0.1f, 0.85f};
    Vec4 pain{0.85f, 0.0f, 0.0f, 0.45f};
    Vec4 lowHealth{0.55f, 0.0f, 0.0f, 0.8f};
    float markerGap = 9.0f;      // reference pixels from the centre to a tick's inner end
    float markerLength = 8.0f;
    float arcRadius = 200.0f;    // reference pixels from the centre
    float arcHalfAngle = 0.35f;  // radians each side of the way to the attacker
    float arcWidth = 9.0f;
    float edgeDepth = 0.2f;      // share of the shorter side the vignette reaches in
    float pulsePerSecond = 1.2f;
};

// The vignette's alpha factor at real time `seconds`: pulsing between 0.7 and 1.
float lowHealthPulse(float seconds, const FeedbackStyle& style = {});

// Everything the player's screen shows of the fight (nothing without a main camera).
void drawScreenFeedback(Canvas2D& canvas, platform::World& world, const SceneView& view,
                        const FeedbackStyle& style = {});

}  // namespace frontend
