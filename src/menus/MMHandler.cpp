// The main menu.
#include "menus/MMHandler.h"

#include "ads/AdsManager.h"
#include "audio/SoundHandlerScript.h"
#include "menus/LoadingRoutine.h"
#include "menus/SceneNote.h"
#include "platform/audio/AudioListener.h"
#include "platform/services/AdService.h"
#include "platform/services/Analytics.h"
#include "platform/services/Application.h"
#include "platform/services/PreferenceStore.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"
#include "words/GameMode.h"
#include "words/SceneNames.h"

namespace menus {

using platform::GameObject;
using words::GameMode;
namespace keys = progress::keys;

// Both onAwake and onEnable hand the menu to this slot, so a menu that was disabled and comes back
// offers itself again.
platform::InstanceSlot<MMHandler> MMHandler::instance;

namespace {

// Searches on each call instead of keeping a pointer, and may find nothing, so callers test the
// result before they trigger a sound.
audio::SoundHandlerScript* director() { return platform::findObjectOfType<audio::SoundHandlerScript>(); }

void startAnalytics(const char* text) {
    platform::world().service<platform::Analytics>().progressionEvent(platform::ProgressionStatus::Start, text);
}

}  // namespace

// An index outside the list and an empty entry both count as closed, so OnBtnBackClick can ask for
// screens that this menu does not have.
bool MMHandler::screenOpen(int index) const {
    if (index < 0 || index >= static_cast<int>(screens.size())) return false;
    GameObject* s = screens[static_cast<size_t>(index)].get();
    return s && s->activeSelf();
}

// Ignores an index outside the list and an empty entry, which lets the handlers below open and
// close screens by number without knowing which ones this menu has.
void MMHandler::setScreen(int index, bool open) {
    if (index < 0 || index >= static_cast<int>(screens.size())) return;
    if (GameObject* s = screens[static_cast<size_t>(index)].get()) s->setActive(open);
}

// ---- Opening and closing ---------------------------------------------------------------------

void MMHandler::onAwake() { instance.take(this); }

// Rebuilds the menu from the saved settings and the state holder each time it is enabled. The
// holder is looked up early, because the team-match return and the clearing of the team lists both
// depend on it.
void MMHandler::onEnable() {
    instance.take(this);
    platform::PreferenceStore& store = platform::prefs();
    // The shared instance is preferred and a search is the fallback. Both can come back empty, so
    // each later use of `msh` has to test it.
    msh = progress::MMStatsHolder::Instance.get() ? progress::MMStatsHolder::Instance.get()
                                                  : platform::findObjectOfType<progress::MMStatsHolder>();
    // Back from a team match's Next: straight to the team-match levels, once.
    if (progress::MMStatsHolder* holder = msh.get(); holder && holder->isTDMBack) {
        setScreen(kHome, false);
        setScreen(kModeSelection, false);
        setScreen(kTeamMatchLevels, true);
        // Clearing the flag makes the jump happen once; left set, each later opening would land on
        // the team-match levels again.
        holder->isTDMBack = false;
    }
    if (platform::RichText* name = playerNameTag.get()) name->text = store.getString(keys::PlayerName);
    // Uses the click handler itself, so the flag sizes, marks, name, picture and selectedFlagID
    // all follow the saved choice. It also writes the same ID back, which changes nothing.
    BtnOnLanguageFlagClick(store.getInt(keys::languageID));
    // A step of 0.02 seconds gives 50 fixed updates per second.
    world().time().setFixedDeltaTime(0.02);
    if (ads::AdsManager* ads = ads::AdsManager::Instance.get()) ads->ShowBanner();
    showCoins();
    // The saved value means the opposite of its key: anything but 0 is muted. ToSetSound is given
    // 1 for muted in the same sense.
    const bool muted = store.getInt(keys::isSound) != 0;
    if (audio::SoundHandlerScript* shs = director()) shs->ToSetSound(muted ? 1 : 0);
    showSound(muted);
    // The menu may be entered from a paused or slowed scene, and that time scale would otherwise
    // carry on here. A scale of 1 or more is left alone.
    if (world().time().timeScale() < 1.0f) world().time().setTimeScale(1.0f);
    if (audio::SoundHandlerScript* shs = director()) {
        // Both menu scenes run this same class, so the name of the active scene decides which
        // background trigger fires.
        if (world().activeSceneName() == words::kPlaySelectionScene)
            shs->TriggerLWSelection();
        else
            shs->TriggerMMSelectionBG();
    }
    // The slider is set without notifying its listeners, so showing the saved value is not taken
    // for a change made by the player.
    if (platform::Slider* slider = sensitivityHandler.get()) slider->setValueWithoutNotify(store.getFloat(keys::sensitivity));
    // Every map is open.
    for (const ObjectRef& env : btnEnv)
        if (GameObject* o = env.get())
            if (auto* b = o->getComponent<platform::Selectable>()) b->interactable = true;
    for (const ObjectRef& lock : btnEnvLock)
        if (GameObject* o = lock.get()) o->setActive(false);
    SetPlayerMIcon();
    // The holder outlives a single match setup, so names and flags collected for an earlier team
    // match are dropped before a new one is chosen.
    if (progress::MMStatsHolder* holder = msh.get()) {
        holder->TeamANames.clear();
        holder->TeamAFlagSprites.clear();
        holder->TeamBFlagSprites.clear();
        holder->TeamBNames.clear();
    }
    // One listener at a time, so a watched video pays once.
    platform::AdService& service = world().service<platform::AdService>();
    if (videoListener) service.rewardedVideoCompleted.removeListener(videoListener);
    // The callback keeps a reference it can test instead of a bare `this`, so an event that
    // arrives after the menu is gone does nothing.
    platform::Ref<MMHandler> self(this);
    videoListener = service.rewardedVideoCompleted.addListener(*this, [self] {
        if (MMHandler* menu = self.get()) menu->OnVideoComplete();
    });
    if (isMM) startAnalytics("MainMenu");
}

void MMHandler::onDisable() {
    // Looks the service up in the form that may return null, since it can already be gone when the
    // menu is disabled. An ID of 0 means no listener, so the reset keeps the next onEnable from
    // removing an old one.
    if (videoListener)
        if (auto* service = world().findService<platform::AdService>()) service->rewardedVideoCompleted.removeListener(videoListener);
    videoListener = 0;
}

void MMHandler::showCoins() {
    if (platform::RichText* coins = coinsCounter.get())
        coins->text = std::to_string(platform::prefs().getInt(keys::haveCoins));
}

void MMHandler::showSound(bool muted) {
    // With fewer than two sprites the picture stays as it is, because index 1 would lie outside
    // the list.
    if (platform::Image* music = btnMusic.get(); music && onOffSprites.size() >= 2) music->sprite = onOffSprites[muted ? 0 : 1];
}

// ---- Mode, map and screens -------------------------------------------------------------------

void MMHandler::SetModeID(int modeID) {
    // The mode has to be stored before OnEnvSelectionClick runs, since that method reads it back
    // from the holder to pick the screen. The map starts at 1 for each newly chosen mode, until
    // OnEnvClick replaces it.
    if (progress::MMStatsHolder* holder = msh.get()) {
        holder->selectedMode = modeID;
        holder->selectedEnvID = 1;
    }
    OnEnvSelectionClick();
    startAnalytics("Map Selection");
}

// Only records the map and reports the step; it opens no screen itself.
void MMHandler::OnEnvClick(int env_ID) {
    if (progress::MMStatsHolder* holder = msh.get()) holder->selectedEnvID = env_ID;
    startAnalytics("Level Selection");
}

// Solo and bomb defusal share one level screen, which tells them apart by the mode in the holder.
// The screen is opened on top: nothing is closed here.
void MMHandler::OnEnvSelectionClick() {
    progress::MMStatsHolder* holder = msh.get();
    if (!holder) return;
    switch (words::gameMode(holder->selectedMode)) {
        case GameMode::Solo:
        case GameMode::BombDefusal: setScreen(kLevelSelection, true); break;
        case GameMode::RobotInvasion: setScreen(kRobotInvasionLevels, true); break;
        case GameMode::Survival: setScreen(kSurvivalLevels, true); break;
        default: break;  // the team match has its own way in
    }
}

// Closes the whole list before opening the profile, so no other screen stays open beneath it
// whichever one the player came from.
void MMHandler::OnProfileClick() {
    for (int i = 0; i < static_cast<int>(screens.size()); ++i) setScreen(i, false);
    setScreen(kProfile, true);
}

// Only the first open screen in this order is handled, so the order decides when several are open
// together. With map selection and level selection both open, the map selection branch wins,
// closes both and goes to mode selection; with level selection alone, the player returns to map
// selection.
void MMHandler::OnBtnBackClick() {
    world().log().info("Clicked!");
    auto close = [this](std::initializer_list<int> list) {
        for (int i : list) setScreen(i, false);
    };
    if (screenOpen(kHome)) {
        close({kHome});
        setScreen(kBackFromHome, true);
    } else if (screenOpen(kModeSelection)) {
        close({kModeSelection});
        // Going back from mode selection leaves the scene, so this branch starts a load instead of
        // opening another screen.
        startRoutine(LoadLevel(words::kTitleMenuScene));
    } else if (screenOpen(kMapSelection)) {
        // Every level screen goes with the map selection, the survival one too.
        close({kMapSelection, kLevelSelection, kTeamMatchLevels, kRobotInvasionLevels, kSurvivalLevels});
        setScreen(kModeSelection, true);
    } else if (screenOpen(kLevelSelection)) {
        close({kLevelSelection});
        setScreen(kMapSelection, true);
    } else if (screenOpen(kProfile)) {
        // The profile was opened by closing everything, and which screen was open before is not
        // remembered, so back always leads home.
        for (int i = 0; i < static_cast<int>(screens.size()); ++i) setScreen(i, false);
        setScreen(kHome, true);
    } else if (screenOpen(kTeamMatchLevels)) {
        close({kTeamMatchLevels, kMapSelection, kLevelSelection, kRobotInvasionLevels});
        setScreen(kModeSelection, true);
    } else if (screenOpen(kSceneOpened)) {
        close({kSceneOpened});
        setScreen(kHome, true);
    } else if (screenOpen(kRobotInvasionLevels)) {
        close({kRobotInvasionLevels});
        setScreen(kMapSelection, true);
    } else if (screenOpen(kSurvivalLevels)) {
        close({kSurvivalLevels, kMapSelection});
        setScreen(kModeSelection, true);
    }
}

// ---- Scene changes ---------------------------------------------------------------------------

platform::Routine MMHandler::LoadLevel(const std::string& sceneName) {
    // The routine comes back unstarted and does nothing until a caller passes it to startRoutine.
    // It copies the scene name but writes the load into this menu's own handle, so the menu must
    // still exist when it starts. With no callback for a missing scene, the menu's other screens
    // stay as they are.
    return menus::LoadLevel(loadingScreen, sceneName, asyncLoadLevel);
}

// The chosen map is used directly as the index into envSceneName. A missing holder or a map
// outside that list loads nothing and leaves the menu open.
void MMHandler::TriggerGameplay() {
    progress::MMStatsHolder* holder = msh.get();
    if (!holder) return;
    const int env = holder->selectedEnvID;
    if (env < 0 || env >= static_cast<int>(holder->envSceneName.size())) return;
    startRoutine(LoadLevel(holder->envSceneName[static_cast<size_t>(env)]));
}

void MMHandler::BtnOnStoreClick() { startRoutine(LoadLevel(words::kWeaponStoreScene)); }

void MMHandler::BtnOnDemoEnvSelection() {
    if (progress::MMStatsHolder* holder = msh.get()) {
        holder->selectedLevelID = 0;
        // The tutorial is a solo level, whatever mode was chosen last.
        holder->selectedMode = words::modeNumber(GameMode::Solo);
    }
    // Leaves before the load and before the saved flag below, so a tutorial that cannot open is
    // not recorded as started.
    if (!sceneReadyOrNote(words::kTutorialScene, sceneNote, "The tutorial is not ready yet")) return;
    startRoutine(LoadLevel(words::kTutorialScene));
    // Written as soon as the tutorial is started, not when it is finished.
    platform::prefs().setInt(keys::MMTutorial, 1);
}

void MMHandler::BtnOnQuit() { world().service<platform::Application>().quit(); }

void MMHandler::BtnOnRateUSClick() { world().service<platform::Application>().openURL(rateUsLink); }

void MMHandler::BtnOnMoreGameClick() { world().service<platform::Application>().openURL(moreGameLink); }

void MMHandler::BtnRateUs() {
    if (audio::SoundHandlerScript* shs = director()) shs->TriggerGenericUIButtonClick();
    world().service<platform::Application>().openURL(ownStorePageLink);
}

// ---- Settings --------------------------------------------------------------------------------

void MMHandler::BtnOnMusicClick() {
    platform::PreferenceStore& store = platform::prefs();
    auto listeners = world().findObjectsOfType<platform::AudioListener>(true);
    // A value other than 0 means the game is muted now, so this branch turns the sound on and the
    // other one mutes it. Listeners, button picture, saved value and sound handler have to change
    // together, because onEnable later restores the sound from the saved value alone.
    if (store.getInt(keys::isSound) != 0) {
        if (audio::SoundHandlerScript* shs = director()) shs->ToSetSound(0);
        for (platform::AudioListener* l : listeners) l->setEnabled(true);
        showSound(false);
        store.setInt(keys::isSound, 0);
    } else {
        for (platform::AudioListener* l : listeners) l->setEnabled(false);
        showSound(true);
        store.setInt(keys::isSound, 1);
        if (audio::SoundHandlerScript* shs = director()) shs->ToSetSound(1);
    }
}

void MMHandler::AdjustSensitivity(float value) { platform::prefs().setFloat(keys::sensitivity, value); }

// Saves the choice, then brings every flag in line with it: the chosen one grows to 1.5 and the
// others return to 1.075269. An ID that fits no flag marks none and leaves the name and picture as
// they were.
void MMHandler::BtnOnLanguageFlagClick(int flagID) {
    platform::prefs().setInt(keys::languageID, flagID);
    for (size_t i = 0; i < btnFlags.size(); ++i) {
        const bool chosen = static_cast<int>(i) == flagID;
        if (GameObject* flag = btnFlags[i].get()) flag->transform().setLocalScale(platform::Vec3(chosen ? 1.5f : 1.075269f));
        // The list of marks may be shorter than the list of flags, so it needs its own bound.
        if (i < selectedImage.size())
            if (GameObject* mark = selectedImage[i].get()) mark->setActive(chosen);
    }
    if (flagID >= 0 && flagID < static_cast<int>(flagsName.size()))
        if (platform::Text* name = flagNameT.get()) name->text = flagsName[static_cast<size_t>(flagID)];
    if (flagID >= 0 && flagID < static_cast<int>(flagsSprites.size()))
        if (platform::Image* flag = mmFlagImage.get()) flag->sprite = flagsSprites[static_cast<size_t>(flagID)];
    selectedFlagID = flagID;
}

// Each flag click has already saved and shown its choice, so confirming repeats the same step with
// the last ID.
void MMHandler::BtnOnFlagSelectedOK() { BtnOnLanguageFlagClick(selectedFlagID); }

// A saved icon outside the list leaves both pictures unchanged. The menu and the profile picture
// are set together so they show the same avatar, and either may be absent.
void MMHandler::SetPlayerMIcon() {
    const int icon = platform::prefs().getInt(keys::playerIconID);
    if (icon < 0 || icon >= static_cast<int>(playerIcons.size())) return;
    for (platform::Image* image : {playerMIcon.get(), playerProfileIcon.get()})
        if (image) image->sprite = playerIcons[static_cast<size_t>(icon)];
}

// ---- Coins and ads ---------------------------------------------------------------------------

void MMHandler::WatchVideo() {
    // Nothing is paid here. The coins come through the listener added in onEnable, which calls
    // OnVideoComplete when the service reports a finished video.
    if (ads::AdsManager* ads = ads::AdsManager::Instance.get()) ads->ShowRewardVideo(&gameObject());
}

void MMHandler::OnVideoComplete() { AddCoins(500); }

void MMHandler::AddCoins(int count) {
    platform::PreferenceStore& store = platform::prefs();
    // The sum must be saved before showCoins runs, because the counter reads the store: with 250
    // coins saved, a watched video stores 750 and then shows 750.
    store.setInt(keys::haveCoins, store.getInt(keys::haveCoins) + count);
    showCoins();
}

void MMHandler::TriggerAds(int sceneID) {
    if (!world().service<platform::AdService>().isAvailable()) return;
    if (ads::AdsManager* ads = ads::AdsManager::Instance.get()) ads->ShowInterstitial(sceneID);
}

// ---- Click sounds ----------------------------------------------------------------------------

#define MENU_CLICK(operation, trigger) \
    void MMHandler::operation() {       \
        if (audio::SoundHandlerScript* shs = director()) shs->trigger(); \
    }
// Each line becomes a method that finds the sound handler and fires one trigger, or stays silent
// when there is none. BtnLevelSelectSFX and BtnLevelClicklSFX share the same trigger.
MENU_CLICK(BtnFightSFX, TriggerFightButtonClick)
MENU_CLICK(BtnLevelSelectSFX, TriggerLevelSelectClick)
MENU_CLICK(BtnLevelClicklSFX, TriggerLevelSelectClick)
MENU_CLICK(BtnGenericUISFX, TriggerGenericUIButtonClick)
MENU_CLICK(BtnNextInGunSelectionSFX, TriggerNextInGunSelection)
MENU_CLICK(BtnModeSelectButtonClick, TriggerModeSelectButtonClick)
MENU_CLICK(BtnBackSFX, TriggerBackSFX)
MENU_CLICK(BtnForwardSFX, TriggerForwardSFX)
MENU_CLICK(BtnStoreSFX, TriggerStoreSFX)
MENU_CLICK(BtnAdCoinSFX, TriggerCoinAdOnSFX)
MENU_CLICK(BtnYesSFX, TriggerBtnYesSFX)
MENU_CLICK(BtnNoSFX, TriggerBtnNoSFX)
MENU_CLICK(BtnNormalSFX, TriggerBtnNormalSFX)
MENU_CLICK(BtnEnvClickSFX, TriggerEnvSFX)
#undef MENU_CLICK

}  // namespace menus
