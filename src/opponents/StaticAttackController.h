// The turret: wakes its brain when enabled, turns its head toward the player within its rotation
// angle, and fires when the player is in range.
#pragma once

#include "opponents/AIBehaviour.h"

namespace opponents {

class StaticAttackController : public AIBehaviour {
public:
    bool lockVerticalRotation = true;
    float rotationSpeed = 1.0f;
    float rotationAngle = 360.0f;  // degrees
    platform::Ref<platform::GameObject> head;

private:
    void onEnable() override;
    void onUpdate() override;
};

}  // namespace opponents
