// Keeps a soldier's floating health bar turned toward the player.
#pragma once

#include "platform/core/Component.h"

namespace opponents {

class LookAtPlayerScript : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> target;  // the player, taken from the level manager at creation

private:
    platform::Vec3 relativePos{0.0f};

public:
    platform::Ref<platform::GameObject> HB;  // the health bar that turns

private:
    void onAwake() override;
    void onUpdate() override;
};

}  // namespace opponents
