// The weapon-reward screen and the cash reward screen of the level template.
#include "scenes/RewardScreens.h"

#include <array>

#include "menus/RewardScreen.h"
#include "menus/RewardedCashScreenScript.h"
#include "menus/RewardedWeaponHandlerScript.h"
#include "scenes/LevelWidgets.h"

namespace scenes {

using namespace platform;
using namespace scenes::hud;
using menus::RewardedWeaponHandlerScript;

namespace {

// The weapon pictures, in the reward table's icon order.
constexpr std::array<const char*, 7> kWeaponIcons = {"QK", "CQ16", "smg3", "pdr", "shotgun", "ScarRifle", "HMG"};

// Fills the cash object that buildRewardScreens has already made. `content` is its sibling under
// the reward screen, not its parent, so hiding the panel given to RewardScreen here cannot hide
// the cash screen along with it.
void buildCashScreen(World& w, GameObject& cash, GameObject& content) {
    panel(cash, kPanel);
    cash.addComponent<menus::RewardScreen>().mPanel = &content;
    auto& script = cash.addComponent<menus::RewardedCashScreenScript>();
    label(w, cash, "Title", {0.5f, 1.0f}, {0.0f, -140.0f}, "FREE COINS", 48, {600.0f, 70.0f});
    label(w, cash, "Offer", kCentre, {0.0f, 70.0f}, "Watch a video for 1000 coins", 28, {700.0f, 50.0f});
    script.coinCashTM = &label<RichText>(w, cash, "Coins", kCentre, {0.0f, 10.0f}, "0", 36, {300.0f, 50.0f});
    onClick(button(w, cash, "BtnShowVideo", kCentre, {0.0f, -70.0f}, "WATCH VIDEO"), script,
            [](menus::RewardedCashScreenScript& s) { s.BtnOnShowVideoClick(); });
    // Sits on the same centre and offset as BtnShowVideo, so the two cover each other if both are
    // shown. The script gets this pointer to tell the player that there is no video.
    GameObject& notAvailable = widget(w, cash, "BtnNotAvailable", kCentre, {0.0f, -70.0f}, {240.0f, 60.0f}, false);
    panel(notAvailable, kPanel);
    label(w, notAvailable, "Caption", kCentre, {0.0f, 0.0f}, "No video now", 24, {240.0f, 60.0f});
    script.btnNotAvailable = &notAvailable;
    // Closing only switches the screen off, so the same object can be opened again. The Ref is
    // looked up at the click, and if the object has gone by then the click does nothing.
    button(w, cash, "BtnCloseCash", {0.5f, 0.0f}, {0.0f, 90.0f}, "CLOSE")
        .onClick.addListener(cash, [c = Ref<GameObject>(&cash)] {
            if (GameObject* o = c.get()) o->setActive(false);
        });
}

}  // namespace

// Reads the levels from the handler's own reward table, so a row added there reaches the callers
// without a second list to keep in step. Table order and repeated levels are kept, and an empty
// table gives an empty list.
std::vector<int> rewardLevels() {
    std::vector<int> levels;
    for (const RewardedWeaponHandlerScript::Reward& row : RewardedWeaponHandlerScript::rewardTable()) levels.push_back(row.level);
    return levels;
}

// The reward screen gets two children: the content, with the weapon panel, the mode panel and both
// buttons, and the cash screen. The handler keeps plain pointers to the panels and labels made
// here, so they have to live as long as it does.
void buildRewardScreens(World& w, GameObject& rewardScreen, GameObject& missionComplete, GameObject& victoryBanner) {
    panel(rewardScreen, kPanel);
    // The victory banner steps aside while the reward is shown.
    rewardScreen.addComponent<menus::RewardScreen>().mPanel = &victoryBanner;
    auto& handler = rewardScreen.addComponent<RewardedWeaponHandlerScript>();
    handler.missionCompleteScreen = &missionComplete;
    // What the cash screen hides while it is open.
    GameObject& content = fullScreen(w, rewardScreen, "RewardContent");

    GameObject& weapon = fullScreen(w, content, "WeaponUnlockPanel");
    label(w, weapon, "Title", {0.5f, 1.0f}, {0.0f, -140.0f}, "NEW WEAPON UNLOCKED", 44, {700.0f, 70.0f});
    // All the pictures share one place, so they are meant to be shown one at a time. Each goes
    // into weaponIcon at its position in kWeaponIcons, for example "pdr" at index 3. Reordering
    // the names would pair a reward with the wrong picture.
    for (const char* icon : kWeaponIcons) {
        GameObject& picture = widget(w, weapon, std::string("Icon_") + icon, kCentre, {0.0f, 40.0f}, {320.0f, 160.0f}, false);
        panel(picture, kButton);
        label(w, picture, "Name", kCentre, {0.0f, 0.0f}, icon, 30, {320.0f, 60.0f});
        handler.weaponIcon.emplace_back(&picture);
    }
    handler.rewardWeaponName = &label(w, weapon, "RewardWeaponName", kCentre, {0.0f, -80.0f}, "", 36, {600.0f, 50.0f});
    handler.weaponUnlockPanel = &weapon;

    // Starts hidden, while the weapon panel starts shown. Both titles have the same position and
    // would overlap if the two panels were open together.
    GameObject& mode = fullScreen(w, content, "ModeUnlockPanel", false);
    label(w, mode, "Title", {0.5f, 1.0f}, {0.0f, -140.0f}, "NEW MODE UNLOCKED", 44, {700.0f, 70.0f});
    handler.rewardModeName = &label(w, mode, "RewardModeName", kCentre, {0.0f, 0.0f}, "", 40, {800.0f, 60.0f});
    handler.modeUnlockPanel = &mode;

    // On to the mission's results, or first to the coin video.
    button(w, content, "BtnRewardContinue", {0.5f, 0.0f}, {140.0f, 90.0f}, "CONTINUE")
        .onClick.addListener(rewardScreen, [r = Ref<GameObject>(&rewardScreen), m = Ref<GameObject>(&missionComplete)] {
            // The results open before the reward screen closes, so there is no step between with
            // neither open. Each Ref is checked by itself, so one missing object does not stop the
            // other's change.
            if (GameObject* complete = m.get()) complete->setActive(true);
            if (GameObject* screen = r.get()) screen->setActive(false);
        });
    // Made before its button, because the listener captures a Ref to it, and filled last, once the
    // content it covers is complete.
    GameObject& cash = fullScreen(w, rewardScreen, "CashRewardScreen", false);
    button(w, content, "BtnFreeCoins", {0.5f, 0.0f}, {-140.0f, 90.0f}, "+1000 COINS")
        .onClick.addListener(rewardScreen, [c = Ref<GameObject>(&cash)] {
            if (GameObject* o = c.get()) o->setActive(true);
        });
    buildCashScreen(w, cash, content);
}

}  // namespace scenes
