// The direct start of a level.
#include "scenes/LevelBoot.h"

#include "audio/SoundHandlerScript.h"
#include "audio/VoiceLines.h"
#include "levelplay/GameSpwanerScript.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "progress/GameplayStatistic.h"
#include "progress/MMStatsHolder.h"
#include "scenes/TeamMatchRoster.h"
#include "words/GameMode.h"
#include "words/SceneNames.h"
#include "words/SurvivalRules.h"

namespace scenes {

using namespace platform;

// Starts a level from plain numbers for mode, map and level. The numbers are checked first, then
// the lasting objects are made if they do not exist yet, and the choices are written into the
// state holder, where the level can read them. The caller gets a scene name to load, and can skip
// the intro once that scene is loaded. A map number is an index into the list of scene names here,
// which also goes into the holder, so its order must stay fixed.
const std::vector<std::string>& levelSceneNames() {
    static const std::vector<std::string> names = {words::kMap1Scene, words::kMap2Scene, words::kMap3Scene, words::kMap4Scene};
    return names;
}

// Both ends of a range are playable. Unknown modes also fall into the default range, so a caller
// must check the mode itself first, as prepareDirectStart does.
LevelNumbers levelNumbers(int mode) {
    switch (mode) {
        case 1: return {0, 29};   // team match: thirty levels
        case 4: return {1, 10};   // survival: ten levels, each with its best place saved
        default: return {0, 39};  // solo, robot invasion, bomb defusal: forty levels, the last hides Next
    }
}

// The result holds map numbers, not scene names. Empty names are dropped before the world is
// asked, and the result is empty when no level scene is registered.
std::vector<int> mapsWithLevels(const World& world) {
    std::vector<int> maps;
    const auto& scenes = levelSceneNames();
    for (size_t i = 0; i < scenes.size(); ++i)
        if (!scenes[i].empty() && world.hasScene(scenes[i])) maps.push_back(static_cast<int>(i));
    return maps;
}

namespace {

// The director's clips, with lengths like the recordings they stand for.
void giveClips(World& w, audio::SoundHandlerScript& d) {
    AudioClips& clips = w.service<AudioClips>();
    // Registers a numbered family of clips of equal length: "weaponType" with 6 gives weaponType0
    // to weaponType5.
    auto many = [&](const std::string& name, int n, float length) {
        std::vector<AudioClip> out;
        for (int i = 0; i < n; ++i) out.push_back(clips.add(name + std::to_string(i), length));
        return out;
    };
    d.mmBG = clips.add("menuMusic", 95.0f);
    d.btnStoreSFX = clips.add("btnStore", 0.3f);
    d.btnLevelClickSFX = clips.add("btnLevel", 0.3f);
    d.btnEnvClickSFX = clips.add("btnEnv", 0.3f);
    d.weaponType = many("weaponType", 6, 1.2f);
    d.LWSBG = clips.add("storeMusic", 80.0f);
    d.pistolReadySFX = many("pistolReady", 1, 0.6f);
    d.RifleReadySFX = many("rifleReady", 1, 0.8f);
    d.SMGReadySFX = many("smgReady", 1, 0.7f);
    d.ShotgunReadySFX = many("shotgunReady", 1, 0.9f);
    d.SniperReadySFX = many("sniperReady", 1, 0.9f);
    d.RPGReadySFX = many("rpgReady", 1, 1.0f);
    d.weaponSwitchSFX = clips.add("weaponSwitch", 0.4f);
    d.gameplayBG = many("gameplayMusic", 4, 120.0f);
    // The order matters to whoever picks by index: complete is 0 and failed is 1.
    d.missionCompleteFailedClips = {clips.add("missionComplete", 3.5f), clips.add("missionFailed", 3.0f)};
    d.desDialogueSFX = clips.add("desDialogue", 0.4f);
    d.btnOkAppear = clips.add("btnOkAppear", 0.3f);
    d.btnPause = clips.add("btnPause", 0.2f);
    d.ironSightSFX = clips.add("ironSight", 0.25f);
    d.showInventorySFX = clips.add("showInventory", 0.3f);
    d.headshotSFX = clips.add("headshot", 0.6f);
    d.dieSFX = many("enemyDie", 3, 1.0f);
    d.payerDieSFX = many("playerDie", 2, 1.5f);
    d.friendHitVO = many("friendHit", 2, 1.2f);
    d.lowHealthVO = clips.add("lowHealth", 1.5f);
    d.takinLeadVO = clips.add("takingLead", 1.4f);
    d.lostLeadVO = clips.add("lostLead", 1.4f);
    d.playerDeadSound = clips.add("playerDead", 2.0f);
    d.rewardSFX = clips.add("reward", 1.5f);
    d.btnForwardSFX = clips.add("btnForward", 0.2f);
    d.btnBackSFX = clips.add("btnBack", 0.2f);
    d.btnAddCoinSFX = clips.add("btnAddCoin", 0.3f);
    d.btnNoSFX = clips.add("btnNo", 0.2f);
    d.btnYesSFX = clips.add("btnYes", 0.2f);
    d.btnNormalSFX = clips.add("btnNormal", 0.2f);
    d.coinSFX = clips.add("coin", 0.12f);
    d.starSFX = clips.add("star", 0.4f);
    d.typingSFX = clips.add("typing", 0.03f);
    d.letGoVO = clips.add("letsGo", 1.0f);
    d.pickUpSound = clips.add("pickUp", 0.4f);
    d.letGoTDMVO = many("letsGoTeam", 2, 1.2f);
    d.InGameVO = many("inGame", 3, 1.6f);
    d.surpriseVO = many("surprise", 2, 1.2f);
    d.onEnemyKill = many("enemyKill", 3, 1.1f);
    d.onFriendKill = many("friendKill", 2, 1.1f);
    d.atStart = many("atStart", 2, 2.0f);
    d.onEnemyBoss = many("enemyBoss", 2, 1.8f);
    d.onEnemySpawn = many("enemySpawn", 2, 1.3f);
    d.survivalEnemiesRemaining = many("enemiesRemaining", 2, 1.5f);
    d.reloadVO = many("reloadVO", 2, 0.9f);
    d.grenadeVO = many("grenadeVO", 2, 0.9f);
    d.after321 = many("after321", 2, 1.5f);
    d.levelSelectClick = clips.add("levelSelect", 0.2f);
    d.fightButton = clips.add("fight", 0.5f);
    d.genericUIButton = clips.add("uiButton", 0.15f);
    d.uiNextInGunSelection = clips.add("nextGun", 0.2f);
    d.modeSelectButton = clips.add("modeSelect", 0.2f);
    d.syringeSound = clips.add("syringe", 1.0f);
    audio::giveVoiceLines(w.service<Speech>());
}

}  // namespace

// Each of the three objects has its own existence check, so a call after a partial set-up makes
// just the ones that are absent.
void makeRunObjects(World& w) {
    if (!audio::SoundHandlerScript::Insatnce) {
        GameObject& o = w.createObject("SoundHandler");
        auto& music = o.addComponent<AudioSource>();
        // Neither source may start by itself; the director holds both, one for background music
        // and one for other sounds.
        music.playOnAwake = false;
        auto& other = o.addComponent<AudioSource>();
        other.playOnAwake = false;
        // The scope holds back the director's start-up hooks until it ends, so they find the
        // sources and clips already in place. Adding the component outside a scope would let the
        // hooks run on empty fields.
        World::BuildScope scope(w);
        auto& d = o.addComponent<audio::SoundHandlerScript>();
        d.bgSource = music;
        d.otherSource = other;
        giveClips(w, d);
    }
    // The search includes inactive objects, so a switched-off one still counts and no second one
    // is made.
    if (!w.findObjectOfType<progress::GameplayStatistic>(true)) {
        GameObject& o = w.createObject("GameplayStatistic");
        // Keeps the object across scene loads, so that later calls find it again.
        w.dontDestroyOnLoad(o);
        o.addComponent<progress::GameplayStatistic>();
    }
    if (!progress::MMStatsHolder::Instance) {
        // As with the director, the scene names must be set before the holder's hooks run.
        World::BuildScope scope(w);
        GameObject& o = w.createObject("MMStatsHolder");
        o.addComponent<progress::MMStatsHolder>().envSceneName = levelSceneNames();
    }
}

// The checks run from mode to map to scene to level, and each failure returns an empty name with
// its own message. Nothing is created or changed in the world until all of them pass. On success
// the error text is left as it was.
std::string prepareDirectStart(World& w, int mode, int map, int level, std::string& error) {
    if (!words::isGameMode(mode)) {
        error = "--mode " + std::to_string(mode) +
                " is not a mode: 0 solo, 1 team match, 2 robot invasion, 3 bomb defusal, 4 survival";
        return {};
    }
    // Survival has one scene, the arena, whatever the map: the holder carries the map number the
    // survival level screen gives it.
    const bool survival = words::gameMode(mode) == words::GameMode::Survival;
    // The given map is replaced before the range check, so in survival even an out-of-range map
    // number is accepted.
    if (survival) map = words::kSurvivalMap;
    const auto& scenes = levelSceneNames();
    // With four scene names, map 4 is refused and the message gives 0 to 3. This must come before
    // the name is looked up by index.
    if (map < 0 || map >= static_cast<int>(scenes.size())) {
        error = "--map " + std::to_string(map) + " is not a map: maps are 0 to " + std::to_string(scenes.size() - 1);
        return {};
    }
    const std::string scene = survival ? std::string(words::kSurvivalScene) : scenes[static_cast<size_t>(map)];
    if (scene.empty() || !w.hasScene(scene)) {
        if (survival) {
            error = std::string("the survival arena ") + words::kSurvivalScene + " is not registered";
            return {};
        }
        error = "map " + std::to_string(map) + " has no level yet; maps with a level:";
        // Lists the maps that would work, each as its number with the scene name in brackets.
        for (int i : mapsWithLevels(w)) error += " " + std::to_string(i) + " (" + scenes[static_cast<size_t>(i)] + ")";
        return {};
    }
    // Survival counts from 1, so level 0 is refused there but is the first level elsewhere. Team
    // match refuses level 30, as its last is 29.
    if (const LevelNumbers levels = levelNumbers(mode); level < levels.first || level > levels.last) {
        error = "--level " + std::to_string(level) + " is not a level of mode " + std::to_string(mode) + ": its levels are " +
                std::to_string(levels.first) + " to " + std::to_string(levels.last);
        return {};
    }
    makeRunObjects(w);
    if (auto* holder = progress::MMStatsHolder::Instance.get()) {
        holder->selectedMode = mode;
        holder->selectedEnvID = map;
        holder->selectedLevelID = level;
        // The roster is drawn after the mode, map and level are set, and just for team match.
        if (words::gameMode(mode) == words::GameMode::TeamMatch) drawDirectStartRoster(*holder);
    }
    return scene;
}

void skipLevelIntro(World& w) {
    // The search sees the objects loaded at this moment, so call this after the level scene is in,
    // not right after asking for it.
    if (auto* boot = w.findObjectOfType<levelplay::GameSpwanerScript>()) boot->SkipCutsceneFunction();
}

}  // namespace scenes
