// The volume that hands the player the remote detonator: the first time the player walks in, the
// mission line is typed, the detonator is equipped and the movement joystick hides.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace player {

class PlayerControllerWrapperScript;

class TriggerWeaponOnCollisionScript : public platform::Behaviour {
public:
    bool isOnce = false;
    platform::Ref<PlayerControllerWrapperScript> PCW;
    std::string message;  // the mission description typed on entry
    platform::Ref<platform::GameObject> effect;
    std::vector<platform::Ref<platform::GameObject>> objToEnable, objToDisable;

    void AutoDisableDialog() {}  // scheduled after the hand-over; the dialog closes by itself

private:
    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace player
