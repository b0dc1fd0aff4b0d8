// The in-game ad break.
#include "ads/TimeBasedAds.h"

#include "ads/AdsManager.h"
#include "levelplay/GameManagerScript.h"
#include "levelplay/UIManagerScript.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "words/Tags.h"

namespace ads {

namespace {
// Only the canvas component is switched off; the object itself stays active. A missing object or
// canvas is passed over.
void disableCanvasOf(platform::GameObject* o) {
    if (!o) return;
    if (auto* c = o->getComponent<platform::Canvas>()) c->setEnabled(false);
}
}  // namespace

// Activating the object starts the break. With `stepSeconds` at 1, picture 0 shows at once,
// picture 1 after 1 s, picture 2 after 2 s, and Next() runs after 3 s.
void TimeBasedAds::onEnable() {
    DisableCanvases();
    ShowOnly(-1);
    PauseTheGame();
    ShowOnly(0);
    startRoutine(After(stepSeconds, &TimeBasedAds::Next2));
}

// Each step starts the wait for the one after it, so one wait runs at a time in a countdown. It
// must count real seconds, as PauseTheGame has all but stopped game time.
platform::Routine TimeBasedAds::After(float seconds, void (TimeBasedAds::*step)()) {
    co_await platform::WaitRealSeconds{seconds};
    (this->*step)();
}

void TimeBasedAds::Next2() {
    ShowOnly(1);
    startRoutine(After(stepSeconds, &TimeBasedAds::Next1));
}

void TimeBasedAds::Next1() {
    ShowOnly(2);
    startRoutine(After(stepSeconds, &TimeBasedAds::Next));
}

// The panel opens even when there is no ad gateway, so the player is not left in a paused game
// without a way on. The pause and the hidden canvases are applied again last, so they hold
// whatever opening the panel has done.
void TimeBasedAds::Next() {
    gameObject().setActive(false);
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowInterstitial(4);
    world().log().info("Ad shown");
    if (platform::GameObject* p = panel.get()) p->setActive(true);
    PauseTheGame();
    DisableCanvases();
    ShowOnly(-1);
}

void TimeBasedAds::onFixedUpdate() {
    // A level that has been won has no break to sit through.
    levelplay::GameManagerScript* gm = levelplay::GameManagerScript::Instance.get();
    if (gm && !gm->gameover) gameObject().setActive(false);
}

// Sets the time scale and the UI's pause flag together. Nothing in this class undoes either one;
// whatever ends the break must restore both.
void TimeBasedAds::PauseTheGame() {
    world().time().setTimeScale(platform::Time::kPauseScale);
    if (levelplay::UIManagerScript* ui = levelplay::UIManagerScript::Insatnce.get()) ui->isGamePause = true;
}

void TimeBasedAds::DisableCanvases() {
    disableCanvasOf(world().findWithTag(words::kPlayerCanvasTag));
    // The touch controls' canvas sits on the first child of their tagged object.
    if (platform::GameObject* controls = world().findWithTag(words::kTouchControlCanvasTag))
        if (platform::Transform* first = controls->transform().child(0)) disableCanvasOf(&first->gameObject());
}

// An index that matches no picture hides them all, so a list of fewer than three pictures still
// runs the full countdown.
void TimeBasedAds::ShowOnly(int picture) {
    for (size_t i = 0; i < numberImages.size(); ++i)
        if (platform::GameObject* image = numberImages[i].get()) image->setActive(static_cast<int>(i) == picture);
}

}  // namespace ads
