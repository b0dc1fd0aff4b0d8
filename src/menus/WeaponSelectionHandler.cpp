// The weapon store.
#include "menus/WeaponSelectionHandler.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "audio/SoundHandlerScript.h"
#include "menus/LoadingRoutine.h"
#include "platform/animation/Animator.h"
#include "platform/services/Analytics.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"
#include "words/SceneNames.h"

namespace menus {

using platform::GameObject;
namespace keys = progress::keys;

namespace {

// Per category: the stat bars' maxima (damage, force, range) and the weapon shown when it opens.
struct CategoryLook {
    float damage, force, range;
    int openingItem;
};
// Indexed by category number, in the same order as the switches in itemCount and item. The opening
// item is an index into that category's own lists, so shotguns open on their third weapon and
// snipers on their second.
constexpr std::array<CategoryLook, 6> kCategories = {{
    {100, 300, 300, 0},   // pistols
    {250, 1000, 300, 0},  // rifles
    {300, 1800, 350, 0},  // SMGs
    {150, 900, 200, 2},   // shotguns
    {550, 4500, 650, 1},  // snipers
    {630, 2200, 350, 0},  // RPGs
}};

audio::SoundHandlerScript* director() { return platform::findObjectOfType<audio::SoundHandlerScript>(); }

// Reads a parallel list without failing on a short one: an index outside the list gives a default
// value, which is an empty reference, a zero or an empty string. A weapon whose damage entry is
// absent thus shows an empty damage bar.
template <class T>
T at(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : T{};
}

void showAll(const WeaponSelectionHandler::ObjectRefs& list, bool on) {
    for (const auto& o : list)
        if (GameObject* g = o.get()) g->setActive(on);
}

void show(const platform::Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->setActive(on);
}

// Sets the label's animation trigger. An empty reference or a label with no animator is passed
// over.
void fireStart(const platform::Component* label) {
    if (!label) return;
    if (auto* animator = label->gameObject().getComponent<platform::Animator>()) animator->setTrigger("isStart");
}

// Only clears the animator's flag and leaves the object itself active. Models that are already
// inactive are skipped.
void switchOff(GameObject* model) {
    if (!model || !model->activeSelf()) return;
    if (auto* animator = model->getComponent<platform::Animator>()) animator->setBool("isOn", false);
}

}  // namespace

// The ownership key list decides how many weapons a category has; the other lists are read up to
// that length and filled with defaults where they are shorter. An unknown category counts as
// empty, which is how item comes to reject it.
int WeaponSelectionHandler::itemCount(int category) const {
    switch (category) {
        case 0: return static_cast<int>(pistolsTag.size());
        case 1: return static_cast<int>(riflesTag.size());
        case 2: return static_cast<int>(smgsTag.size());
        case 3: return static_cast<int>(shotgunsTag.size());
        case 4: return static_cast<int>(snipersTag.size());
        case 5: return static_cast<int>(rpgsTag.size());
        default: return 0;
    }
}

// Gathers one weapon from the parallel lists. When it returns false, `out` is left untouched, so
// the caller must not use it.
bool WeaponSelectionHandler::item(int category, int i, Item& out) const {
    if (i < 0 || i >= itemCount(category)) return false;
    auto fill = [&](const ObjectRefs& models, const ImageRefs& buttons, const Stats& damage, const Stats& force,
                    const Stats& range, int price, const Keys& tags, const Numbers& ids, const Names& names) {
        out.model = at(models, i).get();
        out.button = at(buttons, i).get();
        out.damage = at(damage, i);
        out.force = at(force, i);
        out.range = at(range, i);
        out.price = price;
        out.key = at(tags, i);
        out.inGameID = at(ids, i);
        out.name = at(names, i);
    };
    // The count check above has already turned away unknown categories, so the default branch is
    // reached for category 5 alone.
    switch (category) {
        case 0: fill(pistolsModels, pistolButtonImage, pistolDamage, pistolForce, pistolRange, at(pistolsAmount, i), pistolsTag, pistolInGameWeaponID, pistolsName); break;
        case 1: fill(rifleModels, rifleButtonImage, rifleDamage, rifleForce, rifleRange, at(riflesAmount, i), riflesTag, rifleInGameWeaponID, riflesName); break;
        // An SMG price is kept as a float and is a whole number of coins.
        case 2: fill(SMGModels, smgButtonImage, smgDamage, smgForce, smgRange, static_cast<int>(at(smgAmounts, i)), smgsTag, smgInGameWeaponID, smgsName); break;
        case 3: fill(shotgunModel, shotgunButtonImage, shotgunDamage, shotgunForce, shotgunRange, at(shotgunsAmount, i), shotgunsTag, shotgunInGameWeaponID, shotgunsName); break;
        case 4: fill(sniperModel, sniperButtonImage, sniperDamage, sniperForce, sniperRange, at(snipersAmount, i), snipersTag, sniperInGameWeaponID, snipersName); break;
        default: fill(RPGModels, rpgButtonImage, RPGDamage, RPGForce, RPGRange, at(RPGAmount, i), rpgsTag, rpgInGameWeaponID, rpgsName); break;
    }
    return true;
}

// ---- Opening -----------------------------------------------------------------------------------

void WeaponSelectionHandler::onAwake() { shs = director(); }

// Asks for the rifles. On the first opening lastTypeClick is -1, so the tab is really drawn; if
// the store was left on the rifles, OnWeaponTypeClick returns early and the last view stays. The
// coin count is read from the store again on each opening.
void WeaponSelectionHandler::onEnable() {
    OnWeaponTypeClick(1);
    if (platform::RichText* coins = coinsCounter.get()) coins->text = std::to_string(platform::prefs().getInt(keys::haveCoins));
    if (world().time().timeScale() < 1.0f) world().time().setTimeScale(1.0f);
    world().service<platform::Analytics>().progressionEvent(platform::ProgressionStatus::Start, "Weapon Selection");
}

void WeaponSelectionHandler::OnWeaponTypeClick(int typeID) {
    // Item numbers start from 0 in each category, so the remembered one has to go before the tab
    // changes. Otherwise going from rifle 0 to pistol 0 would look like a repeated click and the
    // pistol would not be shown.
    lastClick = -1;
    if (typeID == lastTypeClick) return;
    if (typeID < 0 || typeID >= static_cast<int>(kCategories.size())) return;
    // The category must be set before OnWeaponItemClick runs below, because that method looks up
    // its weapon in selectedCatagoryID.
    lastTypeClick = selectedCatagoryID = typeID;
    showAll(weaponsScroller, false);
    // All tabs go back to the off sprite first, then the chosen one gets the on sprite. With fewer
    // than two sprites in the list no tab is marked as chosen.
    for (const auto& tab : catagoryTypes)
        if (platform::Image* t = tab.get(); t && !catagoryTypesOffOnSprites_.empty()) t->sprite = catagoryTypesOffOnSprites_[0];
    if (platform::Image* chosen = at(catagoryTypes, typeID).get(); chosen && catagoryTypesOffOnSprites_.size() > 1)
        chosen->sprite = catagoryTypesOffOnSprites_[1];
    show(at(weaponsScroller, typeID), true);
    // Shows a weapon at once, so that the stat bars, price and buttons do not keep describing the
    // previous category. If the category has no weapon at that index, they do stay as they were.
    OnWeaponItemClick(kCategories[static_cast<size_t>(typeID)].openingItem);
    if (audio::SoundHandlerScript* d = director()) d->TriggerWeaponType(typeID);
}

// ---- Showing a weapon --------------------------------------------------------------------------

void WeaponSelectionHandler::OnWeaponItemClick(int weaponID) {
    platform::PreferenceStore& store = platform::prefs();
    // The unlock hint goes off and on again, so that it plays again.
    if (GameObject* hint = WeaponUnlockText.get()) {
        hint->setActive(false);
        hint->setActive(true);
        if (auto* text = hint->getComponentInChildren<platform::Text>()) {
            if (weaponID == 5 && store.getInt(keys::HMG) == 0)
                text->text = "Unlock at level 15 of Solo Mode";
            else if (weaponID == 3 && store.getInt(keys::ScarRifle) == 0)
                text->text = "Unlock at level 10 of Solo Mode";
            else
                text->text.clear();
        }
    }
    // The item buttons are locked for one second and enableBtns releases them. This comes before
    // the repeat check, so a click on the weapon already shown locks them as well.
    for (const auto& image : AllWeaponItemsImage)
        if (platform::Image* i = image.get())
            if (auto* b = i->gameObject().getComponent<platform::Button>()) b->interactable = false;
    invoke(&WeaponSelectionHandler::enableBtns, 1.0f);
    // A repeated click ends here, which keeps the bars from refilling and the weapon sound from
    // playing again.
    if (weaponID == lastClick) return;
    Item shown;
    // lastClick is recorded only after the lookup succeeds, so an invalid index does not count as
    // the weapon on display.
    if (!item(selectedCatagoryID, weaponID, shown)) return;
    lastClick = weaponID;
    fireStart(weaponAmountTM.get());
    fireStart(weaponName.get());

    for (const auto& model : AllWeaponsModels) switchOff(model.get());
    for (const auto& image : AllWeaponItemsImage)
        if (platform::Image* i = image.get(); i && !catagoryTypesOffOnSprites.empty()) i->sprite = catagoryTypesOffOnSprites[0];
    // Every button of the open category is set again, chosen or not, so the previous choice loses
    // its sprite and its slight enlargement without having to be remembered.
    for (int i = 0; i < itemCount(selectedCatagoryID); ++i) {
        Item other;
        item(selectedCatagoryID, i, other);
        const bool chosen = i == weaponID;
        if (chosen && other.model) other.model->setActive(true);
        if (!chosen) switchOff(other.model);
        if (other.button) {
            if (catagoryTypesOffOnSprites.size() > 1) other.button->sprite = catagoryTypesOffOnSprites[chosen ? 1 : 0];
            other.button->transform().setLocalScale(platform::Vec3(chosen ? 1.01f : 1.0f));
        }
    }

    // The lookup above succeeded, so the category is within the table. Each bar shows the share of
    // the category's maximum: an SMG with damage 150 against 300 fills half the bar, while the
    // same 150 fills a shotgun's bar completely.
    const CategoryLook& look = kCategories[static_cast<size_t>(selectedCatagoryID)];
    startRoutine(FillBar(damageBar, shown.damage / look.damage));
    startRoutine(FillBar(forceBar, shown.force / look.force));
    startRoutine(FillBar(rangeBar, shown.range / look.range));

    if (platform::RichText* price = weaponAmountTM.get()) price->text = std::to_string(shown.price);
    if (platform::Text* name = weaponName.get()) name->text = shown.name;
    // Must be set before ShowOwnership, which compares it with the saved equipped weapon to choose
    // between the two equip buttons.
    selectedWeaponInGameID = shown.inGameID;
    ShowOwnership(shown.key);

    if (audio::SoundHandlerScript* d = director()) {
        switch (selectedCatagoryID) {
            case 0: d->TriggerPistolSFX(weaponID); break;
            case 1: d->TriggerRifleSFX(weaponID); break;
            case 2: d->TriggerSMGSFX(weaponID); break;
            case 3: d->TriggerShotgunSFX(weaponID); break;
            case 4: d->TriggerSniperSFX(weaponID); break;
            default: d->TriggerRPGSFX(weaponID); break;
        }
    }
}

// Switches the view between owned and locked from the value saved under the weapon's key; anything
// other than zero means owned. The key is remembered so that objToOff can repeat the check after a
// purchase.
void WeaponSelectionHandler::ShowOwnership(const std::string& key) {
    platform::PreferenceStore& store = platform::prefs();
    shownWeaponKey = key;
    if (store.getInt(key) != 0) {
        world().log().info("is Unlocked");
        showAll(lockedData, false);
        showAll(unlockData, true);
        const bool equipped = store.getInt(keys::EquipWeapon) == selectedWeaponInGameID;
        show(btnEquip, !equipped);
        show(btnEquiped, equipped);
    } else {
        // This is the key that BtnOnBuyClick will unlock. It is written only for a locked weapon.
        SelectedWeaponTag = key;
        showAll(lockedData, true);
        showAll(unlockData, false);
        show(btnEquiped, false);
    }
}

void WeaponSelectionHandler::enableBtns() {
    for (const auto& image : AllWeaponItemsImage)
        if (platform::Image* i = image.get())
            if (auto* b = i->gameObject().getComponent<platform::Button>()) b->interactable = true;
}

// Runs over many frames, so it takes the bar reference by value and looks the image up again after
// each wait, as the image may be gone by then. It counts in real seconds and therefore does not
// depend on the time scale.
platform::Routine WeaponSelectionHandler::FillBar(platform::Ref<platform::Image> bar, float target) {
    // A full bar is as far as a fill goes.
    target = std::min(target, 1.0f);
    float fill = 0.0f;
    if (platform::Image* b = bar.get()) b->setFillAmount(fill);
    // Each step adds one hundredth after 0.03 seconds, so a target of 0.5 takes roughly 1.5
    // seconds and a full bar about 3. A target of zero or less leaves the bar empty.
    while (fill < target) {
        co_await platform::waitRealSeconds(0.03);
        fill += 0.01f;
        if (platform::Image* b = bar.get()) b->setFillAmount(fill);
    }
}

// ---- Buying and equipping ----------------------------------------------------------------------

void WeaponSelectionHandler::BtnOnBuyClick() {
    platform::PreferenceStore& store = platform::prefs();
    // A weapon already owned is never paid for again (a second tap, or two in one frame).
    if (SelectedWeaponTag.empty() || store.getInt(SelectedWeaponTag) != 0) return;
    // The price is read back from the label that OnWeaponItemClick filled. A missing label gives
    // an empty text, the parse fails and nothing is bought. The label must therefore begin with a
    // plain number.
    int price = 0;
    const std::string text = weaponAmountTM ? weaponAmountTM->plainText() : std::string();
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), price);
    if (parsed.ec != std::errc() || price < 0) return;
    const int coins = store.getInt(keys::haveCoins);
    // Having exactly the price is enough: 500 coins buy a weapon for 500 and leave 0. With 499 the
    // dialogue opens and nothing is saved.
    if (coins < price) {
        show(dialogueNotEnoughCash, true);
        return;
    }
    store.setInt(keys::haveCoins, coins - price);
    // The stats holder, when there is one, is given the price and the counter label; without it
    // the new total is written to the label here.
    if (auto* holder = progress::MMStatsHolder::Instance.get())
        holder->ReductAmountM(price, platform::Ref<platform::Text>(coinsCounter.get()));
    else if (platform::RichText* counter = coinsCounter.get())
        counter->text = std::to_string(coins - price);
    store.setInt(SelectedWeaponTag, 1);
    world().log().info("is Unlocked " + SelectedWeaponTag);
    // The purchase is already saved at this point; only the switch from the locked to the owned
    // view waits two seconds.
    invoke(&WeaponSelectionHandler::objToOff, 2.0f);
}

void WeaponSelectionHandler::objToOff() {
    // The view shows the weapon on display now, which may no longer be the one bought.
    ShowOwnership(shownWeaponKey);
}

// Saves the weapon's in-game number, not its place in the list, since places repeat between
// categories. The buttons are swapped directly, with no need to read the store again.
void WeaponSelectionHandler::BtnOnEquipClick() {
    platform::prefs().setInt(keys::EquipWeapon, selectedWeaponInGameID);
    show(btnEquip, false);
    show(btnEquiped, true);
    world().log().info("selectedWeaponInGameID " + std::to_string(selectedWeaponInGameID));
}

// ---- Leaving and sounds ------------------------------------------------------------------------

void WeaponSelectionHandler::MMSceneTrigger() { startRoutine(LoadLevel(loadingScreen, words::kTitleMenuScene, asyncLoadLevel)); }

// Unlike the way back to the title menu, going on to the play selection is also reported to
// analytics.
void WeaponSelectionHandler::MMSceneTrigger2() {
    startRoutine(LoadLevel(loadingScreen, words::kPlaySelectionScene, asyncLoadLevel));
    world().service<platform::Analytics>().progressionEvent(platform::ProgressionStatus::Start, "Mode Selection");
}

// The sound director is looked up on each call here and in the two methods below; with none in the
// scene the button is simply silent.
void WeaponSelectionHandler::TriggerBtnAdOnCoin() {
    if (audio::SoundHandlerScript* d = director()) d->TriggerCoinAdOnSFX();
}

void WeaponSelectionHandler::TriggerBtnBackSFX() {
    if (audio::SoundHandlerScript* d = director()) d->TriggerBackSFX();
}

void WeaponSelectionHandler::TriggerBtnEquipedSFX() {
    if (audio::SoundHandlerScript* d = director()) d->TriggerNextInGunSelection();
}

}  // namespace menus
