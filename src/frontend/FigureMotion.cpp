// How a figure stands, read from its animator.
#include "frontend/FigureMotion.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/animation/PoseParameters.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace frontend {

using platform::Mat4;
using platform::Vec3;

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kSwingDegrees = 30.0f;  // at a run
constexpr float kRunSpeed = 3.2f;       // metres per second that give the full swing
constexpr float kStandingSpeed = 0.1f;  // slower than this a figure stands
constexpr int kSearchDepth = 6;         // parents searched for the figure's animator
constexpr float kCrouchDrop = 0.4f;     // metres the hips sink in a crouch
constexpr float kRecoilSeconds = 0.12f;
constexpr float kFlinchSeconds = 0.3f;
constexpr float kAttackShot = 0.5f;  // how far through an attack its shot goes off
constexpr float kLowReadyDegrees = 32.0f;  // the gun's muzzle below the aim while not engaged

enum class Joint { None, Body, LegL, LegR, KneeL, KneeR, GunArm, ShoulderL, ShoulderR };

Joint jointNamed(std::string_view n) {
    if (n.size() < 4 || n.size() > 9) return Joint::None;
    if (n == "Body") return Joint::Body;
    if (n == "LegL") return Joint::LegL;
    if (n == "LegR") return Joint::LegR;
    if (n == "KneeL") return Joint::KneeL;
    if (n == "KneeR") return Joint::KneeR;
    if (n == "GunArm") return Joint::GunArm;
    if (n == "ShoulderL") return Joint::ShoulderL;
    if (n == "ShoulderR") return Joint::ShoulderR;
    return Joint::None;
}

// What the animator says the figure does now.
struct Stance {
    bool walking = false;
    float stride = 0.0f;  // radians into the left leg's stride
    float reach = 0.0f;   // 0.3 at a stroll to 1 at a run
    float crouch = 0.0f;
    bool raised = false;  // the gun at the shoulder
    float recoil = 0.0f;  // 1 at a shot, falling to 0
    float flinch = 0.0f;  // 1 at a hit, falling to 0
    float attack = -1.0f; // how far through its attack, or -1
};

float fading(const platform::Animator& a, const char* parameter, float now, float seconds) {
    if (!a.hasParameter(parameter)) return 0.0f;
    const float k = 1.0f - (now - a.getFloat(parameter)) / seconds;
    return k > 0.0f && k <= 1.0f ? k * k : 0.0f;
}

Stance stanceOf(const platform::Animator& a, float now) {
    Stance s;
    const float speed = a.hasParameter(platform::pose::kSpeed) ? a.getFloat(platform::pose::kSpeed) : kRunSpeed * 0.5f;
    // A walking state that stands still (a robot stopped to strike) takes no steps.
    s.walking = (a.isInState("Run") || a.isInState("Walk")) && speed > kStandingSpeed;
    if (s.walking) {
        s.reach = std::clamp(speed / kRunSpeed, 0.3f, 1.0f);
        // Strides come faster at a run; the state's own clock keeps every figure on its own step.
        s.stride = a.stateTime() * (0.9f + 0.5f * s.reach) * kTwoPi;
    }
    if (a.isInState("Attack")) s.attack = std::min(a.normalizedTime(), 1.0f);
    s.crouch = a.hasParameter(platform::pose::kCrouch) && a.getBool(platform::pose::kCrouch) ? 1.0f : 0.0f;
    s.raised = s.attack >= 0.0f || (a.hasParameter(platform::pose::kEngaging) && a.getBool(platform::pose::kEngaging));
    s.recoil = fading(a, platform::pose::kFiredAt, now, kRecoilSeconds);
    // An attack fires halfway through (the shotgun robot's blast): the gun kicks there too.
    if (s.attack >= kAttackShot) {
        const float k = 1.0f - (s.attack - kAttackShot) * a.currentState()->length / kRecoilSeconds;
        if (k > 0.0f) s.recoil = std::max(s.recoil, k * k);
    }
    s.flinch = fading(a, platform::pose::kHitAt, now, kFlinchSeconds);
    return s;
}

Mat4 turn(float degrees) { return glm::rotate(Mat4(1.0f), glm::radians(degrees), Vec3(1.0f, 0.0f, 0.0f)); }
Mat4 shift(Vec3 by) { return glm::translate(Mat4(1.0f), by); }

// A leg's turn at the hip: the stride's swing, or folded forward in a crouch (the left knee up, the
// right one down).
float hipDegrees(const Stance& s, bool left) {
    const float swing = s.walking ? kSwingDegrees * s.reach * std::sin(s.stride + (left ? 0.0f : 3.14159265f)) : 0.0f;
    return glm::mix(swing, left ? -75.0f : -15.0f, s.crouch);
}

float kneeDegrees(const Stance& s, bool left) {
    const float bend = s.walking ? 35.0f * s.reach * std::max(0.0f, std::sin(s.stride + (left ? 1.2f : 4.34f))) : 0.0f;
    return glm::mix(bend, left ? 115.0f : 105.0f, s.crouch);
}

// A robot's arm (a negative turn lifts it forward): through the attack raised overhead (to 0.45),
// slashed down in front (to 0.8) and drawn back; while walking it swings against the leg on its side.
float shoulderDegrees(const Stance& s, bool left) {
    if (s.attack >= 0.0f) {
        const float t = s.attack;
        if (t < 0.45f) return -150.0f * glm::smoothstep(0.0f, 1.0f, t / 0.45f);
        if (t < 0.8f) return glm::mix(-150.0f, -45.0f, glm::smoothstep(0.0f, 1.0f, (t - 0.45f) / 0.35f));
        return glm::mix(-45.0f, 0.0f, (t - 0.8f) / 0.2f);
    }
    return s.walking ? -0.6f * kSwingDegrees * s.reach * std::sin(s.stride + (left ? 0.0f : 3.14159265f)) : 0.0f;
}

Mat4 poseOf(Joint j, const Stance& s) {
    switch (j) {
        case Joint::Body:
            return shift(Vec3(0.0f, -kCrouchDrop * s.crouch, -0.08f * s.flinch)) * turn(-9.0f * s.flinch);
        case Joint::LegL: return turn(hipDegrees(s, true));
        case Joint::LegR: return turn(hipDegrees(s, false));
        case Joint::KneeL: return turn(kneeDegrees(s, true));
        case Joint::KneeR: return turn(kneeDegrees(s, false));
        case Joint::GunArm:
            return shift(Vec3(0.0f, 0.0f, -0.07f * s.recoil)) *
                   turn(-6.0f * s.recoil + (s.raised ? 0.0f : kLowReadyDegrees));
        case Joint::ShoulderL: return turn(shoulderDegrees(s, true));
        case Joint::ShoulderR: return turn(shoulderDegrees(s, false));
        case Joint::None: break;
    }
    return Mat4(1.0f);
}

Mat4 localMatrix(const platform::Transform& t) {
    return glm::translate(Mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(Mat4(1.0f), t.localScale());
}

}  // namespace

Mat4 figureMatrix(const platform::ShapeRenderer& shape) {
    const platform::Transform& own = shape.transform();
    // The way up from the shape to its figure's animator, and whether a joint lies on it.
    const platform::Transform* way[kSearchDepth + 1];
    int steps = 0;
    bool jointed = false;
    const platform::Animator* animator = nullptr;
    const platform::Transform* at = &own;
    for (; at && steps <= kSearchDepth; at = at->parent()) {
        if (steps > 0 && (animator = at->gameObject().getComponent<platform::Animator>())) break;
        way[steps++] = at;
        jointed = jointed || jointNamed(at->gameObject().name()) != Joint::None;
    }
    if (!animator || !jointed || !animator->enabled() || animator->isInState("Die")) return own.localToWorldMatrix();
    const Stance stance = stanceOf(*animator, own.gameObject().world().time().time());
    Mat4 m = at->localToWorldMatrix();
    for (int i = steps - 1; i >= 0; --i)
        m = m * localMatrix(*way[i]) * poseOf(jointNamed(way[i]->gameObject().name()), stance);
    return m;
}

}  // namespace frontend
