// A weapon object's own switch for its animation events: it puts itself away and out again, and
// goes to its parking place whenever it is put away.
#pragma once

#include "platform/core/Component.h"

namespace player {

class WeaponAnimHandler : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> DisabledPos;  // the parking place

    WeaponAnimHandler();
    void DisabledWeapon();
    void EnabledWeapon();

private:
    void onDisable() override;
};

}  // namespace player
