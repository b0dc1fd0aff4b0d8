// What the main camera sees this frame.
#include "frontend/SceneView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Camera.h"
#include "platform/effects/CameraShake.h"
#include "platform/core/MathUtil.h"

namespace frontend {

namespace {

// Turns the world's main camera into the matrices that draw the frame, then uses them to place
// world points and lines on screen. The walk here goes from the camera up through its parents and
// takes the nearest enabled shake, passing over disabled ones. sceneViewOf adds that shake to the
// pose before building the matrices, so whatever is projected through the result shakes with the
// scene.
const platform::CameraShake* shakeOf(const platform::GameObject& cameraObject) {
    for (const platform::Transform* t = &cameraObject.transform(); t; t = t->parent())
        if (auto* s = t->gameObject().getComponent<platform::CameraShake>(); s && s->enabled()) return s;
    return nullptr;
}

}  // namespace

SceneView sceneViewOf(const platform::World& world, glm::ivec2 drawableSize) {
    SceneView v;
    v.size = Vec2(drawableSize);
    v.camera = world.mainCamera();
    // The size is already set here, but the null camera keeps valid() false.
    if (!v.camera) return v;
    const platform::Transform& t = v.camera->transform();
    v.eye = t.position();
    v.rotation = glm::normalize(t.rotation());
    if (const platform::CameraShake* shake = shakeOf(v.camera->gameObject())) {
        // The offset is turned by the rotation before the shake; after the next step it would
        // follow the already tilted axes.
        v.eye += v.rotation * shake->positionOffset();
        v.rotation = glm::normalize(v.rotation * platform::math::quatFromEuler(shake->angleOffset()));
    }
    const float aspect = drawableSize.y > 0 ? v.size.x / v.size.y : 1.0f;
    v.view = viewMatrix(v.eye, v.rotation);
    v.projection = projectionMatrix(v.camera->fieldOfView, aspect, v.camera->nearClip, v.camera->farClip);
    v.viewProjection = v.projection * v.view;
    return v;
}

bool SceneView::toScreen(Vec3 worldPoint, Vec2& pixel) const {
    Projected p = project(viewProjection, worldPoint);
    if (!p.inFront) return false;
    pixel = Vec2((p.ndc.x + 1.0f) * 0.5f * size.x, (p.ndc.y + 1.0f) * 0.5f * size.y);
    return std::isfinite(pixel.x) && std::isfinite(pixel.y);
}

bool SceneView::segmentToScreen(Vec3 from, Vec3 to, Vec2& a, Vec2& b) const {
    platform::Vec4 ca = viewProjection * platform::Vec4(from, 1.0f);
    platform::Vec4 cb = viewProjection * platform::Vec4(to, 1.0f);
    // Cut the segment at the near plane (z = -w in clip space), so a tracer from behind the eye
    // still shows the part ahead of it.
    const float da = ca.z + ca.w, db = cb.z + cb.w;
    if (da < 0.0f && db < 0.0f) return false;
    // Only one end can be behind by now, so the divisor is not zero. With da = -1 and db = 3 the
    // factor is 0.25, and ca moves a quarter of the way to cb, where z + w is 0.
    if (da < 0.0f) ca = ca + (cb - ca) * (da / (da - db));
    if (db < 0.0f) cb = cb + (ca - cb) * (db / (db - da));
    if (ca.w <= 0.0f || cb.w <= 0.0f) return false;
    auto pixelOf = [&](platform::Vec4 c) {
        return Vec2((c.x / c.w + 1.0f) * 0.5f * size.x, (c.y / c.w + 1.0f) * 0.5f * size.y);
    };
    a = pixelOf(ca);
    b = pixelOf(cb);
    return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y);
}

float SceneView::pixelsPerUnitAt(float distance) const {
    if (!camera) return 0.0f;
    // An angle of 0 would divide by zero below, and the tangent blows up at 180. A 1080-pixel-high
    // view at 90 degrees gives 540 / 1 / 10 = 54 pixels per unit at distance 10.
    const float fov = std::clamp(camera->fieldOfView, 1.0f, 179.0f);
    return 0.5f * size.y / std::tan(0.5f * glm::radians(fov)) / (distance > 0.0f ? distance : std::max(camera->nearClip, 1e-4f));
}

}  // namespace frontend
