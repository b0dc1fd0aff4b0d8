// The fight's feedback on the player's screen.
#include "platform/effects/ScreenFeedback.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace platform {

// The game's calls set the marker, arcs, pain and low-health strength, and onFrame ages the first
// three by dt and drops them once their lifetime is reached. A marker or arc copies its lifetime
// when it is made, while pain is measured against the current painLifetime. A negative painAge_
// means no pain is showing. Low health does not age; it holds until it is set again or the scene
// unloads.
void ScreenFeedback::showHitMarker(HitMarkerKind kind) {
    if (marker_ && marker_->kind > kind) return;
    marker_ = HitMarker{kind, 0.0, kind == HitMarkerKind::Kill ? killLifetime : markerLifetime};
}

void ScreenFeedback::showDamageFrom(Vec3 from) {
    if (maxArcs == 0) return;
    if (arcs_.size() >= maxArcs) arcs_.erase(arcs_.begin());
    arcs_.push_back(DamageArc{from, 0.0, arcLifetime});
}

void ScreenFeedback::showPain() { painAge_ = 0.0; }

void ScreenFeedback::setLowHealth(float strength) {
    // clamp would let NaN through, so a strength that is not finite counts as 0.
    lowHealth_ = std::isfinite(strength) ? std::clamp(strength, 0.0f, 1.0f) : 0.0f;
}

float ScreenFeedback::pain() const {
    if (painAge_ < 0.0 || !(painLifetime > 0.0f)) return 0.0f;
    // With a lifetime of 0.3 and an age of 0.1 this gives about 0.67.
    return std::clamp(1.0f - static_cast<float>(painAge_) / painLifetime, 0.0f, 1.0f);
}

float ScreenFeedback::arcAngle(Vec3 eye, Quat rotation, Vec3 from) {
    const Vec3 forward = rotation * Vec3(0.0f, 0.0f, 1.0f);
    const Vec3 d = from - eye;
    // Forward and right of the view, laid flat.
    const Vec3 rightAxis = rotation * Vec3(1.0f, 0.0f, 0.0f);
    const float ahead = d.x * forward.x + d.z * forward.z;
    const float right = d.x * rightAxis.x + d.z * rightAxis.z;
    // A source straight above or below the eye has no flat direction, so it reads as ahead.
    if (std::abs(ahead) < 1e-6f && std::abs(right) < 1e-6f) return 0.0f;
    return std::atan2(right, ahead);
}

void ScreenFeedback::onFrame(float dt) {
    if (marker_) {
        marker_->age += dt;
        if (Time::reached(marker_->age, marker_->lifetime)) marker_.reset();
    }
    for (DamageArc& a : arcs_) a.age += dt;
    arcs_.erase(std::remove_if(arcs_.begin(), arcs_.end(),
                               [](const DamageArc& a) { return Time::reached(a.age, a.lifetime); }),
                arcs_.end());
    if (painAge_ >= 0.0) {
        painAge_ += dt;
        if (Time::reached(painAge_, painLifetime)) painAge_ = -1.0;
    }
}

void ScreenFeedback::onBeforeSceneUnload() {
    marker_.reset();
    arcs_.clear();
    painAge_ = -1.0;
    lowHealth_ = 0.0f;
}

}  // namespace platform
