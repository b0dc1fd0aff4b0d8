// A magazine lying in a level: walking into it adds a clip to the weapon in hand.
#pragma once

#include "platform/core/Component.h"

namespace player {

class weaponselector;

class InGameAmmoPickup : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> pickupObject;  // hidden once taken
    platform::Ref<weaponselector> wp;                   // found by type when first needed

private:
    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace player
