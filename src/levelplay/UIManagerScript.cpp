// The in-level screens manager.
#include "levelplay/UIManagerScript.h"

#include <string>

#include "ads/AdsManager.h"
#include "levelplay/GameManagerScript.h"
#include "levelplay/SoloModeHandlerScript.h"
#include "platform/Image.h"
#include "platform/PreferenceStore.h"
#include "platform/World.h"
#include "player/raycastfire.h"
#include "progress/MMStatsHolder.h"

namespace levelplay {

using platform::GameObject;

platform::InstanceSlot<UIManagerScript> UIManagerScript::Insatnce;

void UIManagerScript::onAwake() {
    Insatnce.take(this);
    SetFireState();
    auto* holder = world().findObjectOfType<progress::MMStatsHolder>();
    if (holder) {
        const int mode = holder->selectedMode;
        if (mode == 0 || mode == 2 || mode == 3 || mode == 4) SetLevelNumber();
    }
}

bool UIManagerScript::screenActive(int screenID) const {
    if (screenID < 0 || screenID >= static_cast<int>(Screens.size())) return false;
    GameObject* screen = Screens[static_cast<size_t>(screenID)].get();
    return screen && screen->activeSelf();
}

platform::Routine UIManagerScript::TriggerInGameScreenWithDelay(int screenID, float time) {
    platform::Ref<UIManagerScript> self(this);
    co_await platform::waitRealSeconds(time);
    if (!self) co_return;
    if (!screenActive(kMissionFailedScreen)) {
        if (screenID >= 0 && screenID < static_cast<int>(Screens.size()))
            if (GameObject* screen = Screens[static_cast<size_t>(screenID)].get()) screen->setActive(true);
        if (screenID == kPauseScreen) ToSetTimeScle(false);
        ToSetOtherUI(false);
        if (GameManagerScript* gm = GameManagerScript::Instance.get())
            if (gm->FPSPlayerData.size() > 2)
                if (GameObject* part = gm->FPSPlayerData[2].get()) part->setActive(true);
    }
    if (ads::AdsManager* ads = ads::AdsManager::Instance.get()) ads->HideBanner();
}

void UIManagerScript::TriggerScreen(int screenID, float time) {
    startRoutine(TriggerInGameScreenWithDelay(screenID, time));
}

void UIManagerScript::ToSetOtherUI(bool toSet) {
    for (auto& part : otherUI)
        if (GameObject* o = part.get()) o->setActive(toSet);
    ToSetPlayerJoyStick(toSet);
}

void UIManagerScript::ToSetPlayerJoyStick(bool toSet) {
    for (auto& stick : playerJoyStick)
        if (GameObject* o = stick.get())
            if (auto* image = o->getComponent<platform::Image>()) image->setEnabled(toSet);
    if (GameManagerScript* gm = GameManagerScript::Instance.get()) gm->DisableDesDialogue();
}

void UIManagerScript::ToSetTimeScle(bool toSet) {
    if (toSet) {
        world().time().setTimeScale(1.0f);
        isGamePause = false;
    } else {
        world().time().setTimeScale(platform::Time::kPauseScale);
        isGamePause = true;
    }
}

void UIManagerScript::SetLevelNumber() {
    if (auto* flow = world().findObjectOfType<SoloModeHandlerScript>())
        if (auto* label = LevelsNumber.get()) label->text = std::to_string(flow->selectedLevelCount + 1);
}

}  // namespace levelplay

namespace levelplay {

void UIManagerScript::OnBtnAutoFireClick() {
    auto& store = platform::prefs();
    store.setInt("isAutoFire", store.getInt("isAutoFire") == 0 ? 1 : 0);
    SetFireState();
}

void UIManagerScript::SetFireState() {
    const bool automatic = platform::prefs().getInt("isAutoFire") == 1;
    if (automatic) {
        if (auto* shots = rFire.get()) shots->isAutoFire = true;
        if (auto* image = btnAutoFireImage.get())
            if (autoFireSprites.size() > 1) image->sprite = autoFireSprites[1];
    } else {
        if (UIManagerScript* screens = Insatnce.get()) screens->SetCrossHairOnEnemy(false);
        if (auto* image = btnAutoFireImage.get())
            if (!autoFireSprites.empty()) image->sprite = autoFireSprites[0];
        if (auto* shots = rFire.get()) shots->isAutoFire = false;
    }
}

void UIManagerScript::SetCrossHairOnEnemy(bool onEnemy) {
    const platform::Vec4 red(1.0f, 0.0f, 0.0f, 1.0f);
    const platform::Vec4 white(1.0f, 1.0f, 1.0f, 1.0f);
    for (auto& part : customCrossHair)
        if (auto* image = part.get()) image->color = onEnemy ? red : white;
    for (auto& part : extraCrossHair)
        if (auto* image = part.get()) image->gameObject().setActive(onEnemy);
}

}  // namespace levelplay
