// The flying rocket of the launcher: pushed along its nose every frame, it bursts into a copy of its
// explosion on the first thing it touches and removes itself after its life time either way.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace player {

class rocket : public platform::Behaviour {
public:
    float speed = 0.0f;     // thrust along its forward axis
    std::string explosion;  // template of the explosion
    float waitTime = 5.0f;  // life time, seconds

private:
    void onStart() override;
    void onUpdate() override;
    void onCollisionEnter(const platform::Collision& collision) override;

    bool burst = false;  // a rocket explodes once, however many contacts its last step reports
};

}  // namespace player
