// A one-off effect that removes itself: every checkFrequency seconds it looks whether any of its
// particle emitters still plays, and once none does it is switched off or destroyed.
#pragma once

#include "platform/core/Component.h"

namespace opponents {

class ParticleSystemController : public platform::Behaviour {
public:
    float checkFrequency = 0.5f;
    bool OnlyDeactivate = false;

private:
    void onEnable() override;
    void onDisable() override;
    void CheckIfAlive();
};

}  // namespace opponents
