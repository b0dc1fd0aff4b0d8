// The player's weapons as a level's player is built with them: the weapon carrier with one weapon
// object per entry of the weapon table, the equip wrapper, the shot resolution on the view, the weapon
// camera, the grenade arm and the melee weapon, the ammunition and grenade read-outs and the wheel;
// and the templates the weapons make copies of (cases, shot lines, impacts, the hand grenade, wheel icons).
#pragma once

#include <vector>

#include "platform/core/Camera.h"
#include "platform/ui/Text.h"
#include "platform/core/World.h"

namespace player {
class weaponselector;
class PlayerControllerWrapperScript;
class raycastfire;
}

namespace scenes {

inline constexpr const char* kShotLineTemplate = "ShotLine";
inline constexpr const char* kShellTemplate = "WeaponShell";
inline constexpr const char* kHandGrenadeTemplate = "HandGrenade";
inline constexpr const char* kWheelIconTemplate = "WeaponWheelIcon";
inline constexpr const char* kImpactNormalTemplate = "ImpactNormal";
inline constexpr const char* kImpactConcreteTemplate = "ImpactConcrete";
inline constexpr const char* kImpactWoodTemplate = "ImpactWood";
inline constexpr const char* kImpactBloodTemplate = "ImpactBlood";
inline constexpr const char* kImpactWaterTemplate = "ImpactWater";
inline constexpr const char* kImpactMetalTemplate = "ImpactMetal";
inline constexpr const char* kImpactGlassTemplate = "ImpactGlass";
inline constexpr const char* kImpactMeleeTemplate = "ImpactMelee";
inline constexpr const char* kImpactNodecalTemplate = "ImpactNodecal";

void registerWeaponTemplates(platform::World& world);

// What the builder made, for the level's wiring and for tests.
struct PlayerWeaponRig {
    platform::Ref<player::weaponselector> carrier;
    platform::Ref<player::PlayerControllerWrapperScript> wrapper;
    platform::Ref<player::raycastfire> shots;
    platform::Ref<platform::GameObject> rayfirer, weaponRoot, grenadeThrower, meleeWeapon;
    platform::Ref<platform::GameObject> hud, ammoPanel, crosshair, wheelPanel;
    platform::Ref<platform::Text> ammoText, grenadeText;
    platform::Ref<platform::Camera> weaponCamera;
    std::vector<platform::Ref<platform::GameObject>> weapons;  // by in-game weapon number
};

// Gives `player` (which carries the playercontroller) its weapons; `view` is the main camera's object
// under the player, carrying camerarotate. Builds inside a build scope of its own, so the carrier
// and the weapons wake up fully wired; the weapon templates are registered if they are not yet.
PlayerWeaponRig buildPlayerWeapons(platform::World& world, platform::GameObject& player, platform::GameObject& view);

}  // namespace scenes
