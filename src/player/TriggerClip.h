// Clip and weapon tokens of a level: walking into a clip adds its rounds to one weapon's reserve;
// walking into a weapon token marks that weapon as had.
#pragma once

#include "platform/core/Component.h"

namespace player {

class weaponselector;

// What both tokens find on start: the player (the object named "playerController" unless set) and
// its weapon carrier.
class CarrierToken : public platform::Behaviour {
public:
    int weaponNumber = 0;                         // in-game weapon number
    platform::Ref<weaponselector> inventory;      // found on start
    platform::Ref<platform::GameObject> player;

protected:
    void onStart() override;
    // The carrier, when a collider tagged "Player" came in.
    weaponselector* TakenBy(platform::Collider& other) const;
};

class TriggerClip : public CarrierToken {
public:
    int ammo = 0;  // rounds given

private:
    void onTriggerEnter(platform::Collider& other) override;
};

class TriggerWeapon : public CarrierToken {
private:
    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace player
