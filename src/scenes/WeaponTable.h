// The weapon table: every in-game weapon number with the weapon's ownership key, name, category,
// firearm kind, model and tuning. The player's weapon carrier is built from it, and the weapon store,
// the in-level weapon selection and the pick-ups read their lists from it, so all of them agree on
// the numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Transform.h"

namespace scenes {

// The store's categories, in the store's order; Equipment is never listed.
enum class WeaponCategory { Pistol = 0, Rifle = 1, SMG = 2, Shotgun = 3, Sniper = 4, RPG = 5, Equipment = 6 };
inline constexpr int kStoreCategoryCount = 6;

// The behaviour that runs a weapon object.
enum class WeaponKind {
    genericShooter,
    machinegun,
    shotgun,
    sniper,
    RPG,
    Thumper,
    akimboShooter,
    minigun,
    AutoShooter,
    blaster,
    slugger,
    pulser,
    revolver,
    remoter,  // the remote detonator
    syringe,  // shown while a syringe heals
};

// The weapon as drawn: a box of a size and a colour, in the weapon's local space.
struct WeaponModel {
    platform::Vec3 size{0.1f, 0.15f, 0.5f};
    platform::Vec4 color{0.2f, 0.2f, 0.22f, 1.0f};
};

// The numbers a scene gives a firearm.
struct WeaponTuning {
    float damage = 50.0f;
    float force = 500.0f;
    float range = 100.0f;
    int projectilecount = 1;
    float spreadNormal = 0.08f;
    float spreadAim = 0.02f;
    int ammo = 200;          // reserve
    int currentammo = 20;    // starting magazine, and so the clip size
    float speed = 1.0f;      // pose speed
    float fireAnimSpeed = 1.1f;
    float fireClip = 0.2f;   // seconds at speed 1: the rate of fire is fireClip / fireAnimSpeed
    float reloadClip = 2.0f;
    float reload2Clip = 1.5f;  // the short reload of the automatic kinds
    float readyClip = 0.5f;
    float hideClip = 0.15f;
    float shellejectdelay = 0.1f;
};

struct WeaponEntry {
    int number = 0;          // the in-game weapon number: the weapon's place in the carrier's list
    std::string key;         // the ownership key in the preference store; "" for weapons not sold
    std::string name;        // display name
    WeaponCategory category = WeaponCategory::Equipment;
    int storeSlot = -1;      // place in its store category, -1 when not sold
    int price = 0;           // coins
    WeaponKind kind = WeaponKind::genericShooter;
    WeaponModel model;
    WeaponTuning tuning;

    bool sold() const { return storeSlot >= 0; }
};

inline constexpr int kWeaponCount = 34;
inline constexpr int kDefaultWeapon = 17;   // the first-run "EquipWeapon"
inline constexpr int kRemoteDetonator = 31;
inline constexpr int kSyringe = 33;

// Every weapon, by in-game number (entry i has number i).
const std::vector<WeaponEntry>& weaponTable();
// One weapon by number, or null.
const WeaponEntry* weaponByNumber(int number);
// One weapon by ownership key, or null.
const WeaponEntry* weaponByKey(std::string_view key);
// The sold weapons of a store category, in store order.
std::vector<const WeaponEntry*> storeCategory(WeaponCategory category);
// The display maxima of the store's stat bars for a category: damage, force, range.
platform::Vec3 storeStatMaxima(WeaponCategory category);

const char* kindName(WeaponKind kind);
// Whether the kind's behaviour is part of the game yet (the others keep their place in the table
// and are built as plain models until their behaviour comes).
bool kindIsBuilt(WeaponKind kind);

}  // namespace scenes
