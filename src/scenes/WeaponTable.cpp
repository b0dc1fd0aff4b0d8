// The weapon table.
#include "scenes/WeaponTable.h"

#include <algorithm>

#include "progress/SavedKeys.h"

namespace scenes {

using platform::Vec3;
using platform::Vec4;

namespace {

namespace keys = progress::keys;
using C = WeaponCategory;
using K = WeaponKind;

// The braces fill WeaponModel in its declared order, size then colour, so a reordering of those
// fields has to be followed here.
WeaponModel model(Vec3 size, Vec4 color) { return {size, color}; }

// A tuning from its main numbers; clip times and the rest at the defaults unless given.
WeaponTuning tune(float damage, float force, float range, int magazine, int reserve, float fireClip,
                  float reloadClip, int pellets = 1, float spreadNormal = 0.08f, float spreadAim = 0.02f) {
    // Fields not set below keep the header defaults: speed 1, fireAnimSpeed 1.1, readyClip 0.5,
    // hideClip 0.15 and shellejectdelay 0.1. There is no parameter for them, so every weapon in
    // the table shares those values.
    WeaponTuning t;
    t.damage = damage;
    t.force = force;
    t.range = range;
    // The magazine goes into currentammo, which doubles as the clip size, while ammo holds only
    // the reserve. The Police Pistol's 12 and 60 mean 12 loaded rounds and 60 more behind them.
    t.currentammo = magazine;
    t.ammo = reserve;
    // The time between shots is fireClip / fireAnimSpeed, not fireClip alone. The Street SMG's 0.1
    // gives 0.1 / 1.1, about 0.091 s, or 11 shots a second.
    t.fireClip = fireClip;
    t.reloadClip = reloadClip;
    // The short reload is derived as three quarters of the full one: a reloadClip of 2.0 s gives
    // 1.5 s, and the Street SMG's 1.8 s gives 1.35 s.
    t.reload2Clip = reloadClip * 0.75f;
    t.projectilecount = pellets;
    t.spreadNormal = spreadNormal;
    t.spreadAim = spreadAim;
    return t;
}

// Box colours as red, green, blue and alpha, each shared by at least two rows below.
const Vec4 kBlack{0.12f, 0.12f, 0.13f, 1.0f};
const Vec4 kSteel{0.45f, 0.46f, 0.5f, 1.0f};
const Vec4 kOlive{0.3f, 0.33f, 0.2f, 1.0f};
const Vec4 kTan{0.6f, 0.5f, 0.35f, 1.0f};
const Vec4 kWood{0.45f, 0.3f, 0.18f, 1.0f};
const Vec4 kRed{0.6f, 0.15f, 0.12f, 1.0f};
const Vec4 kBlue{0.2f, 0.35f, 0.7f, 1.0f};

// Each row fills a WeaponEntry in field order: number, key, name, category, storeSlot, price,
// kind, model, tuning. A row's position must equal its number, because weaponByNumber() indexes
// the table directly and nothing checks the match. Inserting or removing a row in the middle would
// shift every later weapon, including those named by kDefaultWeapon, kRemoteDetonator and
// kSyringe. A new weapon belongs at the end, with kWeaponCount raised to match.
std::vector<WeaponEntry> makeTable() {
    // The category field decides where a weapon belongs, not the heading it stands under: number
    // 26 is a Rifle among the launchers. Within a category the sold weapons hold different
    // storeSlot values counted from 0, and a slot of -1 keeps a weapon out of the store whatever
    // its other fields say.
    std::vector<WeaponEntry> t = {
        // Pistols: row 0 of the weapon wheel.
        {0, keys::Pistol_1, "Police Pistol", C::Pistol, 0, 500, K::genericShooter,
         model({0.05f, 0.12f, 0.2f}, kBlack), tune(40, 150, 120, 12, 60, 0.3f, 1.4f)},
        {1, keys::Pistol_2, "Compact Pistol", C::Pistol, 1, 1500, K::genericShooter,
         model({0.05f, 0.11f, 0.18f}, kSteel), tune(55, 180, 150, 15, 75, 0.28f, 1.3f)},
        {2, keys::Revolver, "Revolver", C::Pistol, 2, 3000, K::revolver,
         model({0.05f, 0.12f, 0.26f}, kSteel), tune(90, 280, 180, 6, 36, 0.5f, 3.0f)},
        {3, keys::DoublePistol, "Dual Pistols", C::Pistol, 3, 4500, K::akimboShooter,
         model({0.3f, 0.12f, 0.2f}, kBlack), tune(45, 200, 140, 24, 96, 0.18f, 2.0f)},
        // SMGs: row 1.
        {4, keys::smg, "Street SMG", C::SMG, 0, 2500, K::machinegun,
         model({0.07f, 0.16f, 0.4f}, kBlack), tune(35, 400, 150, 30, 180, 0.1f, 1.8f, 1, 0.1f, 0.04f)},
        {5, keys::smg3, "Krishmas SMG", C::SMG, 1, 4000, K::machinegun,
         model({0.07f, 0.16f, 0.42f}, kRed), tune(45, 600, 180, 32, 192, 0.09f, 1.8f, 1, 0.09f, 0.035f)},
        {6, keys::CQ16, "QK SMG", C::SMG, 2, 6000, K::machinegun,
         model({0.07f, 0.17f, 0.45f}, kTan), tune(55, 900, 220, 35, 210, 0.085f, 1.9f, 1, 0.08f, 0.03f)},
        {7, "", "Machine Pistol", C::SMG, -1, 0, K::AutoShooter,
         model({0.06f, 0.14f, 0.3f}, kBlack), tune(30, 300, 120, 20, 120, 0.08f, 1.6f, 1, 0.12f, 0.05f)},
        {8, "", "Tactical SMG", C::SMG, -1, 0, K::machinegun,
         model({0.07f, 0.16f, 0.44f}, kOlive), tune(40, 700, 200, 30, 180, 0.095f, 1.8f, 1, 0.09f, 0.035f)},
        // Shotguns: row 2.
        {9, keys::shotgun, "Deadly Shotgun", C::Shotgun, 0, 5000, K::shotgun,
         model({0.08f, 0.14f, 0.7f}, kWood), tune(35, 600, 60, 6, 36, 0.6f, 0.5f, 8, 0.12f, 0.08f)},
        {10, keys::shotgun2, "Pump Shotgun", C::Shotgun, 1, 3500, K::shotgun,
         model({0.08f, 0.14f, 0.65f}, kBlack), tune(30, 500, 50, 5, 30, 0.6f, 0.5f, 7, 0.13f, 0.09f)},
        {11, keys::blaster, "Blaster", C::Shotgun, 2, 7000, K::blaster,
         model({0.09f, 0.15f, 0.6f}, kBlue), tune(45, 750, 70, 8, 40, 0.5f, 2.2f, 6, 0.11f, 0.07f)},
        {12, keys::thumper, "Thumper", C::Shotgun, 3, 9000, K::Thumper,
         model({0.14f, 0.14f, 0.7f}, kWood), tune(60, 900, 80, 2, 24, 0.4f, 2.4f, 9, 0.12f, 0.08f)},
        // Rifles: row 3.
        {13, keys::QK, "QK Rifle", C::Rifle, 1, 3000, K::genericShooter,
         model({0.07f, 0.17f, 0.75f}, kTan), tune(60, 500, 200, 25, 150, 0.16f, 2.0f, 1, 0.07f, 0.02f)},
        {14, keys::pdr, "PDR Rifle", C::Rifle, 2, 5000, K::machinegun,
         model({0.08f, 0.16f, 0.6f}, kOlive), tune(70, 600, 220, 30, 180, 0.12f, 2.0f, 1, 0.07f, 0.02f)},
        {15, keys::ScarRifle, "Scar L", C::Rifle, 3, 8000, K::machinegun,
         model({0.08f, 0.18f, 0.8f}, kTan), tune(90, 800, 260, 30, 180, 0.11f, 2.1f, 1, 0.06f, 0.015f)},
        {16, keys::M16, "M16", C::Rifle, 4, 6000, K::genericShooter,
         model({0.07f, 0.17f, 0.85f}, kBlack), tune(80, 700, 250, 30, 150, 0.14f, 2.1f, 1, 0.06f, 0.015f)},
        {17, keys::Carbin, "Carbine", C::Rifle, 0, 500, K::genericShooter,
         model({0.07f, 0.17f, 0.7f}, kBlack), tune(50, 500, 180, 30, 180, 0.15f, 2.0f, 1, 0.08f, 0.02f)},
        {18, keys::HMG, "Heavy Machine Gun", C::Rifle, 5, 12000, K::minigun,
         model({0.16f, 0.2f, 0.9f}, kSteel), tune(120, 1000, 280, 100, 400, 0.07f, 3.0f, 1, 0.1f, 0.05f)},
        // Sniper rifles: row 4.
        {19, keys::AMRifle, "Anti-Materiel Rifle", C::Sniper, 0, 10000, K::sniper,
         model({0.09f, 0.18f, 1.2f}, kOlive), tune(500, 4000, 600, 5, 25, 1.2f, 3.0f, 1, 0.1f, 0.0f)},
        {20, keys::Sniper, "Sniper Rifle", C::Sniper, 1, 7500, K::sniper,
         model({0.08f, 0.17f, 1.1f}, kBlack), tune(350, 3000, 550, 5, 30, 1.0f, 2.6f, 1, 0.1f, 0.0f)},
        {21, "", "Marksman Rifle", C::Sniper, -1, 0, K::genericShooter,
         model({0.08f, 0.17f, 1.0f}, kTan), tune(200, 2000, 450, 10, 50, 0.5f, 2.4f, 1, 0.06f, 0.005f)},
        {22, "", "Bolt Carbine", C::Sniper, -1, 0, K::sniper,
         model({0.08f, 0.16f, 0.95f}, kWood), tune(250, 2500, 500, 5, 30, 0.9f, 2.5f, 1, 0.08f, 0.0f)},
        // Launchers and heavy weapons: row 5.
        {23, keys::RPG, "RPG", C::RPG, 0, 12000, K::RPG,
         model({0.16f, 0.16f, 1.1f}, kOlive), tune(600, 2000, 300, 1, 6, 0.8f, 2.5f)},
        {24, keys::BFG, "BFG", C::RPG, 1, 15000, K::pulser,
         model({0.2f, 0.22f, 0.9f}, kBlue), tune(630, 2200, 350, 10, 40, 0.6f, 2.8f)},
        {25, keys::slugger, "Slugger", C::RPG, 2, 9000, K::slugger,
         model({0.14f, 0.18f, 0.8f}, kSteel), tune(400, 1500, 250, 6, 30, 0.7f, 2.6f)},
        {26, "", "Light Machine Gun", C::Rifle, -1, 0, K::machinegun,
         model({0.1f, 0.2f, 0.9f}, kOlive), tune(60, 800, 250, 60, 240, 0.09f, 3.0f, 1, 0.1f, 0.04f)},
        {27, "", "Grenade Launcher", C::RPG, -1, 0, K::slugger,
         model({0.14f, 0.16f, 0.6f}, kOlive), tune(300, 1200, 200, 6, 24, 0.8f, 2.6f)},
        {28, "", "Minigun", C::RPG, -1, 0, K::minigun,
         model({0.2f, 0.2f, 0.9f}, kSteel), tune(50, 600, 200, 150, 600, 0.05f, 3.5f, 1, 0.12f, 0.08f)},
        {29, "", "Plasma Rifle", C::RPG, -1, 0, K::pulser,
         model({0.12f, 0.18f, 0.8f}, kBlue), tune(150, 800, 250, 20, 80, 0.3f, 2.4f)},
        // Specials: row 6, and the syringe.
        {30, "", "Riot Carbine", C::Rifle, -1, 0, K::AutoShooter,
         model({0.08f, 0.17f, 0.7f}, kBlack), tune(55, 600, 200, 30, 150, 0.13f, 2.0f, 1, 0.08f, 0.02f)},
        {31, "", "Remote Detonator", C::Equipment, -1, 0, K::remoter,
         model({0.08f, 0.14f, 0.06f}, kRed), tune(0, 0, 0, 1, 1, 0.5f, 1.0f)},
        {32, "", "Service Rifle", C::Rifle, -1, 0, K::genericShooter,
         model({0.07f, 0.17f, 0.8f}, kOlive), tune(65, 600, 220, 30, 150, 0.15f, 2.0f, 1, 0.07f, 0.02f)},
        {33, "", "Syringe", C::Equipment, -1, 0, K::syringe,
         model({0.03f, 0.03f, 0.18f}, Vec4(0.85f, 0.9f, 0.95f, 1.0f)), tune(0, 0, 0, 0, 0, 0.1f, 0.1f)},
    };
    return t;
}

}  // namespace

// The table is built on the first call and then lives until the program ends. Since it is const
// and never resized, the pointers given out by the lookups below stay valid, and callers must not
// delete them.
const std::vector<WeaponEntry>& weaponTable() {
    static const std::vector<WeaponEntry> table = makeTable();
    return table;
}

const WeaponEntry* weaponByNumber(int number) {
    const auto& t = weaponTable();
    // The size is cast to int so that the comparison stays signed. Numbers 0 to 33 pass; -1 and 34
    // both give null, so callers have to test the result.
    if (number < 0 || number >= static_cast<int>(t.size())) return nullptr;
    return &t[static_cast<size_t>(number)];
}

const WeaponEntry* weaponByKey(std::string_view key) {
    // An empty key names no weapon, so it is refused before the scan.
    if (key.empty()) return nullptr;
    // A linear scan that returns the first match, so two rows with the same key would leave the
    // later one unreachable from here.
    for (const WeaponEntry& e : weaponTable())
        if (e.key == key) return &e;
    return nullptr;
}

// Filters the table first and sorts afterwards, because rows stand in number order and not in
// store order. For Rifle the scan collects numbers 13 to 18 with slots 1, 2, 3, 4, 0, 5, and the
// sort puts 17, the Carbine, in front. Equipment has no sold rows and gives an empty list.
std::vector<const WeaponEntry*> storeCategory(WeaponCategory category) {
    std::vector<const WeaponEntry*> out;
    for (const WeaponEntry& e : weaponTable())
        if (e.category == category && e.sold()) out.push_back(&e);
    // std::sort does not keep the order of equal elements, so the result is fixed only while slots
    // are unique within a category.
    std::sort(out.begin(), out.end(), [](const WeaponEntry* a, const WeaponEntry* b) { return a->storeSlot < b->storeSlot; });
    return out;
}

// These limits are written by hand and not computed from the table. No sold weapon exceeds its
// category's limits now, so a stronger one needs them raised as well. The Revolver's damage of 90
// against 100 fills 90% of a bar, and the BFG's 630, 2200 and 350 reach the RPG limits exactly.
Vec3 storeStatMaxima(WeaponCategory category) {
    switch (category) {
        case C::Pistol: return {100, 300, 300};
        case C::Rifle: return {250, 1000, 300};
        case C::SMG: return {300, 1800, 350};
        case C::Shotgun: return {150, 900, 200};
        case C::Sniper: return {550, 4500, 650};
        case C::RPG: return {630, 2200, 350};
        // Equipment has no bars and falls through to the zeros below, which must not be used as
        // divisors.
        case C::Equipment: break;
    }
    return {0, 0, 0};
}

const char* kindName(WeaponKind kind) {
    // With no default case, a compiler that checks enum switches can warn when a new kind has no
    // name here.
    switch (kind) {
        case K::genericShooter: return "genericShooter";
        case K::machinegun: return "machinegun";
        case K::shotgun: return "shotgun";
        case K::sniper: return "sniper";
        case K::RPG: return "RPG";
        case K::Thumper: return "Thumper";
        case K::akimboShooter: return "akimboShooter";
        case K::minigun: return "minigun";
        case K::AutoShooter: return "AutoShooter";
        case K::blaster: return "blaster";
        case K::slugger: return "slugger";
        case K::pulser: return "pulser";
        case K::revolver: return "revolver";
        case K::remoter: return "remoter";
        case K::syringe: return "syringe";
    }
    // Reached only by a value outside the enum; the result is never null.
    return "";
}

// The answer is the same for every kind, so the parameter stays unnamed.
bool kindIsBuilt(WeaponKind) { return true; }

}  // namespace scenes
