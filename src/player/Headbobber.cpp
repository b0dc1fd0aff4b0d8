// The head bob.
#include "player/Headbobber.h"

#include <cmath>

#include "platform/core/MathUtil.h"
#include "platform/core/World.h"

namespace player {

namespace math = platform::math;

// Each physics step turns the walk input into a sine wave around midpoint and writes it to the
// local height alone, leaving x and z as they were. Standing still resets the phase, so each walk
// starts from rest height.
void Headbobber::onAwake() { source = getComponent<platform::AudioSource>(); }

void Headbobber::onFixedUpdate() {
    float wave = 0.0f;
    if (h == 0.0f && v == 0.0f) {
        timer = 0.0f;
    } else {
        wave = std::sin(timer);
        timer += bobbingSpeed;
        // Subtracting a full turn keeps the remainder: at 0.18 a step, the 35th step reaches 6.30
        // and carries about 0.017 over.
        if (timer > math::kPi * 2.0f) {
            timer -= math::kPi * 2.0f;
            platform::Random& random = world().random();
            if (!footsteps.empty()) {
                const platform::AudioClip& step = random.pick(footsteps);
                const float volume = random.range(0.1f, 0.3f);
                if (auto* s = source.get()) s->playOneShot(step, volume);
            }
        }
    }
    platform::Vec3 p = transform().localPosition();
    p.y = wave != 0.0f ? midpoint + wave * bobbingAmount * math::clamp(std::fabs(h) + std::fabs(v), 0.0f, 1.0f)
                       : midpoint;
    transform().setLocalPosition(p);
}

}  // namespace player
