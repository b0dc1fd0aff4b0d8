// Equips weapons by in-game weapon number for the pick-ups and scene buttons, remembers the weapon
// to come back to after the remote detonator, and shows the equipped weapon's icon.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace player {

class playercontroller;
class weaponselector;

class PlayerControllerWrapperScript : public platform::Behaviour {
public:
    platform::Ref<playercontroller> playerHandler;
    platform::Ref<weaponselector> weaponHandler;
    int weaponToEquipID = 4;  // the weapon to come back to; "EquipWeapon" on creation
    std::vector<platform::Ref<platform::GameObject>> weaponsIcon;  // one per in-game weapon number

    // Switches to a weapon; every weapon but the remote detonator becomes the one to come back to.
    void EquipWeapon(int weaponID);
    void EquipWeaponLastWeapon();
    void SetIcon(int weaponID);

private:
    void onAwake() override;
};

}  // namespace player
