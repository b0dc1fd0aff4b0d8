// The fight's feedback on the player's screen.
#include "frontend/FeedbackPass.h"

#include <algorithm>
#include <cmath>

#include "frontend/EffectsPass.h"
#include "platform/effects/ScreenFeedback.h"

namespace frontend {

namespace {

// Each drawEdge call issues four rectangles for every one of the kEdgeBands, so 80 here; more
// bands give a smoother fade at that price.
constexpr float kTwoPi = 6.2831853f;
constexpr int kEdgeBands = 20;
constexpr int kArcSegments = 10;

// A red frame that fades from the screen's edge inward: nested bands, each a little narrower, so
// the edge (under all of them) reaches the colour's alpha and the inner rim fades to nothing.
void drawEdge(Canvas2D& canvas, Vec2 size, float depth, Vec4 color) {
    // A spent or zero-depth frame draws nothing.
    if (color.w <= 0.0f || depth <= 0.0f) return;
    const float band = depth / kEdgeBands;
    Vec4 c = color;
    // The bands overlap, so each gets only the alpha that compounds to color.w after kEdgeBands
    // layers: 0.45 gives 1 - 0.55^(1/20), about 0.029. The cap at 0.99 matters because an alpha of
    // 1 would make each band opaque and the fade would vanish.
    c.w = 1.0f - std::pow(1.0f - std::min(color.w, 0.99f), 1.0f / kEdgeBands);
    for (int i = 0; i < kEdgeBands; ++i) {
        const float inset = band * static_cast<float>(i);
        // Every band starts at the screen's edge and reaches `side` inward, from the full depth
        // down to a twentieth of it.
        const float side = depth - inset;
        canvas.rect(Rect2D{{0.0f, 0.0f}, {size.x, side}}, c);
        canvas.rect(Rect2D{{0.0f, size.y - side}, {size.x, side}}, c);
        // The side strips stop short of the top and bottom ones, so no corner is blended twice in
        // a band. Their height stays positive only while depth is below half the shorter side.
        canvas.rect(Rect2D{{0.0f, side}, {side, size.y - 2.0f * side}}, c);
        canvas.rect(Rect2D{{size.x - side, side}, {side, size.y - 2.0f * side}}, c);
    }
}

// A point on the screen at `radius` from `centre` in direction `angle` (0 up, clockwise).
Vec2 onRing(Vec2 centre, float radius, float angle) {
    return centre + radius * Vec2(std::sin(angle), std::cos(angle));
}

void drawArc(Canvas2D& canvas, Vec2 centre, float angle, float radius, float width, float halfAngle, Vec4 color) {
    const float inner = radius - width * 0.5f, outer = radius + width * 0.5f;
    for (int i = 0; i < kArcSegments; ++i) {
        const float t0 = static_cast<float>(i) / kArcSegments, t1 = static_cast<float>(i + 1) / kArcSegments;
        // Thickest in the middle, tapering to the ends.
        const float a0 = angle - halfAngle + 2.0f * halfAngle * t0, a1 = angle - halfAngle + 2.0f * halfAngle * t1;
        // The sine is 0 at both ends, where the inner and outer points meet on the ring, and 1 at
        // the middle segment border, where the arc has its full width.
        const float w0 = std::sin(t0 * 3.14159265f), w1 = std::sin(t1 * 3.14159265f);
        const Vec2 i0 = onRing(centre, radius - (radius - inner) * w0, a0), o0 = onRing(centre, radius + (outer - radius) * w0, a0);
        const Vec2 i1 = onRing(centre, radius - (radius - inner) * w1, a1), o1 = onRing(centre, radius + (outer - radius) * w1, a1);
        canvas.triangle(i0, o0, o1, color);
        canvas.triangle(i0, o1, i1, color);
    }
    // A small point outside the middle, so the arc reads as an arrow outward.
    canvas.triangle(onRing(centre, outer + width * 1.2f, angle), onRing(centre, outer, angle - halfAngle * 0.25f),
                    onRing(centre, outer, angle + halfAngle * 0.25f), color);
}

void drawMarker(Canvas2D& canvas, Vec2 centre, const platform::HitMarker& marker, const FeedbackStyle& style,
                float scale) {
    // A marker without a lifetime counts as fully aged, which avoids the division and leaves it
    // invisible.
    const float t = marker.lifetime > 0.0f ? static_cast<float>(marker.age) / marker.lifetime : 1.0f;
    // Full strength for the first 60% of the lifetime, then a straight fade: at t = 0.8 the factor
    // is 0.5.
    const float fade = std::clamp((1.0f - t) / 0.4f, 0.0f, 1.0f);
    Vec4 color = style.hit;
    float grow = 1.0f, width = 2.0f;
    if (marker.kind == platform::HitMarkerKind::Headshot) color = style.headshot, grow = 1.4f, width = 3.0f;
    if (marker.kind == platform::HitMarkerKind::Kill) color = style.kill, grow = 1.7f, width = 3.5f;
    const float gap = style.markerGap * grow * scale, length = style.markerLength * grow * scale;
    width *= scale;
    Vec4 shadow = style.shadow;
    shadow.w *= fade;
    color.w *= fade;
    const Vec2 diagonals[] = {{1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {-1.0f, -1.0f}};
    for (const Vec2& d : diagonals) {
        // The diagonals have length √2; this brings them to length 1, so gap and length are true
        // distances from the centre.
        const Vec2 u = d * 0.70710678f;
        // The shadow is shifted one reference pixel right and down (y points up) and drawn before
        // its tick, so the tick covers it.
        canvas.line(centre + u * gap + Vec2(1.0f, -1.0f) * scale, centre + u * (gap + length) + Vec2(1.0f, -1.0f) * scale,
                    width + scale, shadow);
        canvas.line(centre + u * gap, centre + u * (gap + length), width, color);
    }
    // With the default style at scale 1 a kill's ticks run from 15.3 to 28.9 and the ring has
    // radius 31.9.
    if (marker.kind == platform::HitMarkerKind::Kill) {
        // A thin ring through the ticks' outer ends confirms the kill.
        const float r = gap + length + 3.0f * scale;
        for (int i = 0; i < 24; ++i)
            canvas.line(onRing(centre, r, kTwoPi * i / 24.0f), onRing(centre, r, kTwoPi * (i + 1) / 24.0f),
                        1.5f * scale, color);
    }
}

}  // namespace

float lowHealthPulse(float seconds, const FeedbackStyle& style) {
    // At the default 1.2 pulses per second one cycle takes about 0.83 s.
    return 0.85f + 0.15f * std::sin(kTwoPi * style.pulsePerSecond * seconds);
}

void drawScreenFeedback(Canvas2D& canvas, platform::World& world, const SceneView& view, const FeedbackStyle& style) {
    if (!view.valid()) return;
    const auto* feedback = world.findService<platform::ScreenFeedback>();
    if (!feedback) return;
    const float scale = referenceScale(view.size);
    const Vec2 centre = view.size * 0.5f;
    const float shorter = std::min(view.size.x, view.size.y);

    // Drawn back to front: low health, pain, arcs, then the marker on top. Health sets both
    // strength and reach: at low = 0.5 with a shorter side of 1080 the depth is 0.2 * 1080 * 0.8 =
    // 172.8, and the alpha runs between 0.28 and 0.4.
    if (const float low = feedback->lowHealth(); low > 0.0f) {
        Vec4 c = style.lowHealth;
        c.w *= low * lowHealthPulse(world.time().realtimeSinceStartup(), style);
        drawEdge(canvas, view.size, style.edgeDepth * shorter * (0.6f + 0.4f * low), c);
    }
    if (const float pain = feedback->pain(); pain > 0.0f) {
        Vec4 c = style.pain;
        c.w *= pain;
        drawEdge(canvas, view.size, 0.6f * style.edgeDepth * shorter, c);
    }
    for (const platform::DamageArc& a : feedback->arcs()) {
        Vec4 c = style.arc;
        // The floor under the lifetime keeps a zero from dividing; the arc fades in a straight
        // line from its first moment.
        c.w *= std::clamp(1.0f - static_cast<float>(a.age) / std::max(a.lifetime, 1e-3f), 0.0f, 1.0f);
        // The angle is worked out again on each draw from the current eye and rotation, so an arc
        // keeps pointing at a.from as the player turns.
        drawArc(canvas, centre, platform::ScreenFeedback::arcAngle(view.eye, view.rotation, a.from),
                style.arcRadius * scale, style.arcWidth * scale, style.arcHalfAngle, c);
    }
    if (const auto& marker = feedback->marker()) drawMarker(canvas, centre, *marker, style, scale);
}

}  // namespace frontend
