// The in-level weapon screen: six category pages of weapons; an owned weapon is equipped at a tap,
// one not owned is bought on the spot with coins. The game is nearly frozen while it is open.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace audio {
class SoundHandlerScript;
}
namespace player {
class weaponselector;
}

namespace levelplay {

class InGameINventoryHandler;

class InGAmeWeaponSelectionHandler : public platform::Behaviour {
public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using Objects = std::vector<ObjectRef>;
    using Tags = std::vector<std::string>;
    using Numbers = std::vector<int>;

    static constexpr int kPageCount = 6;
    static constexpr float kFrozenTimeScale = 0.0001f;

    Objects weaponScreens;  // the six pages, each with an animator with the bool "isOn"
    Tags listNames;         // the page titles
    platform::Ref<platform::RichText> listNameTM;
    int currentListID = 0;
    platform::Ref<platform::RichText> coinsTM;
    Objects allIcons;
    platform::Ref<audio::SoundHandlerScript> shs;  // found on creation
    platform::Ref<player::weaponselector> weaponHandler;
    ObjectRef NotEnoughCashScreen, btnExit, btnNotEnoughCashBAck, btnAdOn;
    platform::Ref<platform::Image> selectedWeaponIcon;
    platform::Ref<InGameINventoryHandler> pistolHandler;

    // Per category, by the weapon's place in it: owned keys, buttons, lock marks, prices, in-game
    // weapon numbers and equipped icons.
    Tags pistolsTag;
    Objects btnPistols, pistolsLock;
    Numbers pistolsAmount, pistolInGameID;
    Objects pistolsSprites;
    Tags riflesTag;
    Objects btnRifles, riflesLock;
    Numbers riflesAmount, rifleInGameID;
    Objects riflesSprites;
    Tags smgsTag;
    Objects btnSMG, SMGLock;
    Numbers smgsAmount, smgInGameID;
    Objects smgSprites;
    Tags shotgunsTag;
    Objects btnShotguns, shotgunLock;
    Numbers shotgunsAmount, shotgunInGameID;
    Objects shotgunSprites;
    Tags snipersTag;
    Objects btnSnipers, sniperLock;
    Numbers snipersAmount, sniperInGameID;
    Objects snipersSprites;
    Tags rpgsTag;
    Objects btnRPG, rpgLock;
    Numbers rpgAmount, rpgInGameID;
    Objects rpgsSprites;

    std::vector<platform::Ref<platform::Button>> btns;  // made interactive on enable

    void EquipPistolWeapon(int weaponID) { Equip(0, weaponID); }
    void EquipRifleWeapon(int weaponID) { Equip(1, weaponID); }
    void EquipSMGWeapon(int weaponID) { Equip(2, weaponID); }
    void EquipShotgunWeapon(int weaponID) { Equip(3, weaponID); }
    void EquipSniperWeapon(int weaponID) { Equip(4, weaponID); }
    void EquipRPGWeapon(int weaponID) { Equip(5, weaponID); }
    void BtnOnNextClick();
    void BtnOnBackClick();
    void TriggerScreen(int screenID);
    void DisableAllScreens();
    void CloseWeaponSelectionScreen();

    // One category's arrays, by page number 0 to 5.
    struct Category {
        Tags& tags;
        Objects& buttons;
        Objects& locks;
        Numbers& prices;
        Numbers& inGameIDs;
        Objects& sprites;
    };
    Category category(int page);

private:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override;
    void Equip(int page, int weaponID);
    void CountDownCoins(int amount);
    void TutorialStepDone();
};

}  // namespace levelplay
