// The camera-shake stress receiver on a camera: stress is induced (0 to 1), falls back to 0 over time
// (scaled time), and turns into a shaking offset of position and angles drawn from Perlin noise, so
// the same run shakes the same way. The front end adds the offset to the camera when it draws; the
// camera's own transform is left to the game.
#pragma once

#include <cstddef>
#include <deque>

#include "platform/core/Component.h"

namespace platform {

class CameraShake : public Component {
public:
    Vec3 maximumTranslation{0.3f, 0.3f, 0.3f};  // offset at full stress, units
    Vec3 maximumAngles{3.0f, 3.0f, 3.0f};       // offset at full stress, degrees
    float frequency = 25.0f;                    // noise samples per second
    float recoverySpeed = 1.5f;                 // stress lost per second
    float exponent = 2.0f;                      // the shake grows with stress to this power
    float noiseSeed = 0.0f;                     // another seed gives another shake

    // Adds stress; the total stays within [0, 1].
    void induceStress(float amount);
    float stress() const { return stress_; }
    Vec3 positionOffset() const;
    Vec3 angleOffset() const;  // degrees

    // Every amount induced (the last kHistory), oldest first, and the count of all.
    const std::deque<float>& induced() const { return induced_; }
    size_t inducedCount() const { return inducedCount_; }

    static constexpr size_t kHistory = 64;

private:
    void onUpdate() override;
    float channel(int i) const;  // noise in [-1, 1]

    float stress_ = 0.0f;
    double time_ = 0.0;
    std::deque<float> induced_;
    size_t inducedCount_ = 0;
};

}  // namespace platform
