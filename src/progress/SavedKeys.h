// The keys of the saved progress, spelled exactly as the store holds them (odd spellings included:
// a changed letter would leave every player's saved value behind), and the builders of the keys
// that carry a map, level or day number.
#pragma once

#include <array>
#include <string>

namespace progress::keys {

// First-run marker, written last by the first-run initialisation.
inline constexpr const char* v1_0 = "v1.0";

// Economy and lifetime statistics.
inline constexpr const char* haveCoins = "haveCoins";
inline constexpr const char* totalKills = "totalKills";
inline constexpr const char* totalHeadshots = "totalHeadshots";
inline constexpr const char* playerRank = "playerRank";

// Level ladders without a map or level in the key.
inline constexpr const char* LMSEnv = "LMSEnv";
inline constexpr const char* TDMLevelCount = "TDMLevelCount";

// Modes and weapons.
inline constexpr const char* BombDefusal = "BombDefusal";
inline constexpr const char* TerroristRobot = "TerroristRobot";
inline constexpr const char* EquipWeapon = "EquipWeapon";
inline constexpr const char* GrenadeCounter = "GrenadeCounter";

// Ownership of each weapon (1 = owned).
inline constexpr const char* Pistol_1 = "Pistol_1";
inline constexpr const char* Pistol_2 = "Pistol_2";
inline constexpr const char* Revolver = "Revolver";
inline constexpr const char* DoublePistol = "DoublePistol";
inline constexpr const char* Carbin = "Carbin";
inline constexpr const char* QK = "QK";
inline constexpr const char* CQ16 = "CQ16";
inline constexpr const char* ScarRifle = "ScarRifle";
inline constexpr const char* smg = "smg";
inline constexpr const char* smg3 = "smg3";
inline constexpr const char* pdr = "pdr";
inline constexpr const char* slugger = "slugger";
inline constexpr const char* M16 = "M16";
inline constexpr const char* HMG = "HMG";
inline constexpr const char* BFG = "BFG";
inline constexpr const char* shotgun2 = "shotgun2";
inline constexpr const char* blaster = "blaster";
inline constexpr const char* thumper = "thumper";
inline constexpr const char* shotgun = "shotgun";
inline constexpr const char* AMRifle = "AMRifle";
inline constexpr const char* Sniper = "Sniper";
inline constexpr const char* RPG = "RPG";
// Every weapon key, in the order the first run writes them.
inline constexpr std::array<const char*, 22> weapons = {
    Pistol_1, Pistol_2, Revolver, DoublePistol, Carbin, QK, CQ16, ScarRifle, smg, smg3, pdr,
    slugger, M16, HMG, BFG, shotgun2, blaster, thumper, shotgun, AMRifle, Sniper, RPG};

// Settings, profile and tutorials.
inline constexpr const char* sensitivity = "sensitivity";
inline constexpr const char* isSound = "isSound";
inline constexpr const char* isAutoFire = "isAutoFire";
inline constexpr const char* PlayerName = "PlayerName";
inline constexpr const char* playerIconID = "playerIconID";
inline constexpr const char* languageID = "languageID";
inline constexpr const char* SelectedFlagID = "SelectedFlagID";
inline constexpr const char* BossCutscene = "BossCutscene";
inline constexpr const char* MMTutorial = "MMTutorial";
inline constexpr const char* HandTutorial = "HandTutorial";
inline constexpr const char* tdmBtnNext = "tdmBtnNext";
inline constexpr const char* Phelidafa = "Phelidafa";
inline constexpr const char* Timer = "Timer";
inline constexpr const char* DateInitialized = "DateInitialized";
inline constexpr const char* ReceivedDate = "ReceivedDate";

// Counters kept for the saved format.
inline constexpr const char* PlayerKills = "PlayerKills";
inline constexpr const char* TotalKits = "TotalKits";
inline constexpr const char* isTDMPlayed = "isTDMPlayed";
inline constexpr const char* isTDMT = "isTDMT";

// Keys with a number in them. Maps are numbered 0 to 3; their keys end in 1 to 4.

// The solo ladder of a map: "Env_1" for map 0.
inline std::string soloLadder(int map) { return "Env_" + std::to_string(map + 1); }
// The robot-invasion ladder of a map: "Env_1A" for map 0.
inline std::string robotInvasionLadder(int map) { return soloLadder(map) + "A"; }
// The bomb-defusal ladder of a map: "BombEnv_1" for map 0.
inline std::string bombDefusalLadder(int map) { return "BombEnv_" + std::to_string(map + 1); }
// The best place reached in a survival level, which counts from 1: "LMSRank1" for level 1.
inline std::string LMSRank(int level) { return "LMSRank" + std::to_string(level); }
// Whether the login calendar's present of a day, counted from 0, was given: "RewardGiven0".
inline std::string RewardGiven(int day) { return "RewardGiven" + std::to_string(day); }

}  // namespace progress::keys
