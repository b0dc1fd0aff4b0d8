// The in-level screens manager.
#include "levelplay/UIManagerScript.h"

#include <string>

#include "ads/AdsManager.h"
#include "audio/SoundHandlerScript.h"
#include "levelplay/GameManagerScript.h"
#include "levelplay/SoloModeHandlerScript.h"
#include "menus/LoadingRoutine.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/WidgetInput.h"
#include "player/raycastfire.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"
#include "words/GameMode.h"

namespace levelplay {

using platform::GameObject;
using words::GameMode;

// Opens and closes the in-level screens, pauses and resumes play, changes scenes, switches the HUD
// and applies the stored settings. Screen requests run through TriggerInGameScreenWithDelay, which
// waits in real time, shows a screen by its index and hides the HUD. Pause and resume change the
// time scale together with isGamePause, which TimeManagerScript reads before it eases the time
// scale. Sound, fire mode and sensitivity are kept in the preference store and read back when the
// manager wakes or is enabled.
platform::InstanceSlot<UIManagerScript> UIManagerScript::Insatnce;

namespace {

void setAll(const UIManagerScript::ObjectRefs& list, bool on) {
    for (const auto& part : list)
        if (GameObject* o = part.get()) o->setActive(on);
}

audio::SoundHandlerScript* foundDirector() { return platform::findObjectOfType<audio::SoundHandlerScript>(); }

}  // namespace

// ---- Creation and enabling -----------------------------------------------------------------------

void UIManagerScript::onAwake() {
    // The slot is filled before SetFireState, which reaches the crosshair through Insatnce.
    Insatnce.take(this);
    SetFireState();
    // A level starts in play, with no screen asking for the pointer.
    world().service<platform::WidgetInput>().setPointerWanted(false);
}

void UIManagerScript::onStart() {
    // The level number, once the level manager has brought the solo flow to life.
    auto* holder = world().findObjectOfType<progress::MMStatsHolder>();
    // Without a holder, or in a mode outside these four, the label keeps the text it has in the
    // scene.
    if (holder) {
        const GameMode mode = words::gameMode(holder->selectedMode);
        if (mode == GameMode::Solo || mode == GameMode::RobotInvasion || mode == GameMode::BombDefusal ||
            mode == GameMode::Survival)
            SetLevelNumber();
    }
}

void UIManagerScript::onEnable() {
    // False applies the stored sound state without flipping it.
    OnSoundClick(false);
    if (auto* slider = sensitivityHandler.get())
        slider->setValue(platform::prefs().getFloat(progress::keys::sensitivity));
}

// ---- Screens -------------------------------------------------------------------------------------

bool UIManagerScript::screenActive(int screenID) const {
    // An index outside the list counts as not active, so callers need no range check of their own.
    if (screenID < 0 || screenID >= static_cast<int>(Screens.size())) return false;
    GameObject* screen = Screens[static_cast<size_t>(screenID)].get();
    return screen && screen->activeSelf();
}

platform::Routine UIManagerScript::TriggerInGameScreenWithDelay(int screenID, float time) {
    // A caller may run this on a behaviour of its own; a screens manager gone meanwhile opens nothing.
    platform::Ref<UIManagerScript> self(this);
    co_await platform::waitRealSeconds(time);
    // The level may have been left during the wait, so no member is touched until this check has
    // passed.
    if (!self) co_return;
    // Once the failed screen is up, later requests open nothing; a victory screen still waiting
    // out its delay therefore cannot cover a failure.
    if (!screenActive(kMissionFailedScreen)) {
        if (screenID >= 0 && screenID < static_cast<int>(Screens.size()))
            if (GameObject* screen = Screens[static_cast<size_t>(screenID)].get()) {
                screen->setActive(true);
                world().service<platform::WidgetInput>().setPointerWanted(true);  // its buttons are clicked
            }
        // Only the pause screen stops time here; the other screens leave the time scale as it is.
        if (screenID == kPauseScreen) ToSetTimeScle(false);
        ToSetOtherUI(false);
        if (GameManagerScript* gm = GameManagerScript::Instance.get())
            if (gm->FPSPlayerData.size() > 2)
                if (GameObject* part = gm->FPSPlayerData[2].get()) part->setActive(true);
    }
    // This lies outside the check above, so the banner is hidden even when the request was turned
    // down.
    if (ads::AdsManager* ads = ads::AdsManager::Instance.get()) ads->HideBanner();
}

void UIManagerScript::TriggerScreen(int screenID, float time) {
    // The routine belongs to this manager, so a caller may switch itself off straight after the
    // call and the screen still opens.
    startRoutine(TriggerInGameScreenWithDelay(screenID, time));
}

void UIManagerScript::TriggerScreenWithoutDelay(int screenID) {
    if (screenID == kPauseScreen)
        if (auto* d = foundDirector()) d->TriggerBtnPauseSfx();
    startRoutine(TriggerInGameScreenWithDelay(screenID, 0.0f));
}

// ---- Pause and resume ----------------------------------------------------------------------------

void UIManagerScript::BtnOnResumeClick() {
    if (GameManagerScript* gm = GameManagerScript::Instance.get()) gm->TriggerAds(2);
    if (!Screens.empty())
        if (GameObject* pause = Screens[kPauseScreen].get()) pause->setActive(false);
    // The scale and the flag are restored as a pair; with the flag left true, TimeManagerScript
    // would go on skipping its easing.
    world().time().setTimeScale(1.0f);
    isGamePause = false;
    world().service<platform::WidgetInput>().setPointerWanted(false);
    ToSetOtherUI(true);
    if (ads::AdsManager* ads = ads::AdsManager::Instance.get()) ads->ShowBanner();
}

void UIManagerScript::ToSetTimeScle(bool toSet) {
    if (toSet) {
        world().time().setTimeScale(1.0f);
        isGamePause = false;
    } else {
        // kPauseScale is also the limit at or below which TimeManagerScript does not ease, so a
        // paused game does not creep back to full speed.
        world().time().setTimeScale(platform::Time::kPauseScale);
        isGamePause = true;
    }
}

// ---- Scene changes -------------------------------------------------------------------------------

platform::Routine UIManagerScript::LoadLevel(const std::string& sceneName) {
    // A scene that is not there leaves the player in this level, playing again as Resume would.
    platform::Ref<UIManagerScript> self(this);
    // The callback holds a reference instead of a bare pointer, because the manager may be gone by
    // the time it runs.
    return menus::LoadLevel(loadingScreen, sceneName, asyncLoadLevel, [self] {
        UIManagerScript* ui = self.get();
        if (!ui) return;
        if (!ui->Screens.empty())
            if (GameObject* pause = ui->Screens[kPauseScreen].get()) pause->setActive(false);
        ui->ToSetTimeScle(true);
        ui->ToSetOtherUI(true);
    });
}

void UIManagerScript::BtnOnMainClick(const std::string& sceneName) { startRoutine(LoadLevel(sceneName)); }

void UIManagerScript::LoadSceneWithName(const std::string& sceneName) { startRoutine(LoadLevel(sceneName)); }

void UIManagerScript::BtnOnRestartClick() {
    if (GameManagerScript* gm = GameManagerScript::Instance.get()) gm->TriggerAds(4);
    // The same scene is loaded with selectedLevelID untouched, which is what separates a restart
    // from the next button.
    startRoutine(LoadLevel(world().activeSceneName()));
}

void UIManagerScript::BtnOnNextClick() {
    if (GameManagerScript* gm = GameManagerScript::Instance.get()) gm->TriggerAds(4);
    startRoutine(LoadLevel(world().activeSceneName()));
    // The reloaded scene starts the next level of the same map.
    if (auto* holder = world().findObjectOfType<progress::MMStatsHolder>()) holder->selectedLevelID += 1;
}

// ---- HUD switches --------------------------------------------------------------------------------

void UIManagerScript::ToSetOtherUI(bool toSet) {
    setAll(otherUI, toSet);
    // Both HUD switches end in the joystick call, so the stick follows whichever of them ran last.
    ToSetPlayerJoyStick(toSet);
}

void UIManagerScript::ToSetPlayerUI(bool toSet) {
    setAll(controllerUI, toSet);
    ToSetPlayerJoyStick(toSet);
}

void UIManagerScript::ToSetTDMPlayerUI(bool toSet) {
    setAll(TDMPlayerUI, toSet);
    if (auto* canvas = touchControlsCanvas.get()) canvas->setEnabled(toSet);
    ToSetPlayerJoyStick(toSet);
}

void UIManagerScript::ToSetPlayerJoyStick(bool toSet) {
    // Only the image is switched; the stick's object stays active.
    for (auto& stick : playerJoyStick)
        if (GameObject* o = stick.get())
            if (auto* image = o->getComponent<platform::Image>()) image->setEnabled(toSet);
    // This runs for on and off alike, which is why TriggerDialogueScript switches the controls
    // before it hands over its message.
    if (GameManagerScript* gm = GameManagerScript::Instance.get()) gm->DisableDesDialogue();
}

// ---- Pop-ups -------------------------------------------------------------------------------------

void UIManagerScript::TriggerPopUpMessage(const std::string& message) {
    if (auto* label = popupText.get()) {
        label->text.clear();
        label->text = message;
    }
    if (GameObject* dialog = popupDialog.get()) dialog->setActive(true);
    if (GameManagerScript* gm = GameManagerScript::Instance.get()) gm->DisableDesDialogue();
    // A later pop-up replaces the text; this hide still comes on time.
    invoke(&UIManagerScript::DisablingPopupDialogue, popupStayTime);
}

void UIManagerScript::DisablingPopupDialogue() {
    if (GameObject* dialog = popupDialog.get()) dialog->setActive(false);
}

// ---- Settings: sound, fire mode, sensitivity -----------------------------------------------------

void UIManagerScript::showPicture(platform::Image* image, const std::vector<platform::Sprite>& pictures,
                                  size_t index) {
    // A missing image or a list too short for the index leaves the old picture in place.
    if (image && index < pictures.size()) image->sprite = pictures[index];
}

void UIManagerScript::OnSoundClick(bool isOnClick) {
    // "isSound" 1 is muted, 0 is sound on; picture 0 is the muted one.
    platform::PreferenceStore& store = platform::prefs();
    if (isOnClick) {
        const bool muted = store.getInt(progress::keys::isSound) != 0;
        store.setInt(progress::keys::isSound, muted ? 0 : 1);
        // Here muted is the state before the click, so the picture index looks reversed beside the
        // one further down: a click while muted stores 0, shows picture 1 and passes 0 to the
        // sound handler.
        showPicture(btnIsMusic.get(), onOffSprites, muted ? 1 : 0);
        if (foundDirector())
            if (auto* d = audio::SoundHandlerScript::Insatnce.get()) d->ToSetSound(muted ? 0 : 1);
        return;
    }
    auto* d = audio::SoundHandlerScript::Insatnce.get();
    // With no sound handler in place, the picture is left alone as well.
    if (!d) return;
    const bool muted = store.getInt(progress::keys::isSound) != 0;
    showPicture(btnIsMusic.get(), onOffSprites, muted ? 0 : 1);
    d->ToSetSound(muted ? 1 : 0);
}

void UIManagerScript::OnBtnAutoFireClick() {
    platform::PreferenceStore& store = platform::prefs();
    // Zero becomes 1 and any other value becomes 0, so after a click the store holds one of the
    // two values SetFireState expects.
    store.setInt(progress::keys::isAutoFire, store.getInt(progress::keys::isAutoFire) == 0 ? 1 : 0);
    SetFireState();
}

void UIManagerScript::SetFireState() {
    if (platform::prefs().getInt(progress::keys::isAutoFire) == 1) {
        if (auto* shots = rFire.get()) shots->isAutoFire = true;
        showPicture(btnAutoFireImage.get(), autoFireSprites, 1);
        return;
    }
    // Turning auto fire off also clears the enemy mark, so the crosshair does not stay red from
    // the last target.
    if (UIManagerScript* ui = Insatnce.get()) ui->SetCrossHairOnEnemy(false);
    showPicture(btnAutoFireImage.get(), autoFireSprites, 0);
    if (auto* shots = rFire.get()) shots->isAutoFire = false;
}

void UIManagerScript::SetCrossHairOnEnemy(bool onEnemy) {
    const platform::Vec4 red(1.0f, 0.0f, 0.0f, 1.0f);
    const platform::Vec4 white(1.0f, 1.0f, 1.0f, 1.0f);
    for (auto& part : customCrossHair)
        if (auto* image = part.get()) image->color = onEnemy ? red : white;
    // The extra parts are shown only while an enemy is under the crosshair, whereas the custom
    // parts stay and change colour.
    for (auto& part : extraCrossHair)
        if (auto* image = part.get()) image->gameObject().setActive(onEnemy);
}

void UIManagerScript::SetTouchSensitivity() {
    if (auto* slider = sensitivityHandler.get()) ToSetTouchSensitivity(slider->value());
}

void UIManagerScript::ToSetTouchSensitivity(float toSet) {
    if (GameManagerScript* gm = GameManagerScript::Instance.get()) gm->ToSetTouchSensitivity(toSet);
    // The value is saved even without a game manager, and onEnable puts it back on the slider.
    platform::prefs().setFloat(progress::keys::sensitivity, toSet);
}

// ---- The level number ----------------------------------------------------------------------------

void UIManagerScript::SetLevelNumber() {
    // selectedLevelCount is raised by one for display, so level 4 of the flow reads 5 on the
    // label.
    if (auto* flow = world().findObjectOfType<SoloModeHandlerScript>())
        if (auto* label = LevelsNumber.get()) label->text = std::to_string(flow->selectedLevelCount + 1);
}

// ---- Click sounds --------------------------------------------------------------------------------

void UIManagerScript::TriggerIronSightSFX() {
    // The click sounds look for the sound handler afresh on each call and stay silent when there
    // is none.
    if (auto* d = foundDirector()) d->TriggerIronSightSFX();
}
void UIManagerScript::TriggerInventoryEnabler() {
    if (auto* d = foundDirector()) d->TriggerShowInventorySFX();
}
void UIManagerScript::TriggerCoinAdOnClick() {
    if (auto* d = foundDirector()) d->TriggerCoinAdOnSFX();
}
void UIManagerScript::TriggerBackOnClick() {
    if (auto* d = foundDirector()) d->TriggerBackSFX();
}
void UIManagerScript::TriggerNextOnClick() {
    if (auto* d = foundDirector()) d->TriggerForwardSFX();
}
void UIManagerScript::TriggerNormalClick() {
    if (auto* d = foundDirector()) d->TriggerBtnNormalSFX();
}

}  // namespace levelplay
