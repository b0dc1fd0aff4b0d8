// The camera shake of a hurt player: one shaker for the whole run; each shake puts stress on every
// camera-shake receiver near the shaker, weaker with the square of the distance.
#pragma once

#include "platform/core/Component.h"

namespace player {

class CamersShaker : public platform::Behaviour {
public:
    static platform::InstanceSlot<CamersShaker> Insatnce;

    float Delay = 1.0f;           // seconds before a shake is applied
    float MaximumStress = 0.6f;
    float Range = 45.0f;          // units

    // The shake, as a routine the caller starts (it also runs once when the shaker starts).
    platform::Routine Shake();

private:
    void onAwake() override;
    void onStart() override;
};

}  // namespace player
