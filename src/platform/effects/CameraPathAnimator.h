// The fly-through camera path: moves its object along a path of points over a duration, after a
// start delay that is read every frame (a huge delay holds the flight, 0 releases it). The game finds
// it by the tag of its object.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

struct CameraPathPoint {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    CameraPathPoint() = default;
    CameraPathPoint(Vec3 position, Quat rotation = Quat(1.0f, 0.0f, 0.0f, 0.0f))
        : position(position), rotation(rotation) {}
};

class CameraPathAnimator : public Component {
public:
    std::vector<CameraPathPoint> points;  // world positions and rotations, in flight order
    float duration = 10.0f;               // seconds from the first point to the last
    float startDelay = 0.0f;              // seconds after play before the flight moves on
    bool playOnStart = true;
    bool loop = false;

    void play();  // from the first point
    void stop();  // stays where it is
    bool isPlaying() const { return playing_; }
    // True while playing but not yet past the start delay.
    bool isHeld() const { return playing_ && waited_ < startDelay; }
    // Seconds flown (the delay not counted) and the part of the path flown, in [0, 1].
    float elapsed() const { return static_cast<float>(flown_); }
    float progress() const;
    bool finished() const { return finished_; }
    // The point of the path at a part of it, by distance along the path.
    CameraPathPoint sample(float t) const;

private:
    void onStart() override;
    void onUpdate() override;
    void apply();

    bool playing_ = false;
    bool finished_ = false;
    double waited_ = 0.0;
    double flown_ = 0.0;
};

}  // namespace platform
