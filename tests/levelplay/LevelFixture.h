// A small level scene built in code: the state holder and the sound director that outlive it, the
// screens manager with its screens (the pause screen and the two mission result screens), settings
// buttons, pop-up and crosshair, the level manager with its clock and labels, the solo flow with its
// start, spawning and bomb places, and plain enemy templates. Tests choose the mode and level, play
// the level, and kill enemies the way a soldier's death will.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ads/AdsManager.h"
#include "audio/AmbianceSoundPlayer.h"
#include "audio/SoundHandlerScript.h"
#include "levelplay/AlivePanelController.h"
#include "levelplay/AutoDisabler.h"
#include "levelplay/EnemySpawningPointDetector.h"
#include "platform/physics/SphereCollider.h"
#include "levelplay/GameManagerScript.h"
#include "levelplay/LevelPlacemenetManager.h"
#include "levelplay/SoloModeHandlerScript.h"
#include "levelplay/Timer.h"
#include "levelplay/UIManagerScript.h"
#include "levelplay/messageController.h"
#include "levelplay/PauseHandler.h"
#include "menus/MissionCompleteHandlerScript.h"
#include "menus/MissionFailedHandlerScript.h"
#include "menus/RankScreen.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/effects/CameraPathAnimator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/testing/TestWorld.h"
#include "player/camerarotate.h"
#include "player/playerrotate.h"
#include "player/raycastfire.h"
#include "progress/MMStatsHolder.h"
#include "teammatch/TDMTimeHandlerScript.h"
#include "words/Layers.h"
#include "words/Tags.h"

namespace levelplay::testing {

using platform::GameObject;
using platform::Ref;
using platform::Text;
using platform::Vec3;

class LevelFixture : public ::testing::Test {
public:
    static constexpr const char* kScene = "TestLevel";
    // The same level under the survival scene's name, which the result screens recognise.
    static constexpr const char* kSurvivalScene = "WarhouseEnvironmentSurvival";

    platform::testing::TestWorld t;
    platform::AudioClips& clips = t.world.service<platform::AudioClips>();

    // The objects of the level now loaded.
    struct Level {
        Ref<GameManagerScript> gm;
        Ref<Timer> clock;
        Ref<SoloModeHandlerScript> flow;
        Ref<SoloModeHandlerScript> survivalFlow;
        Ref<UIManagerScript> ui;
        Ref<GameObject> player, playerModel, spawnPoints, bombPlaces, bombAnim;
        Ref<GameObject> timerObj, countDownObj, bombCounterObj, headshot, btnDesOK, weaponPanel, scarPicture,
            hmgPicture, pickUpHolder, pickUp, rewardScreen, placedEnemies, bossShots, mainCamera, helicopter;
        Ref<Text> timerText, counter, caption, bombCounter, countdownTxt, levelnumber, weaponName, levelsNumber,
            rankLevel;
        Ref<platform::RichText> desTM;
        Ref<platform::AudioSource> countdownTick, ambience;
        Ref<platform::CameraPathAnimator> cameraPath;
        Ref<platform::Canvas> playerCanvas, touchCanvas;
        Ref<teammatch::TDMTimeHandlerScript> matchClock;
        std::vector<Ref<GameObject>> screens, controls, envData;

        // Settings, pop-up, crosshair and team-match pieces of the screens manager.
        Ref<GameObject> hud, popup, loadingScreen, extraCross, tdmHud, pauseAds, pauseSurvivalNote;
        Ref<platform::RichText> popupText;
        Ref<platform::Slider> sensitivity;
        Ref<platform::Image> soundButton, fireModeButton, joystickImage;
        std::vector<Ref<platform::Image>> crossHair;
        Ref<player::raycastfire> rFire;
        Ref<platform::Canvas> tdmTouchCanvas;

        // The mission-complete screen.
        Ref<menus::MissionCompleteHandlerScript> complete;
        Ref<platform::RichText> cKills, cHeadshots, cCoins;
        std::vector<Ref<GameObject>> stars;
        Ref<GameObject> cNext, cRestart, cHome, resultWeaponPanel, weaponText, weaponImage;
        Ref<platform::Image> healthBar;

        // The mission-failed screen.
        Ref<menus::MissionFailedHandlerScript> failed;
        Ref<platform::RichText> fKills, fHeadshots, fCoins;
        Ref<GameObject> fHome, fRestart, fSurvivalMessage, fAds;
    } L;

    // Scene settings read when the level is built.
    int startPlaces = 2;
    int fallbackPoints = 2;
    int bombPlaceCount = 8;
    bool withMatchClock = false;
    std::vector<int> levelsToGetGun;

    progress::MMStatsHolder* holder = nullptr;
    audio::SoundHandlerScript* director = nullptr;

    void SetUp() override {
        // The director outlives every level, like the one the boot scene makes.
        GameObject& d = t.object("SoundHandler");
        auto& bg = d.addComponent<platform::AudioSource>();
        auto& other = d.addComponent<platform::AudioSource>();
        director = &d.addComponent<audio::SoundHandlerScript>();
        director->bgSource = bg;
        director->otherSource = other;
        for (int i = 0; i < 4; ++i) director->gameplayBG.push_back(clips.add("gameplay" + std::to_string(i), 120.0f));
        director->letGoVO = clips.add("letsGo", 1.0f);
        director->after321 = {clips.add("after321", 1.0f)};
        director->headshotSFX = clips.add("headshotSFX", 0.5f);
        director->typingSFX = clips.add("typing", 0.02f);
        director->desDialogueSFX = clips.add("desDialogue", 0.3f);
        director->btnOkAppear = clips.add("okAppear", 0.3f);
        director->coinSFX = clips.add("coin", 0.1f);
        director->starSFX = clips.add("star", 0.3f);
        director->btnPause = clips.add("pause", 0.2f);
        director->missionCompleteFailedClips = {clips.add("win", 3.0f), clips.add("loss", 3.0f)};
        director->ironSightSFX = clips.add("ironSight", 0.2f);
        director->showInventorySFX = clips.add("inventory", 0.2f);
        director->btnAddCoinSFX = clips.add("addCoin", 0.2f);
        director->btnBackSFX = clips.add("back", 0.2f);
        director->btnForwardSFX = clips.add("forward", 0.2f);
        director->btnNormalSFX = clips.add("normal", 0.2f);

        for (int i = 0; i < 6; ++i) {
            registerPlain("Enemy" + std::to_string(i), "Enemy");
            registerPlain("ScifiRobot" + std::to_string(i), "Enemy");
        }
        registerPlain("Bomb", "Bomb");
        t.world.registerScene(kScene, [this](platform::World& w) { buildLevel(w); });
        t.world.registerScene(kSurvivalScene, [this](platform::World& w) { buildLevel(w); });
        t.world.registerScene("MM", [](platform::World& w) { w.createObject("TitleMenu"); });
    }

    // Plays a level of a mode on a map, as a level button would after the menus chose them.
    void play(int mode, int level, int map = 0, bool withHolder = true, const char* scene = kScene) {
        if (withHolder && !holder) holder = &t.object("MMStatsHolder").addComponent<progress::MMStatsHolder>();
        if (holder) {
            holder->selectedMode = mode;
            holder->selectedLevelID = level;
            holder->selectedEnvID = map;
        }
        t.world.loadScene(scene);
    }

    // Survival: what the level bootstrap does once the gameplay objects exist: the level manager
    // starts again in survival form and the survival flow comes to life with its quota.
    void startSurvival(int level, int map = 0) {
        play(4, level, map);
        GameObject& manager = gm().gameObject();
        manager.setActive(false);
        gm().isLastManStanding = true;
        manager.setActive(true);
        L.survivalFlow->gameObject().setActive(true);
        gm().totalInLevelEnemy = L.survivalFlow->onHoldEnemies;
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
            if (!o.isDestroyPending() && n.rfind(prefix, 0) == 0 && n.size() > 7 && n.ends_with("(Clone)"))
                out.push_back(&o);
        });
        return out;
    }
    int played(std::string_view clip) { return t.world.service<platform::Audio>().playCount(clip); }
    double now() { return t.world.time().timeExact(); }

private:
    void registerPlain(const std::string& name, const std::string& tag) {
        t.world.registerTemplate(name, [name, tag](platform::World& w) -> GameObject& {
            GameObject& o = w.createObject(name);
            o.setTag(tag);
            return o;
        });
    }

    static GameObject& child(platform::World& w, GameObject& parent, std::string name, bool active = true) {
        GameObject& o = w.createObject(std::move(name), &parent.transform());
        o.setActive(active);
        return o;
    }
    static Text& label(platform::World& w, GameObject& parent, std::string name) {
        return child(w, parent, std::move(name)).addComponent<Text>();
    }

    void buildLevel(platform::World& w) {
        L = Level{};
        // The player with its look behaviours, controller parts and the spawning-point detector.
        GameObject& playerObject = w.createObject("Player");
        playerObject.setTag("Player");
        auto& look = playerObject.addComponent<player::playerrotate>();
        playerObject.addComponent<EnemySpawningPointDetector>();
        child(w, playerObject, "PlayerCamera").addComponent<player::camerarotate>();
        std::vector<Ref<GameObject>> fps, tps;
        for (int i = 0; i < 3; ++i) fps.emplace_back(&child(w, playerObject, "FPSPart" + std::to_string(i)));
        GameObject& model = w.createObject("PlayerModel");
        model.setActive(false);
        tps.emplace_back(&child(w, model, "TPSPart0"));
        L.player = &playerObject;
        L.playerModel = &model;

        // Spawning points near the player (layer 26).
        GameObject& points = w.createObject("SpawningPoints");
        const Vec3 at[4] = {{10, 0, 0}, {0, 0, 10}, {-10, 0, 0}, {0, 0, -10}};
        for (int i = 0; i < 4; ++i) {
            GameObject& p = child(w, points, "Point" + std::to_string(i));
            p.setLayer(words::kSpawningPointLayer);
            p.transform().setPosition(at[i]);
            auto& marker = p.addComponent<platform::SphereCollider>();
            marker.setRadius(0.2f);
            marker.setTrigger(true);
        }
        L.spawnPoints = &points;

        // The screens manager comes before the level manager, as in the gameplay template.
        GameObject& uiObject = w.createObject("UIManager");
        auto& uim = uiObject.addComponent<UIManagerScript>();
        for (const char* name : {"PauseScreen", "MissionComplete", "MissionFailed"})
            L.screens.emplace_back(&child(w, uiObject, name, false));
        uim.Screens = L.screens;
        buildPauseScreen(w, *L.screens[0]);
        buildCompleteScreen(w, *L.screens[1], uiObject);
        buildFailedScreen(w, *L.screens[2]);
        GameObject& banner = child(w, uiObject, "VictoryBanner", false);
        GameObject& rank = child(w, uiObject, "RankScreen", false);
        auto& rankScreen = rank.addComponent<menus::RankScreen>();
        rankScreen.rankLevel = label(w, rank, "RankLevel");
        L.rankLevel = rankScreen.rankLevel;
        uim.victoryScreen = &banner;
        uim.rankScreen = &rank;
        for (const char* name : {"FireButton", "JumpButton"}) L.controls.emplace_back(&child(w, uiObject, name));
        uim.controllerUI = L.controls;
        L.hud = &child(w, uiObject, "HUD");
        uim.otherUI = {L.hud};
        GameObject& stick = child(w, uiObject, "Joystick");
        L.joystickImage = &stick.addComponent<platform::Image>();
        uim.playerJoyStick = {&stick};
        GameObject& popup = child(w, uiObject, "PopUp", false);
        uim.popupDialog = &popup;
        uim.popupText = &child(w, popup, "PopUpText").addComponent<platform::RichText>();
        uim.popupStayTime = 2.0f;
        uim.btnFire = L.controls[0];
        GameObject& slider = child(w, uiObject, "Sensitivity");
        uim.sensitivityHandler = &slider.addComponent<platform::Slider>();
        uim.sensitivityHandler->setMaxValue(10.0f);
        uim.onOffSprites = {picture("soundMuted"), picture("soundOn")};
        uim.btnIsMusic = &child(w, uiObject, "SoundButton").addComponent<platform::Image>();
        uim.loadingScreen = &child(w, uiObject, "Loading", false);
        uim.autoFireSprites = {picture("fireManual"), picture("fireAuto")};
        uim.btnAutoFireImage = &child(w, uiObject, "FireModeButton").addComponent<platform::Image>();
        uim.rFire = &child(w, playerObject, "ShotResolution").addComponent<player::raycastfire>();
        for (const char* name : {"CrossTop", "CrossBottom"})
            uim.customCrossHair.emplace_back(&child(w, uiObject, name).addComponent<platform::Image>());
        GameObject& extra = child(w, uiObject, "CrossOnEnemy", false);
        uim.extraCrossHair = {&extra.addComponent<platform::Image>()};
        uim.LevelsNumber = label(w, uiObject, "LevelsNumber");
        L.tdmHud = &child(w, uiObject, "TDMHud");
        uim.TDMPlayerUI = {L.tdmHud};
        uim.touchControlsCanvas = &child(w, uiObject, "TDMTouch").addComponent<platform::Canvas>();
        L.levelsNumber = uim.LevelsNumber;
        L.popup = uim.popupDialog;
        L.popupText = uim.popupText;
        L.sensitivity = uim.sensitivityHandler;
        L.soundButton = uim.btnIsMusic;
        L.loadingScreen = uim.loadingScreen;
        L.fireModeButton = uim.btnAutoFireImage;
        L.rFire = uim.rFire;
        L.crossHair = uim.customCrossHair;
        L.extraCross = &extra;
        L.tdmTouchCanvas = uim.touchControlsCanvas;
        L.ui = &uim;

        GameObject& alive = w.createObject("AlivePanel");
        alive.addComponent<platform::Image>();
        alive.addComponent<AlivePanelController>();
        child(w, alive, "AliveCount");

        // The level manager with its clock and HUD pieces.
        GameObject& manager = w.createObject("GameManager");
        manager.addComponent<platform::AudioSource>();
        auto& clockBehaviour = manager.addComponent<Timer>();
        clockBehaviour.beep = clips.add("beep", 1.0f);
        auto& g = manager.addComponent<GameManagerScript>();
        L.gm = &g;
        L.clock = &clockBehaviour;
        g.uim = &uim;
        g.timerRef = &clockBehaviour;
        for (int i = 0; i < 6; ++i) {
            g.Enemies.push_back("Enemy" + std::to_string(i));
            g.ScifiRobots.push_back("ScifiRobot" + std::to_string(i));
        }
        g.bombDiffuseVo = {clips.add("bombDefused", 1.0f)};
        g.LevelsToGetGun = levelsToGetGun;
        g.player = &playerObject;
        g.playerModel = &model;
        g.FPSPlayerData = fps;
        g.TPSPlayerData = tps;
        g.playerRotator = &look;

        GameObject& timerObject = child(w, manager, "TimerText");
        clockBehaviour.timerText = &timerObject.addComponent<Text>();
        g.timerObj = &timerObject;
        GameObject& counterBox = child(w, manager, "KillCounter");
        g.enemiesCounter = label(w, counterBox, "Count");
        L.caption = label(w, counterBox, "Caption");
        GameObject& bombBox = child(w, manager, "BombCounter", false);
        g.bombCounterObj = &bombBox;
        g.bombCounter = label(w, bombBox, "Count");
        GameObject& countdown = child(w, manager, "Countdown", false);
        GameObject& countdownLabel = child(w, countdown, "Number");
        g.countdownTxt = &countdownLabel.addComponent<Text>();
        auto& tick = countdownLabel.addComponent<platform::AudioSource>();
        tick.playOnAwake = false;
        tick.clip = clips.add("tick", 0.2f);
        g.countDownObj = &countdown;
        GameObject& indicator = child(w, manager, "Headshot", false);
        indicator.addComponent<AutoDisabler>();
        g.headshot = &indicator;
        g.desTM = &child(w, manager, "Description").addComponent<platform::RichText>();
        g.btnDesOK = &child(w, manager, "BtnDesOK", false);
        GameObject& panel = child(w, manager, "WeaponMessage", false);
        panel.addComponent<platform::AudioSource>();
        panel.addComponent<platform::Animator>();
        GameObject& pictures = child(w, panel, "Pictures");
        L.scarPicture = &child(w, pictures, "ScarL");
        L.hmgPicture = &child(w, pictures, "HMG");
        g.weaponMessagePanel = &panel;
        g.levelnumber = label(w, panel, "LevelNumber");
        g.weaponName = label(w, panel, "WeaponName");
        g.weaponMessageVoiceOvers = {clips.add("scarUnlocked", 2.0f), clips.add("hmgUnlocked", 2.0f)};
        GameObject& pickUpHolder = child(w, manager, "PickUpHolder");
        g.pickUpHolder = &pickUpHolder;
        g.pickUp = &child(w, pickUpHolder, "WeaponPickUp", false);
        g.rewardScreen = &child(w, manager, "RewardScreen", false);
        for (int i = 0; i < 4; ++i) L.envData.emplace_back(&child(w, manager, "SoloEnv" + std::to_string(i), false));
        g.soloEnvData = L.envData;
        g.TDMManager = &child(w, manager, "TDMManager", false);
        for (int i = 0; i < 4; ++i) g.TDMEnvDataHolde.emplace_back(&child(w, manager, "TDMEnv" + std::to_string(i), false));
        g.playerDamageScifi = &child(w, manager, "PlayerDamageScifi", false);

        // The solo flow (activated by the level manager) and the survival flow (by the bootstrap).
        L.flow = &buildFlow(w, "SoloModeHolder", false);
        L.survivalFlow = &buildFlow(w, "SurvivalFlow", true);
        g.soloModeHolder = &L.flow->gameObject();

        // Scene pieces the flows and services look up.
        GameObject& cameraPath = w.createObject("FlyThrough");
        cameraPath.setTag(words::kCameraPathTag);
        L.cameraPath = &cameraPath.addComponent<platform::CameraPathAnimator>();
        GameObject& container = w.createObject("PlacedEnemies");
        container.setTag("EnemyContainer");
        L.placedEnemies = &child(w, container, "Enemies", false);
        GameObject& cutscene = w.createObject("BossCutscene");
        cutscene.setTag("bossCutscene");
        L.bossShots = &child(w, cutscene, "Shots", false);
        GameObject& playerCanvas = w.createObject("PlayerCanvas");
        playerCanvas.setTag("playerCanvas");
        L.playerCanvas = &playerCanvas.addComponent<platform::Canvas>();
        GameObject& touch = w.createObject("TouchControls");
        touch.setTag(words::kTouchControlCanvasTag);
        L.touchCanvas = &child(w, touch, "Controls").addComponent<platform::Canvas>();
        L.mainCamera = &w.createObject("MainCamera");
        L.flow->mainCameraReference = L.mainCamera;
        GameObject& heli = w.createObject("Heli");
        heli.setTag("helicopter");
        L.helicopter = &heli;
        GameObject& ambience = w.createObject("Ambience");
        L.ambience = &ambience.addComponent<platform::AudioSource>();
        ambience.addComponent<audio::AmbianceSoundPlayer>();
        w.createObject("Ads").addComponent<ads::AdsManager>();
        if (withMatchClock) {
            GameObject& match = w.createObject("MatchClock");
            L.matchClock = &match.addComponent<teammatch::TDMTimeHandlerScript>();
            L.matchClock->timerText = label(w, match, "MatchTime");
        }

        L.timerObj = g.timerObj;
        L.timerText = clockBehaviour.timerText;
        L.counter = g.enemiesCounter;
        L.countDownObj = g.countDownObj;
        L.countdownTxt = g.countdownTxt;
        L.countdownTick = &tick;
        L.bombCounterObj = g.bombCounterObj;
        L.bombCounter = g.bombCounter;
        L.headshot = g.headshot;
        L.desTM = g.desTM;
        L.btnDesOK = g.btnDesOK;
        L.weaponPanel = g.weaponMessagePanel;
        L.levelnumber = g.levelnumber;
        L.weaponName = g.weaponName;
        L.pickUpHolder = g.pickUpHolder;
        L.pickUp = g.pickUp;
        L.rewardScreen = g.rewardScreen;
    }

    void buildPauseScreen(platform::World& w, GameObject& screen) {
        auto& pause = screen.addComponent<PauseHandler>();
        L.pauseAds = &child(w, screen, "WatchVideoOffer", false);
        L.pauseSurvivalNote = &child(w, screen, "SurvivalNote", false);
        pause.adsPanel = {L.pauseAds};
        pause.survivalMessage = L.pauseSurvivalNote;
    }

    // A counter label of a result screen, showing "0" as the scene gives it.
    static platform::RichText& counter(platform::World& w, GameObject& parent, std::string name) {
        auto& text = child(w, parent, std::move(name)).addComponent<platform::RichText>();
        text.text = "0";
        return text;
    }

    void buildCompleteScreen(platform::World& w, GameObject& screen, GameObject& hudParent) {
        auto& c = screen.addComponent<menus::MissionCompleteHandlerScript>();
        c.headshotTM = &counter(w, screen, "Headshots");
        c.totalKillTM = &counter(w, screen, "Kills");
        c.achievedCoinsTM = &counter(w, screen, "Coins");
        for (int i = 0; i < 3; ++i) c.stars.emplace_back(&child(w, screen, "Star" + std::to_string(i), false));
        c.btnNext = &child(w, screen, "BtnNext", false);
        c.btnRestart = &child(w, screen, "BtnRestart", false);
        c.btnHome = &child(w, screen, "BtnHome", false);
        c.healthBar = &child(w, hudParent, "HealthBar").addComponent<platform::Image>();
        GameObject& panel = child(w, screen, "WeaponPanel", false);
        GameObject& text = child(w, panel, "WeaponText");
        text.addComponent<Text>();
        GameObject& image = child(w, panel, "WeaponImage");
        image.addComponent<platform::Image>();
        c.weaponPanel = &panel;
        c.textReference = &text;
        c.imageReference = &image;
        c.weaponSprites = {picture("scarL"), picture("hmg")};
        c.description = {"Scar L unlocked", "HMG unlocked"};
        L.complete = &c;
        L.cKills = c.totalKillTM;
        L.cHeadshots = c.headshotTM;
        L.cCoins = c.achievedCoinsTM;
        L.stars = c.stars;
        L.cNext = c.btnNext;
        L.cRestart = c.btnRestart;
        L.cHome = c.btnHome;
        L.healthBar = c.healthBar;
        L.resultWeaponPanel = &panel;
        L.weaponText = &text;
        L.weaponImage = &image;
    }

    void buildFailedScreen(platform::World& w, GameObject& screen) {
        auto& f = screen.addComponent<menus::MissionFailedHandlerScript>();
        f.headshotTM = &counter(w, screen, "Headshots");
        f.totalKillTM = &counter(w, screen, "Kills");
        f.achievedCoinsTM = &counter(w, screen, "Coins");
        f.btnHome = &child(w, screen, "BtnHome", false);
        f.btnRestart = &child(w, screen, "BtnRestart", false);
        f.survivalMessage = &child(w, screen, "SurvivalMessage", false);
        f.adsPanel = {&child(w, screen, "ContinueOffer", false)};
        L.failed = &f;
        L.fKills = f.totalKillTM;
        L.fHeadshots = f.headshotTM;
        L.fCoins = f.achievedCoinsTM;
        L.fHome = f.btnHome;
        L.fRestart = f.btnRestart;
        L.fSurvivalMessage = f.survivalMessage;
        L.fAds = f.adsPanel[0];
    }

    SoloModeHandlerScript& buildFlow(platform::World& w, const char* name, bool survival) {
        GameObject& holderObject = w.createObject(name);
        holderObject.setActive(false);
        holderObject.transform().setPosition(Vec3(0, 0, 30));
        auto& f = holderObject.addComponent<SoloModeHandlerScript>();
        f.isLastManStanding = survival;
        f.bomb = "Bomb";
        GameObject& starts = child(w, holderObject, "PlayerStarts");
        for (int i = 0; i < startPlaces; ++i)
            child(w, starts, "Start" + std::to_string(i)).transform().setPosition(Vec3(1.0f + i, 0, 0));
        GameObject& fallback = child(w, holderObject, "FallbackPoints");
        for (int i = 0; i < fallbackPoints; ++i)
            child(w, fallback, "Fallback" + std::to_string(i)).transform().setPosition(Vec3(0, 0, 200.0f + i));
        GameObject& bombs = child(w, holderObject, "BombPlaces");
        for (int i = 0; i < bombPlaceCount; ++i) {
            GameObject& place = child(w, bombs, "Place" + std::to_string(i));
            place.transform().setPosition(Vec3(-50.0f - i, 0, 0));
            auto& trigger = place.addComponent<platform::SphereCollider>();
            trigger.setTrigger(true);
            trigger.setEnabled(false);  // switched on where a bomb is placed
        }
        GameObject& anim = child(w, holderObject, "BombPlanting", false);
        f.PSpawnHolder = &starts;
        f.SSpawnHolder = &fallback;
        f.BombSpawnHolder = &bombs;
        f.bombPlantationAnim = &anim;
        if (!survival) {
            L.bombPlaces = &bombs;
            L.bombAnim = &anim;
        }
        return f;
    }
};

}  // namespace levelplay::testing
