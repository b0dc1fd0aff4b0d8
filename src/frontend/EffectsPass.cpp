// The effects pass.
#include "frontend/EffectsPass.h"
#include "frontend/WorldBars.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/effects/BulletTracer.h"
#include "platform/effects/FloatingCombatText.h"
#include "platform/effects/MeshShatter.h"
#include "platform/effects/MinimapMarker.h"
#include "platform/effects/ParticleEmitter.h"
#include "platform/core/ShapeRenderer.h"

namespace frontend {

namespace {

// Draws recorded effects as flat shapes on a Canvas2D, placing world points through a SceneView.
// drawWorldEffects() layers shatter pieces, particles, tracers, combat text and world bars in that
// order, later ones covering earlier ones, while drawMinimap() is called separately. No motion is
// stored between frames: shatter pieces and particles get their place from their age and index by
// a formula. Sizes given in reference pixels are multiplied by referenceScale(). The calls belong
// between the canvas's begin() and end().
constexpr int kShatterPieces = 10;
// Pulls on shatter pieces; particle bursts bring their own gravity.
constexpr float kGravity = 9.81f;

// Fully there for most of a life, then fading out.
float fadeOut(double age, float lifetime) {
    // A zero, negative or NaN lifetime means no fading, and avoids the division.
    if (!(lifetime > 0.0f)) return 1.0f;
    float t = static_cast<float>(age) / lifetime;
    // Stays at 1 until 70% of the life has passed, then falls evenly: at t = 0.85 it is 0.15 / 0.3
    // = 0.5, and from t = 1 on it is 0.
    return std::clamp((1.0f - t) / 0.3f, 0.0f, 1.0f);
}

void drawTracers(Canvas2D& canvas, platform::World& world, const SceneView& view, const EffectsStyle& style,
                 float scale) {
    for (const platform::BulletTracer* b : world.findObjectsOfType<platform::BulletTracer>()) {
        if (!b->enabled()) continue;
        for (const platform::Tracer& t : b->live()) {
            Vec2 a, c;
            if (!view.segmentToScreen(t.from, t.to, a, c)) continue;
            Vec4 color = t.isPlayer ? style.playerTracer : style.tracer;
            color.w *= fadeOut(t.age, t.lifetime);
            // At least one pixel wide, so tracers do not thin away on a small drawable: 2 * 0.25 =
            // 0.5 becomes 1.
            canvas.line(a, c, std::max(style.tracerWidth * scale, 1.0f), color);
        }
    }
}

void drawCombatText(Canvas2D& canvas, platform::World& world, const SceneView& view, const EffectsStyle& style,
                    float scale) {
    const auto* texts = world.findService<platform::FloatingCombatText>();
    if (!texts) return;
    for (const platform::CombatText& e : texts->entries()) {
        Vec2 at;
        if (e.text.empty() || !view.toScreen(texts->positionOf(e), at)) continue;
        const bool critical = e.style == platform::CombatTextStyle::CriticalHit;
        TextStyle s;
        s.size = (critical ? style.criticalSize : style.hitSize) * scale;
        s.align = Align::MiddleCenter;
        const float fade = fadeOut(e.age, e.lifetime);
        // Centred on the projected point, as the text is centred in it: a critical hit at scale 1
        // and size 36 gets a box of 400 by 72 starting at (-200, -36) from the point.
        Rect2D box{at - Vec2(200.0f * scale, s.size), Vec2(400.0f * scale, 2.0f * s.size)};
        s.color = Vec4(0.0f, 0.0f, 0.0f, 0.6f * fade);  // a shadow keeps it readable on any ground
        // With y up, (1.5, -1.5) moves the shadow right and down. It is drawn first so the
        // coloured text covers it.
        canvas.text(e.text, Rect2D{box.min + Vec2(1.5f, -1.5f) * scale, box.size}, s);
        s.color = critical ? style.criticalText : style.hitText;
        s.color.w *= fade;
        canvas.text(e.text, box, s);
    }
}

// A small square standing for a piece `size` metres across at a world point.
void worldSquare(Canvas2D& canvas, const SceneView& view, Vec3 p, float size, Vec4 color) {
    Vec2 at;
    if (!view.toScreen(p, at)) return;
    // Distance along the camera's forward axis, not straight to the eye, because perspective size
    // depends on that depth.
    const float depth = glm::dot(p - view.eye, view.rotation * Vec3(0, 0, 1));
    const float px = std::max(size * view.pixelsPerUnitAt(depth), 1.0f);
    canvas.rect(Rect2D{at - Vec2(px * 0.5f), Vec2(px)}, color);
}

// A repeatable number in [0, 1) for particle `i` of a burst, so a play looks the same every frame.
float burstNoise(int i, int salt) {
    // Unsigned arithmetic wraps by definition, where signed overflow would be undefined. The salt
    // gives each property of a particle its own sequence.
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u ^ static_cast<uint32_t>(salt) * 40503u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    // The low 16 bits give at most 65535 / 65536, so the result never reaches 1.
    return static_cast<float>(h & 0xffffu) / 65536.0f;
}

// Each playing emitter with a burst look throws its particles along its object's up axis.
void drawParticles(Canvas2D& canvas, platform::World& world, const SceneView& view) {
    const double now = world.time().timeExact();
    for (const platform::ParticleEmitter* e : world.findObjectsOfType<platform::ParticleEmitter>()) {
        const platform::ParticleEmitter::Burst& b = e->burst;
        if (b.count <= 0 || !e->enabled() || !e->isPlaying()) continue;
        // Subtracted in double and narrowed afterwards, so a small age stays accurate late in a
        // long session.
        const float age = static_cast<float>(now - e->playStartedAt());
        const platform::Transform& t = e->gameObject().transform();
        const Vec3 up = t.up(), side = t.right(), across = t.forward();
        Vec4 color = b.color;
        color.w *= fadeOut(age, e->duration);
        for (int i = 0; i < b.count; ++i) {
            const float around = 6.2831853f * burstNoise(i, 1);
            // The square root spreads directions evenly over a disc instead of crowding its
            // middle: a noise value of 0.25 lands at half the radius.
            const float out = b.spread * std::sqrt(burstNoise(i, 2));
            // Normalised so that spread changes the direction but not the speed. A spread of 1
            // leans at most 45 degrees from the object's up axis.
            const Vec3 dir = glm::normalize(up + out * (std::cos(around) * side + std::sin(around) * across));
            const float speed = b.speed * (0.4f + 0.6f * burstNoise(i, 3));
            // Gravity acts along the world's y whatever way the emitter points; at 9.81 a particle
            // has dropped about 4.9 units after one second.
            const Vec3 p = t.position() + dir * speed * age - Vec3(0.0f, 0.5f * b.gravity * age * age, 0.0f);
            worldSquare(canvas, view, p, b.size * (0.6f + 0.8f * burstNoise(i, 4)), color);
        }
    }
}

void drawShatter(Canvas2D& canvas, platform::World& world, const SceneView& view) {
    const auto* shatter = world.findService<platform::MeshShatter>();
    if (!shatter) return;
    const float now = world.time().time();
    for (const platform::ShatterRequest& r : shatter->requests()) {
        const float age = now - r.time;
        // Skips requests stamped later than the current time as well as those whose pieces have
        // run out.
        if (age < 0.0f || age >= shatter->piecesLifetime) continue;
        // This grey stays when the object can no longer be reached or has no ShapeRenderer.
        Vec4 color(0.6f, 0.6f, 0.6f, 1.0f);
        if (const platform::GameObject* o = r.object.get())
            if (const auto* shape = o->getComponent<platform::ShapeRenderer>()) color = shape->color;
        color.w *= fadeOut(age, shatter->piecesLifetime);
        // A quarter of the longest side, so scale (1, 2, 1) gives 0.5. The 0.1 keeps pieces of a
        // flat or zero scale from vanishing.
        const float piece = 0.25f * std::max({r.scale.x, r.scale.y, r.scale.z, 0.1f});
        // Force 0 gives speed 1, force 500 gives 6, and from 2000 on it stays at 21.
        const float speed = 1.0f + 0.01f * std::clamp(r.force, 0.0f, 2000.0f);
        for (int i = 0; i < kShatterPieces; ++i) {
            // Directions spread evenly over the upper sphere (the same every time).
            const float k = (static_cast<float>(i) + 0.5f) / kShatterPieces;
            // The golden angle in radians, so successive pieces do not line up around the
            // vertical.
            const float around = static_cast<float>(i) * 2.39996f;
            const float up = 0.2f + 0.8f * k;
            // Makes `dir` unit length. `up` runs from 0.24 to 0.96 over the ten pieces, so the
            // root stays real and every piece starts upwards.
            const float flat = std::sqrt(1.0f - up * up);
            Vec3 dir(std::cos(around) * flat, up, std::sin(around) * flat);
            Vec3 p = r.position + dir * speed * age - Vec3(0.0f, 0.5f * kGravity * age * age, 0.0f);
            worldSquare(canvas, view, p, piece, color);
        }
    }
}

}  // namespace

float referenceScale(Vec2 size) {
    if (size.x <= 0.0f || size.y <= 0.0f) return 1.0f;
    // The geometric mean of both ratios: 1920x1080 gives 1.5, and 2560x720 gives the root of 2,
    // about 1.41.
    return std::sqrt(size.x / 1280.0f * size.y / 720.0f);
}

Vec2 minimapPoint(const SceneView& view, Vec3 markerPosition, float range) {
    // The camera's forward laid flat; looking straight down, its up takes the place.
    Vec3 forward = view.rotation * Vec3(0.0f, 0.0f, 1.0f);
    Vec2 f(forward.x, forward.z);
    if (glm::length(f) < 1e-4f) {
        Vec3 up = view.rotation * Vec3(0.0f, 1.0f, 0.0f);
        f = Vec2(up.x, up.z);
    }
    // Falls back to world +z when neither direction has a usable flat part, since normalising a
    // zero vector gives NaN.
    f = glm::length(f) > 1e-6f ? glm::normalize(f) : Vec2(0.0f, 1.0f);
    const Vec2 right(f.y, -f.x);  // x right, z forward: right of forward (0, 1) is (1, 0)
    const Vec2 d(markerPosition.x - view.eye.x, markerPosition.z - view.eye.z);
    const float r = range > 0.0f ? range : 1.0f;
    // Not clamped, so values beyond 1 mean out of range. With the view along +z, a marker 10 to
    // the right and 20 ahead at range 40 gives (0.25, 0.5).
    return Vec2(glm::dot(d, right), glm::dot(d, f)) / r;
}

Rect2D minimapRect(Vec2 drawableSize, const EffectsStyle& style) {
    const float scale = referenceScale(drawableSize);
    const float side = style.minimapSize * scale, margin = style.minimapMargin * scale;
    // On 1280x720 with the default style the corner is (1280 - 16 - 180, 720 - 16 - 180) = (1084,
    // 524).
    return Rect2D{{drawableSize.x - margin - side, drawableSize.y - margin - side}, {side, side}};
}

void drawWorldEffects(Canvas2D& canvas, platform::World& world, const SceneView& view, const EffectsStyle& style) {
    if (!view.valid()) return;
    const float scale = referenceScale(view.size);
    drawShatter(canvas, world, view);
    drawParticles(canvas, world, view);
    drawTracers(canvas, world, view, style, scale);
    drawCombatText(canvas, world, view, style, scale);
    drawWorldBars(canvas, world, view, scale);
}

void drawMinimap(Canvas2D& canvas, platform::World& world, const SceneView& view, const EffectsStyle& style) {
    if (!view.valid()) return;
    const std::vector<platform::MinimapMarker*> markers = platform::MinimapMarker::shownMarkers(world);
    if (markers.empty()) return;
    const float scale = referenceScale(view.size);
    const Rect2D map = minimapRect(view.size, style);
    const Vec2 centre = map.min + map.size * 0.5f, half = map.size * 0.5f;
    // A square two reference pixels larger on each side, drawn first so that its rim remains as a
    // border.
    canvas.rect(Rect2D{map.min - Vec2(2.0f * scale), map.size + Vec2(4.0f * scale)}, {0.85f, 0.85f, 0.85f, 0.6f});
    canvas.rect(map, {0.05f, 0.07f, 0.1f, 0.75f});
    for (const platform::MinimapMarker* m : markers) {
        Vec2 p = minimapPoint(view, m->position(), style.minimapRange);
        // The larger component, not the length, because the map is square. Dividing by it puts
        // (1.5, 0.5) at (1, 0.33) on the right edge.
        const float reach = std::max(std::abs(p.x), std::abs(p.y));
        if (reach > 1.0f) {
            // Objectives stay on the edge, pointing the way; everything else out of range is left out.
            if (m->kind != platform::MarkerKind::Objective) continue;
            p /= reach;
        }
        // A marker of size 1 gives 6 reference pixels; tiny or negative sizes end at 3.
        const float dot = std::max(3.0f, 6.0f * std::max(m->size, 0.1f)) * scale;
        Vec4 color = m->color;
        if (!m->isActive) color.w *= 0.4f;
        // Half a dot is taken off the reach so edge markers stay inside: with a 180 map and a 6
        // dot, p = 1 puts the middle at 87 and the dot's rim at 90.
        Vec2 at = centre + p * (half - Vec2(dot * 0.5f));
        canvas.rect(Rect2D{at - Vec2(dot * 0.5f), Vec2(dot)}, color);
    }
    // The camera itself: a white arrow at the centre, pointing up.
    const float s = 6.0f * scale;
    canvas.triangle(centre + Vec2(0.0f, s), centre + Vec2(-0.7f * s, -0.7f * s), centre + Vec2(0.7f * s, -0.7f * s),
                    {1.0f, 1.0f, 1.0f, 1.0f});
}

}  // namespace frontend
