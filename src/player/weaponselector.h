// The weapon carrier: the player's weapon objects by in-game weapon number, exactly one of them shown,
// the retract-and-draw switch, each weapon's reserve, the ammunition and grenade read-outs, the
// syringe sequence and the category weapon wheel of the "Inventory" button.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace player {

class playercontroller;
class Firearm;

class weaponselector : public platform::Behaviour {
public:
    using Object = platform::Ref<platform::GameObject>;
    using Vec2 = platform::Vec2;
    using Vec4 = platform::Vec4;

    std::vector<Object> Weapons;   // by in-game weapon number; all put away on creation
    std::vector<bool> HaveWeapons;  // all true on creation
    std::vector<int> WeaponsAmmo;   // reserve by in-game weapon number
    int grenade = 10;               // grenades of the firearms' throw, one per throw
    float lastGrenade = 0.0f;       // time since level load of the last throw request
    float selectInterval = 2.0f;    // seconds between two wheel moves
    float nextselect = 2.0f;        // time before which the wheel does not move
    int previousWeapon = 0;         // the weapon the draw sequence retracts; never changed
    platform::AudioClip switchsound;
    platform::Ref<platform::AudioSource> myaudioSource;  // plays switchsound when a choice is confirmed
    bool canswitch = true;          // cleared by the firearms while reloading
    bool hideweapons = false;       // set by the player controller while climbing
    bool oldhideweapons = false;    // value of hideweapons last acted on
    platform::Ref<platform::Text> ammotext;  // its parent is the ammo panel
    platform::Ref<platform::Text> grenadetext;
    int currentammo = 10;           // the current firearm's magazine, written by the firearm each frame
    Object AIM;                     // crosshair shown while not aiming
    Object mycanvas;                // parent of the wheel icons
    bool inventoryOn = false;       // the wheel is open
    platform::AudioClip uiswitchsound, uiswitchsound2;  // row move, column move
    platform::Ref<platform::AudioSource> myaudio;
    Vec4 selectColor{1.0f}, deselectColor{1.0f, 1.0f, 1.0f, 0.5f}, selectedrowColor{1.0f, 1.0f, 1.0f, 0.8f};
    Vec2 selectedposition{0.0f}, vertical1{0.0f}, vertical2{0.0f}, horizontal1{0.0f}, horizontal2{0.0f};
    std::vector<platform::Sprite> weaponsprites;  // wheel pictures, indices 0 to 32
    std::string weaponspriteprefab;               // template of one wheel icon (an image)
    int currentweapon = 0;          // in-game number shown (while the wheel is open: the column)
    int lastWeaponBeforeSyringe = 0;
    bool usingSyringe = false;
    int currentrow = 0;
    Object vUI1, vUI2, hUI1, hUI2, sUI;  // the five wheel icons
    int hUI1number = 1, hUI2number = 2, vUI1number = 0, vUI2number = 0;
    int weaponIndex = 0;            // in-game number of the wheel's selection
    bool oldinventoryOn = false;
    std::vector<std::vector<platform::Sprite>> categorieslist;  // the wheel's rows
    platform::Ref<playercontroller> playercontrol;
    int equipWeapon = 17;           // in-game number last switched to
    bool isOnce = false;            // a switch has happened in this level

    static constexpr int kRemoteDetonator = 31;
    static constexpr int kSyringe = 33;

    void SwitchWeaponWithIndex(int weaponID);
    // The syringe sequence, run by the player controller as its own routine.
    platform::Routine StartSyringeAnimation();
    void SyringeAnimationDone();
    void PickAmmo(int weaponNumber, int amountAmmo);
    void PickAmmoCustom(int weaponNumber);
    void UpdateCurrentWeaponAmmo(int amountAmmo);
    void InitCurrentWeaponAmmo(int amountAmmo);
    void hideAmmoText();
    void showAIM(bool show);
    void playSwithSound();

    // The firearm of a weapon number, or null (another weapon kind, or no such number).
    Firearm* FirearmOf(int weaponNumber) const;
    // The weapon objects out now (for tests and the front end): at most one outside a switch.
    std::vector<int> WeaponsOut() const;

private:
    void onAwake() override;
    void onStart() override;
    void onUpdate() override;

    platform::Routine Hide(int n);
    platform::Routine Show(int n);
    platform::Routine Draw(int n);
    void StartDraw(int n);

    void ReadOuts();
    void Wheel();
    void WheelLayout();
    platform::GameObject* WeaponObject(int n) const;
    void SendTo(int n, const char* message);
    platform::GameObject* MakeIcon(Vec4 tint, Vec2 position);
    void ShowIcons(bool show);
    static void SetPicture(platform::GameObject* icon, const platform::Sprite& picture);
    int RowCount() const { return static_cast<int>(categorieslist.size()); }
    int ColumnCount(int row) const;

    // The draw of a switch not yet done, cancelled by the next switch or a climb; the climbing
    // hide or show not yet done, cancelled by the next change.
    platform::RoutineId pendingDraw = 0;
    platform::RoutineId pendingClimb = 0;
};

}  // namespace player
