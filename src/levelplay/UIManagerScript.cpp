// The in-level screens manager.
#include "levelplay/UIManagerScript.h"

#include <string>

#include "ads/AdsManager.h"
#include "levelplay/GameManagerScript.h"
#include "levelplay/SoloModeHandlerScript.h"
#include "platform/Image.h"
#include "platform/World.h"
#include "progress/MMStatsHolder.h"

namespace levelplay {

using platform::GameObject;

platform::InstanceSlot<UIManagerScript> UIManagerScript::Insatnce;

void UIManagerScript::onAwake() {
    Insatnce.take(this);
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

void UIManagerScript::ToSetTDMPlayerUI(bool toSet) {
    for (auto& part : TDMPlayerUI)
        if (GameObject* o = part.get()) o->setActive(toSet);
    if (auto* canvas = touchControlsCanvas.get()) canvas->setEnabled(toSet);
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
