// The weapon pick-up that a fallen soldier may leave: each time it is switched on it draws the weapon
// it offers (never offer 6) and shows that weapon's model; the player walking in takes that weapon in
// hand, or a syringe for offer 9.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace player {

class weaponselector;

class InGameWeaponPickupScript : public platform::Behaviour {
public:
    static constexpr int kNeverOffered = 6;
    static constexpr int kSyringeOffer = 9;

    int weaponID = 0;                    // the offer, drawn on enable
    std::vector<int> weaponOrgGameID;    // in-game weapon number by store entry
    std::vector<int> equipedWeaponID;    // store entry by offer
    std::vector<platform::Ref<platform::GameObject>> weaponModels;  // one model per offer
    platform::Ref<platform::GameObject> pickUpObj;   // the pick-up's visible object, hidden once taken
    platform::Ref<weaponselector> wSelector;         // found by type on creation

private:
    void onAwake() override;
    void onEnable() override;
    void onTriggerEnter(platform::Collider& other) override;
    void onDisable() override;
    int DrawOffer();
};

}  // namespace player
