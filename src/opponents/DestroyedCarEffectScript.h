// A car wreck: whenever it is switched on, its loose parts are blown away from its blast centre.
#pragma once

#include "platform/core/Component.h"

namespace opponents {

class DestroyedCarEffectScript : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> bomb;  // the blast centre
    float power = 10.0f;
    float radius = 5.0f;
    float upForce = 1.0f;

    void Detonate();

private:
    void onEnable() override { Detonate(); }
};

}  // namespace opponents
