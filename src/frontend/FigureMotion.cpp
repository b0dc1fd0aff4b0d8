// The walk of a figure's legs.
#include "frontend/FigureMotion.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace frontend {

using platform::Mat4;
using platform::Vec3;

namespace {

constexpr float kSwingDegrees = 30.0f;  // at a run
constexpr float kRunSpeed = 3.2f;       // metres per second that give the full swing
constexpr int kSearchDepth = 4;         // parents searched for the figure's animator

const platform::Animator* animatorAbove(const platform::Transform& t) {
    const platform::Transform* at = t.parent();
    for (int i = 0; at && i < kSearchDepth; ++i, at = at->parent())
        if (const auto* a = at->gameObject().getComponent<platform::Animator>()) return a;
    return nullptr;
}

}  // namespace

Mat4 figurePose(const platform::ShapeRenderer& shape) {
    const std::string_view name = shape.gameObject().name();
    const bool left = name == "LegL";
    if (!left && name != "LegR") return Mat4(1.0f);
    const platform::Animator* animator = animatorAbove(shape.transform());
    if (!animator || !animator->enabled()) return Mat4(1.0f);
    const bool walking = animator->isInState("Run") || animator->isInState("Walk");
    if (!walking) return Mat4(1.0f);
    const float speed = animator->hasParameter("Speed") ? std::max(animator->getFloat("Speed"), 0.0f) : kRunSpeed * 0.5f;
    const float reach = std::clamp(speed / kRunSpeed, 0.3f, 1.0f);
    // Strides come faster at a run; the state's own clock keeps every figure on its own step.
    const float stridesPerSecond = 0.9f + 0.5f * reach;
    const float phase = animator->stateTime() * stridesPerSecond * 6.2831853f + (left ? 0.0f : 3.14159265f);
    const float angle = glm::radians(kSwingDegrees * reach * std::sin(phase));
    const Vec3 hip(0.0f, shape.size.y * 0.5f, 0.0f);
    return glm::translate(Mat4(1.0f), hip) * glm::rotate(Mat4(1.0f), angle, Vec3(1.0f, 0.0f, 0.0f)) *
           glm::translate(Mat4(1.0f), -hip);
}

}  // namespace frontend
