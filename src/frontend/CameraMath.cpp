// The view and projection of the game's camera.
#include "frontend/CameraMath.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace frontend {

Mat4 viewMatrix(Vec3 cameraPosition, Quat cameraRotation) {
    // The camera's rigid placement, inverted; both frames are left-handed, so no axis flips.
    Mat4 placement = glm::translate(Mat4(1.0f), cameraPosition) * glm::mat4_cast(glm::normalize(cameraRotation));
    return glm::inverse(placement);
}

Mat4 projectionMatrix(float fovYDegrees, float aspect, float nearClip, float farClip) {
    float fov = std::clamp(fovYDegrees, 1.0f, 179.0f);
    float n = std::max(nearClip, 1e-4f);
    float f = std::max(farClip, n * 1.001f);
    float a = aspect > 0.0f && std::isfinite(aspect) ? aspect : 1.0f;
    return glm::perspectiveLH_NO(glm::radians(fov), a, n, f);
}

Projected project(const Mat4& viewProjection, Vec3 worldPoint) {
    platform::Vec4 clip = viewProjection * platform::Vec4(worldPoint, 1.0f);
    Projected p;
    p.inFront = clip.w > 0.0f;
    if (clip.w != 0.0f) p.ndc = Vec3(clip) / clip.w;
    return p;
}

Mat4 shapeMatrix(const Mat4& localToWorld, Vec3 offset, Vec3 size) {
    return glm::scale(glm::translate(localToWorld, offset), size);
}

}  // namespace frontend
