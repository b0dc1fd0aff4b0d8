// The base of the droids' attack controllers.
#include "opponents/AIBehaviour.h"

#include "platform/ai/DroidSight.h"

namespace opponents {

using namespace platform;

// Searches for the brain on first use and keeps it; a failed search is repeated at the next call.
// The other accessors go through here, so without a brain they return null instead of failing.
DroidBrain* AIBehaviour::ai() const {
    if (!ai_) {
        Transform* parent = transform().parent();
        ai_ = parent ? parent->gameObject().getComponentInChildren<DroidBrain>(true)
                     : getComponentInChildren<DroidBrain>(true);
    }
    return ai_.get();
}

// Activation and the ready test happen in one call, so a brain that needs longer gives false for
// now. After true, sight() and motor() are not null.
bool AIBehaviour::wokenAndReady() {
    DroidBrain* brain = ai();
    if (!brain) return false;
    if (!brain->isActive()) brain->activate(true);
    return brain->isReady() && sight() && motor();
}

DroidSight* AIBehaviour::sight() const {
    DroidBrain* brain = ai();
    return brain ? brain->sight() : nullptr;
}

// The player is known only through the droid's sight, so a droid without one has no player either.
GameObject* AIBehaviour::player() const {
    DroidSight* s = sight();
    return s ? s->player() : nullptr;
}

Transform* AIBehaviour::character() const {
    DroidBrain* brain = ai();
    return brain ? &brain->character() : nullptr;
}

DroidMotor* AIBehaviour::motor() const {
    DroidBrain* brain = ai();
    return brain ? brain->motor() : nullptr;
}

DroidWeapon* AIBehaviour::weapon() const {
    DroidBrain* brain = ai();
    return brain ? brain->weapon() : nullptr;
}

}  // namespace opponents
