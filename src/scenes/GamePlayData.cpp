// The "GamePlayData" template.
#include "scenes/GamePlayData.h"

#include <string>

#include "ads/AdsManager.h"
#include "audio/AmbianceSoundPlayer.h"
#include "levelplay/AlivePanelController.h"
#include "levelplay/AutoDisabler.h"
#include "levelplay/EnemySpawningPointDetector.h"
#include "levelplay/GameManagerScript.h"
#include "levelplay/PauseHandler.h"
#include "levelplay/SoloModeHandlerScript.h"
#include "levelplay/SurvivalModeContinuePanel.h"
#include "levelplay/TimeManagerScript.h"
#include "levelplay/Timer.h"
#include "levelplay/UIManagerScript.h"
#include "menus/MissionCompleteHandlerScript.h"
#include "menus/MissionFailedHandlerScript.h"
#include "menus/RankScreen.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchInputArea.h"
#include "platform/ui/TouchInputButton.h"
#include "player/CamersShaker.h"
#include "player/playerrotate.h"
#include "player/raycastfire.h"
#include "scenes/DroidTemplates.h"
#include "scenes/EnemyTemplates.h"
#include "scenes/LevelAds.h"
#include "scenes/LevelScreens.h"
#include "scenes/LevelWidgets.h"
#include "scenes/InLevelStoreScreens.h"
#include "scenes/LevelPickUps.h"
#include "scenes/MapPoints.h"
#include "scenes/PlayerTemplates.h"
#include "scenes/PlayerWeapons.h"
#include "scenes/RewardScreens.h"
#include "scenes/BombTemplate.h"
#include "scenes/StandInEnemies.h"
#include "scenes/SurvivalMessage.h"
#include "scenes/SurvivorBadge.h"
#include "scenes/TeamMatchScreens.h"
#include "words/SceneNames.h"
#include "words/SurvivalRules.h"
#include "words/Tags.h"

namespace scenes {

using namespace platform;
using namespace scenes::hud;
using levelplay::UIManagerScript;

GamePlayParts buildGamePlayData(World& w) {
    World::BuildScope scope(w);
    registerStandInEnemies(w);
    AudioClips& clips = w.service<AudioClips>();
    GamePlayParts parts;
    GameObject& root = w.createObject(std::string(kGamePlayDataTemplate) + "(Clone)");
    parts.root = &root;

    // The player, with its weapons; it spawns where the solo flow puts it.
    GameObject* playerObject = w.instantiate(kPlayerTemplate, &root.transform());
    GameObject* view = findIn(playerObject, "MainCamera");
    PlayerWeaponRig rig;
    if (playerObject && view) {
        playerObject->addComponent<levelplay::EnemySpawningPointDetector>();
        rig = buildPlayerWeapons(w, *playerObject, *view);
    }
    parts.player = playerObject;
    parts.camera = view;

    // The screens manager comes before the level manager, so the manager finds it when it starts.
    GameObject& uiObject = w.createObject("UIManager", &root.transform());
    uiObject.addComponent<Canvas>().sortOrder = 10;
    RectTransform::of(uiObject).stretch();
    auto& ui = uiObject.addComponent<UIManagerScript>();
    parts.ui = &ui;

    // The play HUD.
    GameObject& hud = fullScreen(w, uiObject, "HUD");
    parts.hud = &hud;
    // The health bar the result screen reads: the player's own, or a hidden one without a player.
    Image* playerBar = nullptr;
    if (GameObject* bar = findIn(playerObject, "PlayerCanvas/HealthBar")) playerBar = bar->getComponent<Image>();
    GameObject& spareBar = widget(w, hud, "SpareHealthBar", {0.0f, 1.0f}, {136.0f, -64.0f}, {240.0f, 20.0f}, false);
    auto& healthBar = panel(spareBar, Vec4(0.2f, 0.85f, 0.3f, 1.0f));
    healthBar.type = Image::Type::Filled;

    // The level manager, its clock and audio source.
    GameObject& manager = w.createObject("GameManager", &root.transform());
    RectTransform::of(manager).stretch();
    manager.addComponent<Canvas>().sortOrder = 5;
    manager.addComponent<AudioSource>().playOnAwake = false;
    auto& clock = manager.addComponent<levelplay::Timer>();
    clock.beep = clips.add("beep", 1.0f);
    auto& gm = manager.addComponent<levelplay::GameManagerScript>();
    parts.gm = &gm;
    parts.clock = &clock;
    gm.uim = &ui;
    gm.timerRef = &clock;
    gm.Enemies = soldierEnemyList();
    gm.ScifiRobots = droidEnemyList();
    gm.bombDiffuseVo = {clips.add("bombDefused0", 1.6f), clips.add("bombDefused1", 1.4f)};
    gm.LevelsToGetGun = rewardLevels();
    if (playerObject) {
        makeSoldierTarget(*playerObject, findIn(playerObject, "Chest"));  // the soldiers hunt the player
        gm.player = playerObject;
        gm.playerRotator = playerObject->getComponent<player::playerrotate>();
        for (const char* part : {"MainCamera", "MainCamera/WeaponRoot", "Head"})
            if (GameObject* o = findIn(playerObject, part)) gm.FPSPlayerData.emplace_back(o);
    }
    // The third-person model of the cutscenes: a place holder until a model exists.
    GameObject& model = child(w, root, "PlayerModel", false);
    gm.playerModel = &model;
    gm.TPSPlayerData = {&model};

    // The clock top centre; the kill and bomb counters top right, left of the minimap's square
    // (180 units with a margin of 16 in the corner); the countdown above the crosshair.
    GameObject& clockBox = widget(w, manager, "TimerText", {0.5f, 1.0f}, {0.0f, -30.0f}, {160.0f, 40.0f});
    auto& clockText = clockBox.addComponent<Text>();
    clockText.text = "00:00";
    clockText.fontSize = 28;
    clockText.color = kWhite;
    clockText.alignment = TextAlignment::MiddleCenter;
    clock.timerText = &clockText;
    gm.timerObj = &clockBox;
    GameObject& counterBox = widget(w, manager, "KillCounter", {1.0f, 1.0f}, {-316.0f, -36.0f}, {200.0f, 40.0f});
    panel(counterBox, kPanel).raycastTarget = false;
    gm.enemiesCounter = &label(w, counterBox, "Count", {0.5f, 0.5f}, {50.0f, 0.0f}, "0/0", 26, {100.0f, 40.0f});
    label(w, counterBox, "Caption", {0.5f, 0.5f}, {-50.0f, 0.0f}, "Kills:", 22, {100.0f, 40.0f});
    GameObject& bombBox = widget(w, manager, "BombCounter", {1.0f, 1.0f}, {-316.0f, -84.0f}, {200.0f, 40.0f}, false);
    panel(bombBox, kPanel).raycastTarget = false;
    gm.bombCounter = &label(w, bombBox, "Count", {0.5f, 0.5f}, {50.0f, 0.0f}, "0/0", 26, {100.0f, 40.0f});
    label(w, bombBox, "Caption", {0.5f, 0.5f}, {-50.0f, 0.0f}, "Bombs:", 22, {100.0f, 40.0f});
    gm.bombCounterObj = &bombBox;
    GameObject& countdown = widget(w, manager, "Countdown", {0.5f, 0.5f}, {0.0f, 100.0f}, {240.0f, 160.0f}, false);
    auto& countdownText = label(w, countdown, "Number", {0.5f, 0.5f}, {0.0f, 0.0f}, "3", 96, {240.0f, 160.0f});
    auto& tick = countdownText.gameObject().addComponent<AudioSource>();
    tick.playOnAwake = false;
    tick.clip = clips.add("countdownTick", 0.25f);
    gm.countdownTxt = &countdownText;
    gm.countDownObj = &countdown;

    // The headshot indicator above the countdown; the mission description with its OK button low in
    // the middle, between the joystick and the buttons.
    GameObject& headshot = widget(w, manager, "Headshot", {0.5f, 0.5f}, {0.0f, 220.0f}, {300.0f, 60.0f}, false);
    label(w, headshot, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, "HEADSHOT", 40, {300.0f, 60.0f}).color =
        Vec4(1.0f, 0.2f, 0.1f, 1.0f);
    headshot.addComponent<levelplay::AutoDisabler>();
    gm.headshot = &headshot;
    buildPickUpNotes(w, manager, gm);
    // Hidden until a description is typed into it.
    GameObject& description =
        widget(w, manager, "MissionDescription", {0.5f, 0.0f}, {0.0f, 96.0f}, {400.0f, 160.0f}, false);
    panel(description, kPanel);
    gm.desTM = &label<RichText>(w, description, "Text", {0.5f, 0.5f}, {0.0f, 24.0f}, "", 22, {380.0f, 96.0f});
    Ref<levelplay::GameManagerScript> gmRef(&gm);
    Button& ok = button(w, description, "BtnDesOK", {0.5f, 0.0f}, {0.0f, 32.0f}, "OK", false);
    RectTransform::of(ok.gameObject()).sizeDelta.y = 48.0f;
    ok.onClick.addListener(gm, [gmRef] { if (auto* g = gmRef.get()) g->MissionDesDialogueOkClick(); });
    gm.btnDesOK = &ok.gameObject();

    // The weapon-unlock announcement, at the left edge between the joystick and the alive panel: its
    // first child holds the two weapon pictures.
    GameObject& weaponPanel =
        widget(w, manager, "WeaponMessage", {0.0f, 0.5f}, {166.0f, 16.0f}, {300.0f, 150.0f}, false);
    panel(weaponPanel, kPanel);
    weaponPanel.addComponent<AudioSource>();  // plays the weapon's line as the panel shows
    weaponPanel.addComponent<Animator>();
    GameObject& pictures = child(w, weaponPanel, "Pictures");
    child(w, pictures, "ScarL");
    child(w, pictures, "HMG");
    gm.weaponMessagePanel = &weaponPanel;
    gm.levelnumber = &label(w, weaponPanel, "LevelNumber", {0.5f, 1.0f}, {0.0f, -30.0f}, "", 24);
    gm.weaponName = &label(w, weaponPanel, "WeaponName", {0.5f, 0.0f}, {0.0f, 30.0f}, "", 28);
    gm.weaponMessageVoiceOvers = {clips.add("scarUnlockedVO", 2.0f), clips.add("hmgUnlockedVO", 2.0f)};
    GameObject& pickUpHolder = child(w, root, "PickUpHolder");
    gm.pickUpHolder = &pickUpHolder;
    gm.pickUp = &child(w, pickUpHolder, "WeaponPickUp", false);
    buildWeaponPickUp(w, *gm.pickUp.get());
    gm.rewardScreen = &fullScreen(w, uiObject, "RewardScreen", false);
    for (int i = 0; i < 4; ++i) gm.soloEnvData.emplace_back(&child(w, root, "SoloEnv" + std::to_string(i), false));
    gm.TDMManager = &child(w, root, "TDMManager", false);
    for (int i = 0; i < 4; ++i) gm.TDMEnvDataHolde.emplace_back(&child(w, root, "TDMEnv" + std::to_string(i), false));
    if (playerObject) gm.playerDamageScifi = &buildDroidsPlayer(w, *playerObject);

    // The alive panel of survival, top left under the weapon's icon.
    GameObject& alive = widget(w, manager, "AlivePanel", {0.0f, 1.0f}, {116.0f, -190.0f}, {200.0f, 40.0f});
    // Built hidden, as the panel hides itself: the level manager shows it after the survival countdown.
    Image& aliveImage = panel(alive, kPanel);
    aliveImage.raycastTarget = false;
    aliveImage.setEnabled(false);
    alive.addComponent<levelplay::AlivePanelController>();
    label(w, alive, "AliveCount", {0.5f, 0.5f}, {0.0f, 0.0f}, "", 22).gameObject().setActive(false);

    // The touch controls: joystick, look area and the buttons, on their own canvas.
    GameObject& touchTop = w.createObject("TouchControls", &root.transform());
    touchTop.setTag(words::kTouchControlCanvasTag);
    GameObject& controls = fullScreen(w, touchTop, "Controls");
    controls.addComponent<Canvas>().sortOrder = 1;
    parts.touchControls = &controls;
    GameObject& look = widget(w, controls, "LookArea", {0.75f, 0.5f}, {0.0f, 0.0f}, {640.0f, 720.0f});
    panel(look, Vec4(0.0f)).raycastTarget = true;
    auto& lookInput = look.addComponent<TouchInputArea>();
    lookInput.kind = TouchInputArea::Kind::Look;
    lookInput.horizontalAxis = "Mouse X";
    lookInput.verticalAxis = "Mouse Y";
    GameObject& stick = widget(w, controls, "Joystick", {0.0f, 0.0f}, {126.0f, 126.0f}, {220.0f, 220.0f});
    panel(stick, Vec4(1.0f, 1.0f, 1.0f, 0.2f));
    stick.addComponent<TouchInputArea>();
    // The buttons in two rows at the bottom right, over the read-outs' row: Grenade, Jump and Fire,
    // then Crouch over Jump and Reload over Fire.
    GameObject& fire = inputButton(w, controls, "BtnFire", "Fire1", {-64.0f, 112.0f}, "Fire");
    GameObject& jump = inputButton(w, controls, "BtnJump", "Jump", {-168.0f, 112.0f}, "Jump");
    GameObject& crouch = inputButton(w, controls, "BtnCrouch", "Crouch", {-168.0f, 216.0f}, "Crouch");
    GameObject& reload = inputButton(w, controls, "BtnReload", "Reload", {-64.0f, 216.0f}, "Reload");
    GameObject& grenade = inputButton(w, controls, "BtnGrenade", "ThrowGrenade", {-272.0f, 112.0f}, "Grenade");
    // The touch buttons the player's code reads from the cross-platform group.
    for (GameObject* o : {&jump, &crouch, &reload, &grenade})
        o->getComponent<TouchInputButton>()->group = InputGroup::CrossPlatform;
    buildGrenadeButton(w, grenade);
    // The pause button under the minimap's square.
    GameObject& pauseButton = widget(w, controls, "BtnPause", {1.0f, 1.0f}, {-44.0f, -240.0f}, {56.0f, 56.0f});
    panel(pauseButton, kButton);
    label(w, pauseButton, "Caption", {0.5f, 0.5f}, {0.0f, 0.0f}, "II", 26, {56.0f, 56.0f});
    Ref<UIManagerScript> uiRef(&ui);
    pauseButton.addComponent<Button>().onClick.addListener(
        ui, [uiRef] { if (auto* u = uiRef.get()) u->TriggerScreenWithoutDelay(UIManagerScript::kPauseScreen); });
    buildInLevelStore(w, uiObject, controls, rig.carrier.get());

    // The screens, by number.
    GameObject& pauseScreen = fullScreen(w, uiObject, "PauseScreen", false);
    GameObject& completeScreen = fullScreen(w, uiObject, "MissionComplete", false);
    GameObject& failedScreen = fullScreen(w, uiObject, "MissionFailed", false);
    ui.Screens = {&pauseScreen, &completeScreen, &failedScreen};
    parts.screens = ui.Screens;
    buildPauseScreen(w, pauseScreen, ui);
    menus::MissionCompleteHandlerScript* complete = nullptr;
    menus::MissionFailedHandlerScript* failed = nullptr;
    buildCompleteScreen(w, completeScreen, ui, playerBar ? *playerBar : healthBar, complete);
    buildFailedScreen(w, failedScreen, ui, failed);
    parts.complete = complete;
    parts.failed = failed;
    GameObject& banner = widget(w, uiObject, "VictoryBanner", {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 120.0f}, false);
    label(w, banner, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, "VICTORY", 72, {600.0f, 120.0f});
    GameObject& rank = fullScreen(w, uiObject, "RankScreen", false);
    rank.addComponent<menus::RankScreen>().rankLevel = &label(w, rank, "RankLevel", {0.5f, 0.5f}, {0.0f, 0.0f}, "", 48);
    ui.victoryScreen = &banner;
    ui.rankScreen = &rank;
    if (GameObject* reward = parts.gm ? parts.gm->rewardScreen.get() : nullptr) buildRewardScreens(w, *reward, completeScreen, banner);
    ui.controllerUI = {&fire, &jump, &crouch, &reload, &grenade, &look, &stick};
    ui.otherUI = {&hud};
    ui.playerJoyStick = {&stick};
    GameObject& popup = widget(w, uiObject, "PopUp", {0.5f, 0.5f}, {0.0f, -60.0f}, {440.0f, 48.0f}, false);
    panel(popup, kPanel);
    ui.popupDialog = &popup;
    ui.popupText = &label<RichText>(w, popup, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, "", 22, {420.0f, 48.0f});
    ui.popupStayTime = 2.0f;
    // The survival continue panel, opened after a timed interstitial.
    GameObject& continuePanel = fullScreen(w, uiObject, "SurvivalContinuePanel", false);
    panel(continuePanel, kPanel);
    auto& resume = uiObject.addComponent<levelplay::SurvivalModeContinuePanel>();
    resume.Panel = &continuePanel;
    Ref<levelplay::SurvivalModeContinuePanel> resumeRef(&resume);
    button(w, continuePanel, "BtnContinue", {0.5f, 0.5f}, {0.0f, 0.0f}, "Continue")
        .onClick.addListener(resume, [resumeRef] { if (auto* r = resumeRef.get()) r->ClickContinue(); });
    ui.btnFire = &fire;
    Sprites& sprites = w.service<Sprites>();
    ui.onOffSprites = {sprites.add("soundMuted"), sprites.add("soundOn")};
    ui.autoFireSprites = {sprites.add("fireManual"), sprites.add("fireAuto")};
    ui.loadingScreen = &fullScreen(w, uiObject, "Loading", false);
    panel(*ui.loadingScreen, Vec4(0.0f, 0.0f, 0.0f, 1.0f));
    ui.rFire = rig.shots;
    if (rig.crosshair)
        if (auto* image = rig.crosshair->getComponent<Image>()) ui.customCrossHair = {image};
    if (GameObject* cross = findIn(playerObject, "PlayerCanvas/CrossHair"))
            if (auto* image = cross->getComponent<Image>()) ui.customCrossHair.emplace_back(image);
    // A small centre dot: the head under the crosshair stays in view.
    GameObject& onEnemy = widget(w, uiObject, "CrossOnEnemy", {0.5f, 0.5f}, {0.0f, 0.0f}, {6.0f, 6.0f}, false);
    ui.extraCrossHair = {&panel(onEnemy, Vec4(1.0f, 0.1f, 0.1f, 0.8f))};
    ui.LevelsNumber = &label(w, hud, "LevelsNumber", {0.0f, 1.0f}, {100.0f, -28.0f}, "", 22, {168.0f, 32.0f});
    ui.LevelsNumber->alignment = TextAlignment::MiddleLeft;
    // A team match hides the HUD and the touch controls while the player is down.
    ui.TDMPlayerUI = {&hud};
    ui.touchControlsCanvas = controls.getComponent<Canvas>();


    // The solo flow, activated by the level manager; the level scene wires its points.
    GameObject& flowObject = child(w, root, "SoloModeHolder", false);
    auto& flow = flowObject.addComponent<levelplay::SoloModeHandlerScript>();
    flow.bomb = kBombTemplate;
    GameObject& planting = child(w, flowObject, "BombPlanting", false);
    flow.bombPlantationAnim = &planting;
    if (view) flow.mainCameraReference = view;
    gm.soloModeHolder = &flowObject;
    parts.flow = &flow;

    // The survival set, which the bootstrap wakes in survival: three spare slots, then the survival
    // flow with its flag set here; the set sits at its fixed place among the copy's children.
    GameObject& survivalHolder = child(w, root, "SurvivalModeHolder", false);
    for (int i = 0; i < 3; ++i) child(w, survivalHolder, "SpareSlot" + std::to_string(i));
    GameObject& survivalObject = child(w, survivalHolder, "SurvivalFlow", false);
    auto& survival = survivalObject.addComponent<levelplay::SoloModeHandlerScript>();
    survival.isLastManStanding = true;
    survival.bomb = kBombTemplate;
    if (view) survival.mainCameraReference = view;
    parts.survivalFlow = &survival;
    buildSurvivalMessage(w, root, survivalObject);

    // The level starts at normal speed, whatever the last scene left.
    auto& timeManager = child(w, root, "TimeManager").addComponent<levelplay::TimeManagerScript>();
    timeManager.UIM = parts.ui;
    timeManager.player = parts.player;
    // The camera shaker of the run (the first one stays across scene loads), near the level's middle.
    w.createObject("CamersShaker").addComponent<player::CamersShaker>();

    // The level's ambience and the ad placements.
    GameObject& ambience = child(w, root, "Ambience");
    auto& ambienceSource = ambience.addComponent<AudioSource>();
    ambienceSource.clip = clips.add("ambienceWind", 40.0f);
    ambienceSource.loop = true;
    ambience.addComponent<audio::AmbianceSoundPlayer>();
    child(w, root, "Ads").addComponent<ads::AdsManager>();
    buildLevelAds(w, root, uiObject);
    buildTeamMatchParts(w, root, uiObject, hud, playerObject);
    buildSurvivorBadge(w, hud);
    survivalHolder.transform().setSiblingIndex(words::kSurvivalSetChild);
    wireMapPoints(w, parts);
    return parts;
}

GamePlayParts findGamePlayParts(World& w) {
    GamePlayParts parts;
    GameObject* root = w.find(std::string(kGamePlayDataTemplate) + "(Clone)");
    if (!root) return parts;
    parts.root = root;
    if (GameObject* m = findIn(root, "GameManager")) {
        parts.gm = m->getComponent<levelplay::GameManagerScript>();
        parts.clock = m->getComponent<levelplay::Timer>();
    }
    if (GameObject* u = findIn(root, "UIManager")) {
        parts.ui = u->getComponent<UIManagerScript>();
        parts.hud = findIn(u, "HUD");
        if (auto* ui = parts.ui.get()) parts.screens = ui->Screens;
        if (GameObject* s = findIn(u, "MissionComplete"))
            parts.complete = s->getComponent<menus::MissionCompleteHandlerScript>();
        if (GameObject* s = findIn(u, "MissionFailed"))
            parts.failed = s->getComponent<menus::MissionFailedHandlerScript>();
    }
    if (GameObject* f = findIn(root, "SoloModeHolder")) parts.flow = f->getComponent<levelplay::SoloModeHandlerScript>();
    if (GameObject* f = findIn(root, "SurvivalModeHolder/SurvivalFlow"))
        parts.survivalFlow = f->getComponent<levelplay::SoloModeHandlerScript>();
    if (GameObject* t = findIn(root, "TouchControls/Controls")) parts.touchControls = t;
    if (auto* gm = parts.gm.get()) parts.player = gm->player;
    parts.camera = findIn(parts.player.get(), "MainCamera");
    return parts;
}

void registerGamePlayData(World& world) {
    world.registerTemplate(kGamePlayDataTemplate, [](World& w) -> GameObject& { return *buildGamePlayData(w).root; });
}

}  // namespace scenes
