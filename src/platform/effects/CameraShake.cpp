// The camera-shake stress receiver.
#include "platform/effects/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "platform/core/MathUtil.h"
#include "platform/core/World.h"

namespace platform {

// Keeps one stress value that induceStress raises and onUpdate drains, and derives both offsets
// from it on demand. The offsets change no state, so repeated reads between updates agree. The
// history keeps raw amounts, before the total is clamped.
void CameraShake::induceStress(float amount) {
    if (!std::isfinite(amount)) {
        world().log().error("CameraShake on '" + gameObject().path() + "': stress that is not a number ignored");
        return;
    }
    stress_ = math::clamp01(stress_ + amount);
    induced_.push_back(amount);
    if (induced_.size() > kHistory) induced_.pop_front();
    ++inducedCount_;
}

void CameraShake::onUpdate() {
    float dt = time().deltaTime();
    time_ += dt;
    stress_ = std::max(0.0f, stress_ - recoverySpeed * dt);
}

float CameraShake::channel(int i) const {
    // Rows of the noise field a little off the lattice, where Perlin noise is always one half.
    float row = noiseSeed + 0.37f + 1.71f * static_cast<float>(i);
    // Wrapped as a double before narrowing, so a long run does not lose the fraction that moves
    // the noise.
    float at = static_cast<float>(std::fmod(time_ * frequency, 4096.0));
    return math::perlinNoise(row, at) * 2.0f - 1.0f;
}

Vec3 CameraShake::positionOffset() const {
    if (stress_ <= 0.0f) return Vec3(0.0f);
    // With exponent 2, stress 0.5 scales the shake to 0.25, so a 0.3 maximum allows about 0.075.
    float shake = std::pow(stress_, exponent);
    return maximumTranslation * shake * Vec3(channel(0), channel(1), channel(2));
}

Vec3 CameraShake::angleOffset() const {
    if (stress_ <= 0.0f) return Vec3(0.0f);
    float shake = std::pow(stress_, exponent);
    return maximumAngles * shake * Vec3(channel(3), channel(4), channel(5));
}

}  // namespace platform
