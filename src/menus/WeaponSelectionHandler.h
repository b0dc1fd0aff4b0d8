// The weapon store: six categories of weapons with their models, names, prices and stat bars; locked
// weapons are bought with coins, owned ones equipped for the levels. From here the player goes back
// to the title menu or on to the play selection.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace audio {
class SoundHandlerScript;
}

namespace menus {

class WeaponSelectionHandler : public platform::Behaviour {
public:
    using ObjectRefs = std::vector<platform::Ref<platform::GameObject>>;
    using ImageRefs = std::vector<platform::Ref<platform::Image>>;
    using Stats = std::vector<float>;
    using Prices = std::vector<int>;
    using Keys = std::vector<std::string>;
    using Numbers = std::vector<int>;
    using Names = std::vector<std::string>;

    // The catalogue: per category, parallel lists in display order.
    ObjectRefs pistolsModels, rifleModels, SMGModels, shotgunModel, sniperModel, RPGModels;
    ImageRefs pistolButtonImage, rifleButtonImage, smgButtonImage, shotgunButtonImage, sniperButtonImage, rpgButtonImage;
    Stats pistolDamage, rifleDamage, smgDamage, shotgunDamage, sniperDamage, RPGDamage;
    Stats pistolForce, rifleForce, smgForce, shotgunForce, sniperForce, RPGForce;
    Stats pistolRange, rifleRange, smgRange, shotgunRange, sniperRange, RPGRange;
    Prices pistolsAmount, riflesAmount;
    std::vector<float> smgAmounts;
    Prices shotgunsAmount, snipersAmount, RPGAmount;
    Keys pistolsTag, riflesTag, smgsTag, shotgunsTag, snipersTag, rpgsTag;
    Numbers pistolInGameWeaponID, rifleInGameWeaponID, smgInGameWeaponID, shotgunInGameWeaponID,
        sniperInGameWeaponID, rpgInGameWeaponID;
    Names pistolsName, riflesName, smgsName, shotgunsName, snipersName, rpgsName;

    int selectedCatagoryID = 0;
    ObjectRefs weaponsScroller;
    ImageRefs catagoryTypes;
    std::vector<platform::Sprite> catagoryTypesOffOnSprites;   // item buttons: 0 normal, 1 selected
    std::vector<platform::Sprite> catagoryTypesOffOnSprites_;  // category tabs: 0 off, 1 on
    ObjectRefs AllWeaponsModels;
    ImageRefs AllWeaponItemsImage;
    platform::Ref<platform::Image> damageBar, forceBar, rangeBar;
    platform::Ref<platform::RichText> weaponAmountTM;
    platform::Ref<platform::Text> weaponName;
    ObjectRefs lockedData;
    ObjectRefs unlockData;
    platform::Ref<platform::RichText> coinsCounter;
    platform::Ref<platform::GameObject> dialogueNotEnoughCash;
    std::string SelectedWeaponTag;
    int selectedWeaponInGameID = 0;
    platform::Ref<platform::GameObject> btnEquip, btnEquiped;
    platform::Ref<platform::GameObject> loadingScreen;
    int lastClick = -1;
    int lastTypeClick = -1;
    platform::Ref<platform::GameObject> WeaponUnlockText;

    void OnWeaponTypeClick(int typeID);
    void OnWeaponItemClick(int weaponID);
    void BtnOnBuyClick();
    void BtnOnEquipClick();
    void MMSceneTrigger();
    void MMSceneTrigger2();
    void TriggerBtnAdOnCoin();
    void TriggerBtnBackSFX();
    void TriggerBtnEquipedSFX();

    // One weapon of the open category as the store lists it.
    struct Item {
        platform::GameObject* model = nullptr;
        platform::Image* button = nullptr;
        float damage = 0.0f, force = 0.0f, range = 0.0f;
        int price = 0;
        std::string key;
        int inGameID = 0;
        std::string name;
    };
    // The number of weapons of a category, and one of them (false when there is none at `index`).
    int itemCount(int category) const;
    bool item(int category, int index, Item& out) const;

private:
    void onAwake() override;
    void onEnable() override;
    void enableBtns();
    void objToOff();
    void ShowOwnership(const std::string& key);
    platform::Routine FillBar(platform::Ref<platform::Image> bar, float target);

    platform::Ref<audio::SoundHandlerScript> shs;
    std::shared_ptr<platform::AsyncLoad> asyncLoadLevel;
    std::string shownWeaponKey;  // the ownership key of the weapon on display
};

}  // namespace menus
