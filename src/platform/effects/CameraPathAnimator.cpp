// The fly-through camera path.
#include "platform/effects/CameraPathAnimator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/MathUtil.h"
#include "platform/core/World.h"

namespace platform {

// Moves the object along a polyline by turning flown time into a part of the path, then that part
// into a pose. play resets both clocks; onUpdate uses up the start delay before it advances
// flown_, and apply writes the result of progress and sample to the transform.
void CameraPathAnimator::onStart() {
    if (playOnStart) play();
}

void CameraPathAnimator::play() {
    if (points.empty()) {
        world().log().error("CameraPathAnimator on '" + gameObject().path() +
                            "': play without points; give the path its points in the scene builder");
        return;
    }
    playing_ = true;
    finished_ = false;
    waited_ = 0.0;
    flown_ = 0.0;
    // Applied at once, so with a positive duration the object sits at the first point even while
    // the delay holds it.
    apply();
}

void CameraPathAnimator::stop() { playing_ = false; }

float CameraPathAnimator::progress() const {
    if (duration <= 0.0f) return playing_ || finished_ ? 1.0f : 0.0f;
    double p = flown_ / duration;
    // Looping wraps the part: 25 seconds flown over a duration of 10 gives 2.5, so 0.5.
    if (loop) p = std::fmod(p, 1.0);
    return static_cast<float>(std::clamp(p, 0.0, 1.0));
}

// Walks the segments, taking each length off the wanted distance. With points at 0, 2 and 10 on a
// line, t = 0.5 wants 5; the first segment leaves 3, so the pose lies 3/8 along the second.
CameraPathPoint CameraPathAnimator::sample(float t) const {
    if (points.empty()) return {};
    if (points.size() == 1) return points.front();
    float total = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) total += glm::length(points[i].position - points[i - 1].position);
    t = math::clamp01(t);
    if (t >= 1.0f) return points.back();
    float want = t * total;
    for (size_t i = 1; i < points.size(); ++i) {
        float seg = glm::length(points[i].position - points[i - 1].position);
        // Coincident points make a zero-length segment, which must be skipped to avoid dividing by
        // zero.
        if (want <= seg && seg > 0.0f) {
            float f = want / seg;
            return {math::lerp(points[i - 1].position, points[i].position, f),
                    math::slerp(points[i - 1].rotation, points[i].rotation, f)};
        }
        want -= seg;
    }
    // Reached when all points coincide or rounding leaves a small remainder.
    return points.back();
}

void CameraPathAnimator::apply() {
    CameraPathPoint p = sample(progress());
    transform().setPosition(p.position);
    transform().setRotation(p.rotation);
}

void CameraPathAnimator::onUpdate() {
    if (!playing_) return;
    double dt = time().deltaTime();
    // The delay is read every frame: raising it holds the flight where it is.
    if (waited_ < startDelay) {
        waited_ += dt;
        if (waited_ < startDelay) return;
        // Only the time past the delay is flown: with a delay of 1, going from 0.9 to 1.1 flies
        // 0.1.
        dt = waited_ - startDelay;
    }
    flown_ += dt;
    if (!loop && Time::reached(flown_, duration)) {
        flown_ = std::max(0.0f, duration);
        playing_ = false;
        finished_ = true;
    }
    apply();
}

}  // namespace platform
