// A free tracer launcher: each press of the pointer sends a tracer copy flying along this object's
// right-hand axis.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace player {

class ShootScript : public platform::Behaviour {
public:
    std::string tracer;  // template with a rigid body
    platform::Ref<platform::GameObject> tracerSpawnPoint;
    float tracerSpeed = 0.0f;

private:
    void onUpdate() override;
};

}  // namespace player
