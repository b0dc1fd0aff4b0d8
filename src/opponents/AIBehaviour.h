// The base of the droids' attack controllers: the droid brain found on first use among the children
// of the controller's parent, and the parts of it the controllers use.
#pragma once

#include "platform/ai/DroidBrain.h"
#include "platform/core/Component.h"

namespace platform {
class DroidMotor;
class DroidSight;
class DroidWeapon;
}  // namespace platform

namespace opponents {

class AIBehaviour : public platform::Behaviour {
public:
    platform::DroidBrain* ai() const;
    platform::GameObject* player() const;
    platform::Transform* character() const;
    platform::DroidMotor* motor() const;
    platform::DroidWeapon* weapon() const;
    platform::DroidSight* sight() const;

protected:
    // The moving controllers' frame start: wakes the brain on the first frame, and says whether it is
    // ready, with eyes and a motor to act on.
    bool wokenAndReady();

private:
    mutable platform::Ref<platform::DroidBrain> ai_;
};

}  // namespace opponents
