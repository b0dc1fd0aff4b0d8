// The weapon carrier: the player's weapon objects by in-game weapon number, the switch between them
// with its retract-and-draw sequences, putting the weapon away while climbing, and the syringe.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace player {

class playercontroller;

class weaponselector : public platform::Behaviour {
public:
    using Object = platform::Ref<platform::GameObject>;

    static constexpr int kSyringe = 33;  // the object shown while a syringe is used

    std::vector<Object> Weapons;  // by in-game weapon number; all switched off on creation
    std::vector<bool> HaveWeapons;
    std::vector<int> WeaponsAmmo;
    int grenade = 10;
    int previousWeapon = 0;   // the weapon retracted by the draw sequence
    bool canswitch = true;
    bool hideweapons = false;  // the player's movement asks for the weapon to be put away
    bool oldhideweapons = false;
    int currentweapon = 0;     // "EquipWeapon" on creation
    int lastWeaponBeforeSyringe = 0;
    bool usingSyringe = false;
    int weaponIndex = 0;       // also the weapon that climbing hides and shows
    platform::Ref<playercontroller> playercontrol;
    int equipWeapon = 17;
    bool isOnce = false;

    void SwitchWeaponWithIndex(int weaponID);
    // The syringe sequence, run by the caller: the syringe for 4 s, then the heal and the weapon back.
    platform::Routine StartSyringeAnimation();
    void SyringeAnimationDone();

private:
    void onAwake() override;
    void onStart() override;
    void onUpdate() override;

    platform::Routine Hide(int n);
    platform::Routine Show(int n);
    platform::Routine Draw(int n);
    platform::GameObject* weapon(int n) const;
    void message(int n, const char* name);
};

}  // namespace player
