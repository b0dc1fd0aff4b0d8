// The demonstration scenes' pieces: a movement motor that pushes a rigid body toward the wanted
// walking velocity, a player that steers it with the joystick axes, and a walk-in volume that runs
// its scene-bound actions on entering and leaving.
#pragma once

#include <functional>
#include <vector>

#include "platform/ai/DroidMotor.h"
#include "platform/physics/Rigidbody.h"

namespace levelplay {

class DemoMotor : public platform::DroidMotor {
public:
    float walkingSpeed = 5.0f;
    float walkingSnappyness = 50.0f;

private:
    void onFixedUpdate() override;
};

class DemoPlayer : public platform::Behaviour {
private:
    platform::Ref<platform::DroidMotor> motor;

    void onStart() override;
    void onUpdate() override;
};

class DemoTrigger : public platform::Behaviour {
public:
    using Action = std::function<void()>;

    std::vector<Action> onEnter, onExit;
    bool triggeredOnce = true;

private:
    bool triggered = false;

    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;
};

}  // namespace levelplay
