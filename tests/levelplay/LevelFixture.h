// The first map's level as the direct start plays it (`--mode/--map/--level`), and survival in its
// arena: the scene catalogue, the run's lasting objects, the holder's choices and the level scene
// with its copy of "GamePlayData". Tests get handles to the real objects, looked up in the loaded scene, choose the
// mode and level, play the level, and kill enemies the way a soldier's death reports it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundHandlerScript.h"
#include "levelplay/GameManagerScript.h"
#include "levelplay/GameSpwanerScript.h"
#include "levelplay/LevelPlacemenetManager.h"
#include "words/GameMode.h"
#include "words/SceneNames.h"
#include "words/Tags.h"
#include "platform/animation/Animator.h"
#include "platform/physics/SphereCollider.h"
#include "platform/services/PreferenceStore.h"
#include "player/camerarotate.h"
#include "player/playercontroller.h"
#include "player/playerrotate.h"
#include "levelplay/PauseHandler.h"
#include "levelplay/SoloModeHandlerScript.h"
#include "levelplay/Timer.h"
#include "levelplay/UIManagerScript.h"
#include "menus/MissionCompleteHandlerScript.h"
#include "menus/MissionFailedHandlerScript.h"
#include "menus/RankScreen.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/testing/TestWorld.h"
#include "player/raycastfire.h"
#include "progress/MMStatsHolder.h"
#include "scenes/GamePlayData.h"
#include "scenes/LevelBoot.h"
#include "scenes/Map1Level.h"
#include "scenes/SceneCatalog.h"
#include "scenes/StandInEnemies.h"
#include "teammatch/TDMTimeHandlerScript.h"

namespace levelplay::testing {

using platform::GameObject;
using platform::Ref;
using platform::Text;
using platform::Vec3;

class LevelFixture : public ::testing::Test {
public:
    static constexpr const char* kScene = words::kMap1Scene;

    // Where survival is played: its arena, as the game plays it (a fixture that builds its pieces
    // into the first map's scene plays survival there).
    const char* survivalScene = words::kSurvivalScene;
    // The scene a level is played on: survival's, or the first map for every other mode.
    const char* scene() const {
        const bool survival = holder && words::gameMode(holder->selectedMode) == words::GameMode::Survival;
        return survival ? survivalScene : kScene;
    }

    platform::testing::TestWorld t;
    platform::AudioClips& clips = t.world.service<platform::AudioClips>();

    // Handles to the objects of the level now loaded.
    struct Level {
        scenes::GamePlayParts parts;
        Ref<GameManagerScript> gm;
        Ref<Timer> clock;
        Ref<SoloModeHandlerScript> flow, survivalFlow;
        Ref<UIManagerScript> ui;
        Ref<GameObject> player, playerModel, spawnPoints, playerStarts, bombPlaces, bombAnim, mainCamera;
        Ref<GameObject> pauseAds, pauseSurvivalNote;
        Ref<GameObject> timerObj, countDownObj, bombCounterObj, headshot, btnDesOK, weaponPanel, scarPicture,
            hmgPicture, pickUpHolder, pickUp, rewardScreen, hud, popup, loadingScreen, extraCross;
        Ref<Text> timerText, counter, caption, bombCounter, countdownTxt, levelnumber, weaponName, levelsNumber,
            rankLevel;
        Ref<platform::RichText> desTM, popupText;
        Ref<platform::AudioSource> ambience;
        Ref<platform::Canvas> playerCanvas, touchCanvas;
        Ref<platform::Slider> sensitivity;
        Ref<platform::Image> soundButton, fireModeButton, joystickImage;
        std::vector<Ref<platform::Image>> crossHair;
        Ref<player::raycastfire> rFire;
        std::vector<Ref<GameObject>> screens, controls, envData;

        Ref<menus::MissionCompleteHandlerScript> complete;
        Ref<menus::MissionFailedHandlerScript> failed;
    } L;

    progress::MMStatsHolder* holder = nullptr;
    audio::SoundHandlerScript* director = nullptr;

    bool withStandIns = true;  // see standInEnemies()

    void SetUp() override {
        scenes::registerAll(t.world);
        // The run's lasting objects come first, so the first-run set-up is done before a test
        // writes its own saved values.
        scenes::makeRunObjects(t.world);
        director = audio::SoundHandlerScript::Insatnce.get();
    }

    // Plays a level of a mode on its scene (see scene()), as the direct start does; another `map`
    // number is given to the holder as if the menus had chosen it.
    void play(int mode, int level, int map = 0) {
        std::string error;
        const bool offered = mode >= 0 && mode <= 4;
        const int startMode = offered ? mode : 0;
        const std::string scene =
            scenes::prepareDirectStart(t.world, startMode, 0, scenes::levelNumbers(startMode).first, error);
        ASSERT_FALSE(scene.empty()) << error;
        holder = progress::MMStatsHolder::Instance.get();
        holder->selectedEnvID = map;
        holder->selectedMode = mode;  // a mode the menus do not offer reaches the level as it is
        holder->selectedLevelID = level;  // and so does a level past the mode's ladder
        director = audio::SoundHandlerScript::Insatnce.get();
        load();
    }
    // The level scene loaded on its own, with no menu holder behind it.
    void playWithoutHolder() {
        if (auto* h = progress::MMStatsHolder::Instance.get()) {
            t.world.destroy(h->gameObject());
            t.frame();
        }
        holder = nullptr;
        t.world.loadScene(kScene);
        untilGameplayCopy();
        find();
    }

    // The level's bootstrap, in the loaded scene.
    GameSpwanerScript* bootstrap() { return t.world.findObjectOfType<GameSpwanerScript>(); }
    GameObject* gameplayCopy() { return t.world.find(std::string(words::kGamePlayDataTemplate) + "(Clone)"); }

    bool skipIntro = true;  // load() skips the intro of the first two levels at once

    // Survival, played until the bootstrap has set it up: the level manager started again in
    // survival form and the survival flow woken with its quota.
    void startSurvival(int level, int map = 0) {
        play(4, level, map);
        ASSERT_TRUE(t.until([&] { return L.survivalFlow && L.survivalFlow->gameObject().activeInHierarchy(); }, 600));
    }

    // The level as a map without placed levels plays it: its placed-level manager is taken away.
    void withoutPlacedLevels() {
        if (GameObject* container = t.world.findWithTag(words::kEnemyContainerTag)) t.world.destroy(*container);
        t.frame();
    }

    // One kill, as a soldier's death reports it.
    void kill(int n = 1) {
        for (int i = 0; i < n; ++i) {
            gm().totalKilledEnemies += 1;
            gm().SetEnemyCounter();
        }
    }
    void defuse() {
        gm().totalBombDiffused += 1;
        gm().SetEnemyCounter();
    }

    // The level's enemies swapped for the still stand-ins named by their index ("Enemy0" to "Enemy5"),
    // so a test sees which index each spawn took and no enemy shoots back.
    void standInEnemies() {
        gm().Enemies.assign(scenes::kStandInEnemyTemplates.begin(), scenes::kStandInEnemyTemplates.end());
        gm().ScifiRobots = gm().Enemies;
    }

    GameManagerScript& gm() { return *L.gm; }
    SoloModeHandlerScript& flow() { return *L.flow; }
    SoloModeHandlerScript& survival() { return *L.survivalFlow; }
    UIManagerScript& ui() { return *L.ui; }
    Timer& clock() { return *L.clock; }
    bool screenOpen(int n) { return L.screens[static_cast<size_t>(n)]->activeSelf(); }
    platform::Sprite picture(const char* name) { return t.world.service<platform::Sprites>().add(name); }

    // Copies of the templates whose name starts with `prefix` ("Enemy", "Enemy5", "Bomb").
    std::vector<GameObject*> copies(std::string_view prefix) {
        std::vector<GameObject*> out;
        t.world.forEachObject([&](GameObject& o) {
            const std::string& n = o.name();
            if (!o.isDestroyPending() && n.rfind(prefix, 0) == 0 && n.ends_with("(Clone)")) out.push_back(&o);
        });
        return out;
    }
    int played(std::string_view clip) { return t.world.service<platform::Audio>().playCount(clip); }
    double now() { return t.world.time().timeExact(); }

    // The scene object at `path` below the gameplay copy.
    GameObject* at(std::string_view path) {
        platform::Transform* found = L.parts.root ? L.parts.root->transform().find(path) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }

    // The player's health left, as a fraction, shown on its health bar as the game shows it.
    void leaveHealth(float fraction) {
        auto* pc = L.player->getComponent<player::playercontroller>();
        pc->hitpoints = fraction * pc->maxhitpoints;
        if (auto* bar = pc->healthBar.get()) bar->setFillAmount(fraction);
    }

    // Runs the bootstrap until it has made the gameplay copy: a level is played from that moment.
    void untilGameplayCopy() {
        if (gameplayCopy()) return;
        if (GameSpwanerScript* boot = bootstrap(); boot && skipIntro) boot->SkipCutsceneFunction();
        ASSERT_TRUE(t.until([&] { return gameplayCopy() != nullptr; }, 2000));
    }

    // Looks the objects up again, after the level scene was loaded anew.
    void find() {
        untilGameplayCopy();
        L = Level{};
        L.parts = scenes::findGamePlayParts(t.world);
        ASSERT_TRUE(L.parts.gm && L.parts.ui && L.parts.flow && L.parts.survivalFlow && L.parts.player);
        takeHandles();
    }

private:
    void load() {
        t.world.loadScene(scene());
        untilGameplayCopy();
        find();
        if (withStandIns) standInEnemies();
    }

    template <class T>
    T* on(std::string_view path) {
        GameObject* o = at(path);
        return o ? o->getComponent<T>() : nullptr;
    }

    void takeHandles() {
        const scenes::GamePlayParts& p = L.parts;
        L.gm = p.gm;
        L.clock = p.clock;
        L.flow = p.flow;
        L.survivalFlow = p.survivalFlow;
        L.ui = p.ui;
        L.player = p.player;
        L.mainCamera = p.camera;
        L.hud = p.hud;
        L.screens = p.screens;
        L.complete = p.complete;
        L.failed = p.failed;
        GameManagerScript& g = *p.gm;
        UIManagerScript& u = *p.ui;
        L.playerModel = g.playerModel;
        L.spawnPoints = t.world.find("SpawningPoints");
        L.playerStarts = t.world.find("PlayerStarts");
        L.bombPlaces = p.flow->BombSpawnHolder;
        L.bombAnim = p.flow->bombPlantationAnim;
        L.timerObj = g.timerObj;
        L.timerText = p.clock->timerText;
        L.counter = g.enemiesCounter;
        L.caption = on<Text>("GameManager/KillCounter/Caption");
        L.bombCounterObj = g.bombCounterObj;
        L.bombCounter = g.bombCounter;
        L.countDownObj = g.countDownObj;
        L.countdownTxt = g.countdownTxt;
        L.headshot = g.headshot;
        L.desTM = g.desTM;
        L.btnDesOK = g.btnDesOK;
        L.weaponPanel = g.weaponMessagePanel;
        L.scarPicture = at("GameManager/WeaponMessage/Pictures/ScarL");
        L.hmgPicture = at("GameManager/WeaponMessage/Pictures/HMG");
        L.levelnumber = g.levelnumber;
        L.weaponName = g.weaponName;
        L.pickUpHolder = g.pickUpHolder;
        L.pickUp = g.pickUp;
        L.rewardScreen = g.rewardScreen;
        L.envData = g.soloEnvData;
        L.ambience = on<platform::AudioSource>("Ambience");
        L.controls = u.controllerUI;
        L.popup = u.popupDialog;
        L.popupText = u.popupText;
        L.loadingScreen = u.loadingScreen;
        L.sensitivity = u.sensitivityHandler;
        L.soundButton = u.btnIsMusic;
        L.fireModeButton = u.btnAutoFireImage;
        L.rFire = u.rFire;
        L.crossHair = u.customCrossHair;
        L.extraCross = at("UIManager/CrossOnEnemy");
        L.levelsNumber = u.LevelsNumber;
        L.joystickImage = on<platform::Image>("TouchControls/Controls/Joystick");
        L.touchCanvas = on<platform::Canvas>("TouchControls/Controls");
        if (GameObject* canvas = t.world.findWithTag("playerCanvas")) L.playerCanvas = canvas->getComponent<platform::Canvas>();
        if (auto* pause = on<PauseHandler>("UIManager/PauseScreen")) {
            if (!pause->adsPanel.empty()) L.pauseAds = pause->adsPanel[0];
            L.pauseSurvivalNote = pause->survivalMessage;
        }
        if (auto* rank = on<menus::RankScreen>("UIManager/RankScreen")) L.rankLevel = rank->rankLevel;
    }
};

}  // namespace levelplay::testing
