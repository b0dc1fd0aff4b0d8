// The graded blast used against droids: each time it is switched on it hurts and pushes what lies
// on its layers, the more the nearer to its centre, and nothing at the edge of its reach.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Collider;
class Rigidbody;
}

namespace opponents {

class DroidHealth;

class Explosion : public platform::Behaviour {
public:
    float effectRadius = 5.0f;
    float effectDamage = 5.0f;
    float effectForce = 5.0f;
    int effectLayers = -1;

private:
    std::vector<platform::Ref<platform::Collider>> hits;
    platform::Ref<platform::Rigidbody> targetRigidbody;
    platform::Ref<DroidHealth> targetHealth;

    void onEnable() override;
};

}  // namespace opponents
