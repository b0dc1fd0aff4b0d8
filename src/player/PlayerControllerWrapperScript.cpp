// The weapon-equip wrapper of the player.
#include "player/PlayerControllerWrapperScript.h"

#include "platform/services/PreferenceStore.h"
#include "platform/core/World.h"
#include "player/playercontroller.h"
#include "player/weaponselector.h"
#include "progress/SavedKeys.h"

namespace player {

// On waking, the saved weapon number becomes the one to come back to and its icon is shown. Later
// calls pass weapon numbers on to the weaponselector on the same object, and weaponToEquipID
// carries the memory between EquipWeapon and EquipWeaponLastWeapon.
void PlayerControllerWrapperScript::onAwake() {
    playerHandler = getComponent<playercontroller>();
    weaponHandler = getComponent<weaponselector>();
    weaponToEquipID = platform::prefs().getInt(progress::keys::EquipWeapon);
    SetIcon(weaponToEquipID);
}

void PlayerControllerWrapperScript::EquipWeapon(int weaponID) {
    // Equipping 3 and then the detonator leaves 3 here, so EquipWeaponLastWeapon brings back 3.
    if (weaponID != weaponselector::kRemoteDetonator) weaponToEquipID = weaponID;
    if (auto* carrier = weaponHandler.get()) carrier->SwitchWeaponWithIndex(weaponID);
}

void PlayerControllerWrapperScript::EquipWeaponLastWeapon() {
    if (auto* carrier = weaponHandler.get()) carrier->SwitchWeaponWithIndex(weaponToEquipID);
}

void PlayerControllerWrapperScript::SetIcon(int weaponID) {
    for (auto& icon : weaponsIcon)
        if (auto* o = icon.get()) o->setActive(false);
    // A number outside the list leaves all icons hidden.
    if (weaponID >= 0 && weaponID < static_cast<int>(weaponsIcon.size()))
        if (auto* o = weaponsIcon[static_cast<size_t>(weaponID)].get()) o->setActive(true);
}

}  // namespace player
