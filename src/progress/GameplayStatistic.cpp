// The first-run initialisation of the saved progress.
#include "progress/GameplayStatistic.h"

#include <string>
#include <string_view>

#include "platform/services/PreferenceStore.h"
#include "platform/core/World.h"
#include "progress/SavedKeys.h"

namespace progress {

void GameplayStatistic::onEnable() {
    platform::PreferenceStore& store = platform::prefs();
    // 1. A cleared installation starts over.
    if (isCleared) store.deleteAll();
    // 2. An initialised store is never overwritten by defaults.
    if (store.getInt(keys::v1_0) != 0) return;
    // 3. The first-run values, in this order.
    store.setInt(keys::totalKills, 0);
    store.setInt(keys::totalHeadshots, 0);
    store.setInt(keys::playerRank, 0);
    store.setInt(keys::BossCutscene, 0);
    store.setFloat(keys::sensitivity, 3.0f);
    store.setInt(keys::EquipWeapon, 17);
    store.setString(keys::PlayerName, "Police" + std::to_string(world().random().range(456, 79845)));
    store.setInt(keys::TDMLevelCount, 0);
    store.setInt(keys::BombDefusal, 0);
    store.setInt(keys::TerroristRobot, 0);
    store.setInt(keys::isSound, 0);
    store.setInt(keys::GrenadeCounter, 3);
    store.setInt(keys::haveCoins, 0);
    for (int map = 0; map < 4; ++map) store.setInt(keys::soloLadder(map), 0);
    for (int map = 0; map < 4; ++map) store.setInt(keys::robotInvasionLadder(map), 0);
    store.setInt(keys::isAutoFire, 0);
    store.setInt(keys::LMSEnv, 0);
    for (int level = 1; level <= 10; ++level) store.setInt(keys::LMSRank(level), 0);
    for (const std::string_view weapon : keys::weapons)
        store.setInt(weapon, weapon == keys::Pistol_1 || weapon == keys::Carbin ? 1 : 0);
    store.setInt(keys::MMTutorial, 0);
    // 4. The daily reward greets a new player.
    if (auto* panel = dailyRewardPanel.get()) panel->setActive(true);
    // 5. Written last, so a first run cut short is repeated in full.
    store.setInt(keys::v1_0, 1);
}

}  // namespace progress
