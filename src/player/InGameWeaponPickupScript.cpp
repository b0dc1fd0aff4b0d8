// The weapon pick-up a fallen soldier may leave.
#include "player/InGameWeaponPickupScript.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "player/playercontroller.h"
#include "player/weaponselector.h"
#include "words/Tags.h"

namespace player {

// Switching the object on draws an offer and shows its model; the trigger later turns that same
// weaponID into a syringe or a weapon switch. The offer indexes both equipedWeaponID and
// weaponModels, so the two lists must keep the same order.
int InGameWeaponPickupScript::DrawOffer() {
    return world().random().range(0, static_cast<int>(equipedWeaponID.size()));
}

void InGameWeaponPickupScript::onAwake() { wSelector = world().findObjectOfType<weaponselector>(); }

void InGameWeaponPickupScript::onEnable() {
    // With no offers there is nothing to draw, and weaponID and the models stay as they are.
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

void InGameWeaponPickupScript::onTriggerEnter(platform::Collider& other) {
    if (!other.compareTag(words::kPlayerTag)) return;
    if (!wSelector) wSelector = world().findObjectOfType<weaponselector>();
    weaponselector* carrier = wSelector.get();
    // The syringe is tested first, so its offer never goes through the weapon tables.
    if (weaponID == kSyringeOffer) {
        if (auto* pc = world().findObjectOfType<playercontroller>()) pc->AddSyringe();
    } else if (carrier && static_cast<size_t>(weaponID) < equipedWeaponID.size()) {
        // Two lookups lead to the weapon: if offer 2 holds entry 5, the number passed on is
        // weaponOrgGameID[5]. An entry outside that table switches nothing, but the pick-up is
        // still hidden.
        const int entry = equipedWeaponID[static_cast<size_t>(weaponID)];
        if (entry >= 0 && static_cast<size_t>(entry) < weaponOrgGameID.size())
            carrier->SwitchWeaponWithIndex(weaponOrgGameID[static_cast<size_t>(entry)]);
    }
    if (platform::GameObject* shown = pickUpObj.get()) shown->setActive(false);
    if (carrier && carrier->equipWeapon != carrier->currentweapon) {
        world().log().warning("currentWeapon != equipWeapon");
        carrier->currentweapon = carrier->equipWeapon;
    }
}

}  // namespace player
