// The view and projection of the game's camera. The game's axes are x right, y up, z forward (a
// left-handed frame): a camera looks along the +z of its rotation, with +x to the right on screen.
#pragma once

#include "platform/core/Transform.h"

namespace frontend {

using platform::Mat4;
using platform::Quat;
using platform::Vec3;

// World to camera space; camera space keeps the game's axes (x right, y up, z forward).
Mat4 viewMatrix(Vec3 cameraPosition, Quat cameraRotation);
// Camera space to OpenGL clip space (depth -1 at the near plane, +1 at the far plane).
// `fovYDegrees` is the vertical field of view.
Mat4 projectionMatrix(float fovYDegrees, float aspect, float nearClip, float farClip);
// Where a world point lands in normalised device coordinates (x, y in -1..1 on screen, +y up);
// z > 1 or a point behind the camera comes out with w <= 0, reported as `inFront` false.
struct Projected {
    Vec3 ndc{0.0f};
    bool inFront = false;
};
Projected project(const Mat4& viewProjection, Vec3 worldPoint);

// The object matrix a unit shape is drawn with: the object's local-to-world matrix, then the
// shape's local offset and size.
Mat4 shapeMatrix(const Mat4& localToWorld, Vec3 offset, Vec3 size);

// The triangle winding that faces the camera after these matrices: meshes are built so that
// cross(b - a, c - a) points out of the shape; through a left-handed projection such triangles
// appear clockwise on screen.
inline constexpr bool kOutwardTrianglesAreClockwise = true;

}  // namespace frontend
