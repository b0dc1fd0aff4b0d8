// What the main camera sees this frame: its eye and rotation with the camera shake added, and the
// view and projection that the 3D pass and the world-space overlays (tracers, combat numbers) share.
#pragma once

#include "frontend/CameraMath.h"
#include "platform/core/World.h"

namespace frontend {

using platform::Vec2;

struct SceneView {
    const platform::Camera* camera = nullptr;  // null: the scene has no main camera, nothing 3D is drawn
    Vec3 eye{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Mat4 viewProjection{1.0f};
    Vec2 size{0.0f};  // drawable pixels

    bool valid() const { return camera != nullptr && size.x > 0.0f && size.y > 0.0f; }
    // Drawable pixels from the bottom-left (y up) of a world point; false when it is behind the eye.
    bool toScreen(Vec3 worldPoint, Vec2& pixel) const;
    // Both ends of a world segment on screen, the part behind the eye cut off; false when none of
    // it is in front.
    bool segmentToScreen(Vec3 from, Vec3 to, Vec2& a, Vec2& b) const;
    // Pixels that one world unit covers at `distance` in front of the eye (at the near plane for a
    // distance that is not positive).
    float pixelsPerUnitAt(float distance) const;
};

// The main camera's view on a drawable of `drawableSize` pixels. A camera shake on the camera's
// object (or above it) moves the eye along the camera's own axes and turns it by its angles.
SceneView sceneViewOf(const platform::World& world, glm::ivec2 drawableSize);

}  // namespace frontend
