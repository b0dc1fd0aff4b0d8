// The first-run initialisation of the saved progress.
#include "progress/GameplayStatistic.h"

#include <string>

#include "platform/services/PreferenceStore.h"
#include "platform/core/World.h"

namespace progress {

void GameplayStatistic::onEnable() {
    platform::PreferenceStore& store = platform::prefs();
    // 1. A cleared installation starts over.
    if (isCleared) store.deleteAll();
    // 2. An initialised store is never overwritten by defaults.
    if (store.getInt("v1.0") != 0) return;
    // 3. The first-run values, in this order.
    store.setInt("totalKills", 0);
    store.setInt("totalHeadshots", 0);
    store.setInt("playerRank", 0);
    store.setInt("BossCutscene", 0);
    store.setFloat("sensitivity", 3.0f);
    store.setInt("EquipWeapon", 17);
    store.setString("PlayerName", "Police" + std::to_string(world().random().range(456, 79845)));
    store.setInt("TDMLevelCount", 0);
    store.setInt("BombDefusal", 0);
    store.setInt("TerroristRobot", 0);
    store.setInt("isSound", 0);
    store.setInt("GrenadeCounter", 3);
    store.setInt("haveCoins", 0);
    for (int map = 1; map <= 4; ++map) store.setInt("Env_" + std::to_string(map), 0);
    for (int map = 1; map <= 4; ++map) store.setInt("Env_" + std::to_string(map) + "A", 0);
    store.setInt("isAutoFire", 0);
    store.setInt("LMSEnv", 0);
    for (int level = 1; level <= 10; ++level) store.setInt("LMSRank" + std::to_string(level), 0);
    static const char* const kWeapons[] = {
        "Pistol_1", "Pistol_2", "Revolver", "DoublePistol", "Carbin", "QK",      "CQ16",
        "ScarRifle", "smg",     "smg3",     "pdr",          "slugger", "M16",     "HMG",
        "BFG",       "shotgun2", "blaster", "thumper",      "shotgun", "AMRifle", "Sniper", "RPG"};
    for (const char* weapon : kWeapons) {
        std::string key = weapon;
        store.setInt(key, key == "Pistol_1" || key == "Carbin" ? 1 : 0);
    }
    store.setInt("MMTutorial", 0);
    // 4. The daily reward greets a new player.
    if (auto* panel = dailyRewardPanel.get()) panel->setActive(true);
    // 5. Written last, so a first run cut short is repeated in full.
    store.setInt("v1.0", 1);
}

}  // namespace progress
