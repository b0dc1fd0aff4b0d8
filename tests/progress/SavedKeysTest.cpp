// The saved keys keep the spellings that players' stores already hold: a renamed constant is fine,
// a changed letter in a stored key would silently read every player's value as 0.
#include "progress/SavedKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace keys = progress::keys;

// Pins the text of the stored keys, both the fixed ones and those built from a number, and the
// order of the weapon list. The expected spellings are written out as literals instead of being
// taken from the constants, so an edit to a constant shows up as a mismatch. A new key needs its
// own row here to be covered.
TEST(SavedKeys, KeepTheStoredSpellings) {
    // Holding the key as std::string makes the comparison below one of text. Two const char
    // pointers would be compared by address, which says nothing about spelling.
    struct Case { std::string key; const char* stored; };
    const Case cases[] = {
        {keys::v1_0, "v1.0"},
        {keys::haveCoins, "haveCoins"},
        {keys::totalKills, "totalKills"},
        {keys::totalHeadshots, "totalHeadshots"},
        {keys::playerRank, "playerRank"},
        {keys::LMSEnv, "LMSEnv"},
        {keys::TDMLevelCount, "TDMLevelCount"},
        {keys::BombDefusal, "BombDefusal"},
        {keys::TerroristRobot, "TerroristRobot"},
        {keys::EquipWeapon, "EquipWeapon"},
        {keys::GrenadeCounter, "GrenadeCounter"},
        {keys::sensitivity, "sensitivity"},
        {keys::isSound, "isSound"},
        {keys::isAutoFire, "isAutoFire"},
        {keys::PlayerName, "PlayerName"},
        {keys::playerIconID, "playerIconID"},
        {keys::languageID, "languageID"},
        {keys::SelectedFlagID, "SelectedFlagID"},
        {keys::BossCutscene, "BossCutscene"},
        {keys::MMTutorial, "MMTutorial"},
        {keys::HandTutorial, "HandTutorial"},
        {keys::tdmBtnNext, "tdmBtnNext"},
        {keys::Phelidafa, "Phelidafa"},
        {keys::Timer, "Timer"},
        {keys::DateInitialized, "DateInitialized"},
        {keys::ReceivedDate, "ReceivedDate"},
        {keys::PlayerKills, "PlayerKills"},
        {keys::TotalKits, "TotalKits"},
        {keys::isTDMPlayed, "isTDMPlayed"},
        {keys::isTDMT, "isTDMT"},
        // The keys built from a map (0 to 3, stored as 1 to 4), a survival level (from 1) or a day (from 0).
        {keys::soloLadder(0), "Env_1"},
        {keys::soloLadder(3), "Env_4"},
        {keys::robotInvasionLadder(0), "Env_1A"},
        {keys::robotInvasionLadder(3), "Env_4A"},
        {keys::bombDefusalLadder(0), "BombEnv_1"},
        {keys::bombDefusalLadder(3), "BombEnv_4"},
        {keys::LMSRank(1), "LMSRank1"},
        {keys::LMSRank(10), "LMSRank10"},
        {keys::RewardGiven(0), "RewardGiven0"},
        {keys::RewardGiven(29), "RewardGiven29"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.key, c.stored);
}

TEST(SavedKeys, WeaponKeysAreTheTwentyTwoStoredOnesInFirstRunOrder) {
    const char* const stored[] = {"Pistol_1", "Pistol_2", "Revolver", "DoublePistol", "Carbin", "QK",
                                  "CQ16", "ScarRifle", "smg", "smg3", "pdr", "slugger", "M16", "HMG", "BFG",
                                  "shotgun2", "blaster", "thumper", "shotgun", "AMRifle", "Sniper", "RPG"};
    // The sizes have to agree before the loop runs, since it takes its bound from the weapon list
    // and uses the same index on the literals.
    ASSERT_EQ(keys::weapons.size(), std::size(stored));
    // Order counts as well as spelling: QK has to stand at index 5 and RPG at index 21, so two
    // swapped weapons fail at both of their places.
    for (size_t i = 0; i < keys::weapons.size(); ++i) EXPECT_EQ(std::string(keys::weapons[i]), stored[i]) << i;
}

}  // namespace
