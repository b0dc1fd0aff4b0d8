// The weapon-reward screen.
#include "menus/RewardedWeaponHandlerScript.h"

#include "audio/SoundHandlerScript.h"
#include "platform/core/World.h"
#include "platform/services/PreferenceStore.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"

namespace menus {

namespace keys = progress::keys;

// Decides at each opening whether the completed level still has something to give. onEnable
// searches this table by the holder's selected level, saves 1 under the row's key and shows the
// weapon or the mode; if no row fits, it opens the mission-complete screen and closes itself. The
// saved key is both the reward and the record that it was given, so replaying the level does not
// grant it again.
const std::vector<RewardedWeaponHandlerScript::Reward>& RewardedWeaponHandlerScript::rewardTable() {
    // The fourth value is a position in the weaponIcon list, not the row's own order: level 8 uses
    // icon 5 and level 11 icon 3. Reordering that list without changing these numbers would show
    // the wrong picture.
    static const std::vector<Reward> table = {
        {1, keys::QK, true, 0, "QK Rifle!"},
        {3, keys::CQ16, true, 1, "QK SMG!"},
        {5, keys::smg3, true, 2, "Krishmas SMG!"},
        {8, keys::ScarRifle, false, 5, "Scar Rifle!"},
        {9, keys::BombDefusal, false, -1, "Bomb Defusal Mode"},
        {11, keys::pdr, true, 3, "PDR Rifle!"},
        {13, keys::HMG, false, 6, "Heavy Machine Gun!"},
        {14, keys::TerroristRobot, false, -1, "Terrorist Robot Invasion Mode"},
        {17, keys::shotgun, true, 4, "Deadly Shotgun!"},
    };
    return table;
}

void RewardedWeaponHandlerScript::onAwake() {
    // Falls back to a search of the scene when the shared instance is not set.
    msh = progress::MMStatsHolder::Instance.get() ? progress::MMStatsHolder::Instance.get()
                                                  : platform::findObjectOfType<progress::MMStatsHolder>();
}

void RewardedWeaponHandlerScript::onEnable() {
    platform::PreferenceStore& store = platform::prefs();
    const progress::MMStatsHolder* holder = msh.get();
    // 1. The first row of the completed level whose reward is still to give.
    const Reward* granted = nullptr;
    // Without a holder the completed level is unknown, so no row is granted and the
    // mission-complete screen opens.
    if (holder)
        for (const Reward& row : rewardTable()) {
            const int value = store.getInt(row.key);
            // The two kinds of row treat other values differently: a saved 2 blocks the level 1
            // row, which needs 0, but not the level 8 row, which only refuses 1.
            if (row.level == holder->selectedLevelID && (row.ownedOnly ? value == 0 : value != 1)) {
                granted = &row;
                break;
            }
        }
    // The icon number separates the two kinds of reward: 0 and above is a weapon, -1 a mode.
    if (granted && granted->weaponIcon >= 0) {
        // 2. A weapon.
        store.setInt(granted->key, 1);
        // The key is already saved here, so a list too short for the icon costs only the picture,
        // not the weapon.
        if (granted->weaponIcon < static_cast<int>(weaponIcon.size()))
            if (platform::GameObject* icon = weaponIcon[static_cast<size_t>(granted->weaponIcon)].get()) icon->setActive(true);
        if (platform::Text* name = rewardWeaponName.get()) name->text = granted->text;
    } else if (granted) {
        // 3. A mode.
        store.setInt(granted->key, 1);
        if (platform::Text* name = rewardModeName.get()) name->text = granted->text;
        if (platform::GameObject* panel = weaponUnlockPanel.get()) panel->setActive(false);
        if (platform::GameObject* panel = modeUnlockPanel.get()) panel->setActive(true);
    } else {
        // 4. Nothing to give: the mission-complete screen instead.
        if (platform::GameObject* complete = missionCompleteScreen.get()) complete->setActive(true);
        // The method runs on after this, which is why the last step tests activeSelf: no reward
        // sound plays when nothing was given.
        gameObject().setActive(false);
    }
    // 5.
    if (gameObject().activeSelf())
        if (audio::SoundHandlerScript* shs = audio::SoundHandlerScript::Insatnce.get()) shs->TriggerRewardSFX();
}

}  // namespace menus
