// The in-level weapon screen.
#include "levelplay/InGAmeWeaponSelectionHandler.h"

#include "audio/SoundHandlerScript.h"
#include "levelplay/InGameINventoryHandler.h"
#include "levelplay/TutorialHandlerScript.h"
#include "levelplay/UIManagerScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/services/PreferenceStore.h"
#include "player/weaponselector.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"

namespace levelplay {

namespace keys = progress::keys;

namespace {
// Runs the weapon screen over parallel arrays, in which a page and a weapon number together pick
// the owned key, lock, price, in-game number and icon. Opening slows the game, marks it paused and
// unlocks what the saved keys list as owned. A tap then equips an owned weapon and closes the
// screen, or pays for a new one and leaves the screen open. Closing ends in onDisable, which gives
// back normal time and clears the pause mark. Ownership, coins and the equipped weapon are kept in
// the preference store.
template <class T>
T* at(std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}
void SetShown(const platform::Ref<platform::GameObject>& o, bool shown) {
    if (platform::GameObject* g = o.get()) g->setActive(shown);
}
void SetInteractable(const platform::Ref<platform::GameObject>& o, bool on) {
    if (platform::GameObject* g = o.get())
        if (auto* b = g->getComponent<platform::Button>()) b->interactable = on;
}
// A null tag counts as not owned, so the result of an out-of-range lookup can be passed straight
// in.
bool Owned(const std::string* tag) { return tag && platform::prefs().getInt(*tag) != 0; }
}  // namespace

// The result holds references to the component's own lists, so a change made through it reaches
// the fields. Any number outside 0 to 4 gives the RPG page.
InGAmeWeaponSelectionHandler::Category InGAmeWeaponSelectionHandler::category(int page) {
    switch (page) {
        case 0: return {pistolsTag, btnPistols, pistolsLock, pistolsAmount, pistolInGameID, pistolsSprites};
        case 1: return {riflesTag, btnRifles, riflesLock, riflesAmount, rifleInGameID, riflesSprites};
        case 2: return {smgsTag, btnSMG, SMGLock, smgsAmount, smgInGameID, smgSprites};
        case 3: return {shotgunsTag, btnShotguns, shotgunLock, shotgunsAmount, shotgunInGameID, shotgunSprites};
        case 4: return {snipersTag, btnSnipers, sniperLock, snipersAmount, sniperInGameID, snipersSprites};
        default: return {rpgsTag, btnRPG, rpgLock, rpgAmount, rpgInGameID, rpgsSprites};
    }
}

void InGAmeWeaponSelectionHandler::onAwake() { shs = world().findObjectOfType<audio::SoundHandlerScript>(); }

void InGAmeWeaponSelectionHandler::onEnable() {
    // At 0.0001 a real second moves game time by only 0.1 ms, so anything timed in game time all
    // but stops until onDisable runs.
    world().time().setTimeScale(kFrozenTimeScale);
    if (auto* ui = UIManagerScript::Insatnce.get()) ui->isGamePause = true;
    if (auto* coins = coinsTM.get()) coins->text = std::to_string(platform::prefs().getInt(keys::haveCoins));
    TriggerScreen(0);
    for (int page = 0; page < kPageCount; ++page) {
        Category c = category(page);
        for (int i = 0; i < static_cast<int>(c.tags.size()); ++i) {
            if (!Owned(at(c.tags, i))) continue;
            // Buttons and locks are looked up separately, so a list shorter than the tags just
            // leaves that part untouched.
            if (auto* b = at(c.buttons, i)) SetInteractable(*b, true);
            if (auto* lock = at(c.locks, i)) SetShown(*lock, false);
        }
    }
    for (auto& b : btns)
        if (auto* button = b.get()) button->interactable = true;
}

void InGAmeWeaponSelectionHandler::TriggerScreen(int screenID) {
    currentListID = screenID;
    // The page shown before closes.
    for (int i = 0; i < static_cast<int>(weaponScreens.size()); ++i) {
        platform::GameObject* page = weaponScreens[static_cast<size_t>(i)].get();
        if (!page || !page->activeSelf()) continue;
        if (auto* animator = page->getComponent<platform::Animator>()) animator->setBool("isOn", false);
        // The requested page is left active here, since it is about to be shown anyway.
        if (i != screenID) page->setActive(false);
    }
    if (auto* label = listNameTM.get())
        if (auto* title = at(listNames, screenID)) label->text = *title;
    if (auto* page = at(weaponScreens, screenID)) SetShown(*page, true);
}

void InGAmeWeaponSelectionHandler::BtnOnNextClick() { TriggerScreen((currentListID + 1) % kPageCount); }

void InGAmeWeaponSelectionHandler::BtnOnBackClick() {
    // Adding the page count first keeps the result in range: from page 0, (0 + 6 - 1) % 6 is 5,
    // while -1 % 6 would stay -1 in C++.
    TriggerScreen((currentListID + kPageCount - 1) % kPageCount);
}

void InGAmeWeaponSelectionHandler::Equip(int page, int weaponID) {
    // 1.
    if (auto* director = shs.get()) director->TriggerWeaponSwitchSFX();
    Category c = category(page);
    platform::PreferenceStore& store = platform::prefs();
    const std::string* tag = at(c.tags, weaponID);
    if (!tag) return;
    // 2. Owned: in hand at once, and kept for later levels.
    if (Owned(tag)) {
        TutorialStepDone();
        const int* number = at(c.inGameIDs, weaponID);
        // A weapon without an in-game number changes neither the weapon in hand nor the saved one,
        // yet its icon is still marked and the screen closes.
        if (number) {
            if (auto* carrier = weaponHandler.get()) carrier->SwitchWeaponWithIndex(*number);
            store.setInt(keys::EquipWeapon, *number);
        }
        // One equipped icon is shown across all six categories, so every page's icons are hidden
        // before the new one appears.
        for (int p = 0; p < kPageCount; ++p)
            for (auto& icon : category(p).sprites) SetShown(icon, false);
        if (auto* icon = at(c.sprites, weaponID)) SetShown(*icon, true);
        gameObject().setActive(false);
        return;
    }
    const int* price = at(c.prices, weaponID);
    // A missing price entry counts as 0. A balance equal to the cost is enough: 500 coins buy a
    // weapon priced 500.
    const int cost = price ? *price : 0;
    // 3. Too few coins.
    if (store.getInt(keys::haveCoins) < cost) {
        world().log().info("You Don't Have Enough Cash!");
        SetShown(NotEnoughCashScreen, true);
        SetShown(btnNotEnoughCashBAck, true);
        SetShown(btnExit, false);
        SetShown(btnAdOn, false);
        return;
    }
    // 4. Bought: a second tap equips it.
    CountDownCoins(cost);
    if (auto* lock = at(c.locks, weaponID)) SetShown(*lock, false);
    store.setInt(*tag, 1);
}

// The balance is taken at once; the label counts down in tenths of the price (at least one coin a
// step), on the holder, in real time.
void InGAmeWeaponSelectionHandler::CountDownCoins(int amount) {
    platform::PreferenceStore& store = platform::prefs();
    // The saved balance drops before the label is touched, so a second purchase made during the
    // countdown is checked against the reduced amount.
    store.setInt(keys::haveCoins, store.getInt(keys::haveCoins) - amount);
    // Without a holder to run the countdown, the label jumps straight to the new balance.
    if (auto* holder = progress::MMStatsHolder::Instance.get())
        holder->ReductAmountM(amount, platform::Ref<platform::Text>(coinsTM.get()));
    else if (auto* coins = coinsTM.get())
        coins->text = std::to_string(store.getInt(keys::haveCoins));
}

// Does nothing when the level has no tutorial object, so equipping and closing the pages can both
// call it unconditionally.
void InGAmeWeaponSelectionHandler::TutorialStepDone() {
    auto* tutorial = world().findObjectOfType<TutorialHandlerScript>();
    if (!tutorial) return;
    if (auto* ui = UIManagerScript::Insatnce.get()) ui->ToSetPlayerUI(true);
    tutorial->TriggerMissionTutorialComplete();
}

void InGAmeWeaponSelectionHandler::DisableAllScreens() {
    TutorialStepDone();
    for (auto& page : weaponScreens) SetShown(page, false);
}

void InGAmeWeaponSelectionHandler::CloseWeaponSelectionScreen() { gameObject().setActive(false); }

void InGAmeWeaponSelectionHandler::onDisable() {
    // The panel's next EnableScreen sees this flag, leaves its buttons as they are and clears it;
    // the opening after that disables them again.
    if (auto* pistols = pistolHandler.get()) pistols->isOnce = true;
    for (auto& page : weaponScreens) SetShown(page, false);
    if (auto* director = world().findObjectOfType<audio::SoundHandlerScript>()) director->TriggerBackSFX();
    if (auto* ui = UIManagerScript::Insatnce.get()) ui->isGamePause = false;
    // Time goes back to 1 whatever the scale was before the screen opened.
    world().time().setTimeScale(1.0f);
}

}  // namespace levelplay
