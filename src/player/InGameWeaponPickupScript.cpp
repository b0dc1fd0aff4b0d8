// The weapon pick-up a fallen soldier may leave.
#include "player/InGameWeaponPickupScript.h"

#include "platform/core/World.h"

namespace player {

int InGameWeaponPickupScript::DrawOffer() {
    return world().random().range(0, static_cast<int>(equipedWeaponID.size()));
}

void InGameWeaponPickupScript::onEnable() {
    if (equipedWeaponID.empty()) return;
    do weaponID = DrawOffer();
    while (weaponID == kNeverOffered);
    for (auto& model : weaponModels)
        if (platform::GameObject* m = model.get()) m->setActive(false);
    if (static_cast<size_t>(weaponID) < weaponModels.size())
        if (platform::GameObject* m = weaponModels[static_cast<size_t>(weaponID)].get()) m->setActive(true);
}

void InGameWeaponPickupScript::onDisable() {
    if (!equipedWeaponID.empty()) weaponID = DrawOffer();
}

}  // namespace player
