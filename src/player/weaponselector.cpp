// The weapon carrier.
#include "player/weaponselector.h"

#include "audio/SoundHandlerScript.h"
#include "platform/PreferenceStore.h"
#include "platform/World.h"
#include "player/playercontroller.h"

namespace player {

using platform::GameObject;

GameObject* weaponselector::weapon(int n) const {
    if (n < 0 || n >= static_cast<int>(Weapons.size())) return nullptr;
    return Weapons[static_cast<size_t>(n)].get();
}

void weaponselector::message(int n, const char* name) {
    if (GameObject* w = weapon(n)) platform::broadcastMessage(*w, name);
}

void weaponselector::onAwake() {
    playercontrol = getComponent<playercontroller>();
    currentweapon = platform::prefs().getInt("EquipWeapon");
    for (auto& w : Weapons)
        if (GameObject* o = w.get()) o->setActive(false);
    grenade = 10;
    canswitch = true;
    HaveWeapons.assign(Weapons.size(), true);
    if (WeaponsAmmo.empty()) WeaponsAmmo.assign(Weapons.size(), 0);
}

void weaponselector::onStart() {
    usingSyringe = false;
    startRoutine(Draw(currentweapon));
    equipWeapon = currentweapon;
}

void weaponselector::onUpdate() {
    // Climbing puts the weapon away and takes it out again.
    if (hideweapons != oldhideweapons) startRoutine(hideweapons ? Hide(weaponIndex) : Show(weaponIndex));
}

void weaponselector::SwitchWeaponWithIndex(int weaponID) {
    if (weaponID == equipWeapon) return;
    if (currentweapon == kSyringe) usingSyringe = false;
    startRoutine(Draw(weaponID));
    if (isOnce) {
        startRoutine(Hide(equipWeapon));
    } else {
        startRoutine(Hide(currentweapon));
        isOnce = true;
    }
    equipWeapon = currentweapon = weaponID;
}

platform::Routine weaponselector::Hide(int n) {
    message(n, "doRetract");
    co_await platform::waitSeconds(0.15);
    if (GameObject* w = weapon(n)) w->setActive(false);
    oldhideweapons = hideweapons;
}

platform::Routine weaponselector::Show(int n) {
    co_await platform::waitSeconds(0.15);
    if (GameObject* w = weapon(n)) w->setActive(true);
    message(n, "doNormal");
    oldhideweapons = hideweapons;
}

platform::Routine weaponselector::Draw(int n) {
    message(previousWeapon, "doRetract");
    co_await platform::waitSeconds(0.5);
    if (GameObject* w = weapon(previousWeapon)) w->setActive(false);
    if (GameObject* w = weapon(n)) w->setActive(true);
    message(n, "doNormal");
}

platform::Routine weaponselector::StartSyringeAnimation() {
    // Run by the player's movement as its own routine: the carrier may be gone after the wait.
    platform::Ref<weaponselector> self(this);
    lastWeaponBeforeSyringe = currentweapon;
    usingSyringe = true;
    SwitchWeaponWithIndex(kSyringe);
    if (auto* director = world().findObjectOfType<audio::SoundHandlerScript>())
        director->StartSyringeSoundWithDelay(1.5f);
    co_await platform::waitSeconds(4.0);
    if (!self) co_return;
    if (auto* player = world().findObjectOfType<playercontroller>()) player->updateHealth();
    SwitchWeaponWithIndex(lastWeaponBeforeSyringe);
    usingSyringe = false;
}

void weaponselector::SyringeAnimationDone() {
    SwitchWeaponWithIndex(lastWeaponBeforeSyringe);
    usingSyringe = false;
}

}  // namespace player
