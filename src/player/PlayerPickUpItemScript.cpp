// The hold-to-pick mission item.
#include "player/PlayerPickUpItemScript.h"

#include "levelplay/LevelPlacemenetManager.h"
#include "levelplay/UIManagerScript.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "words/Tags.h"

namespace player {

namespace {
// Runs a hold-to-take item from trigger, button and frame callbacks that share a few flags and one
// fill amount. The button sets isPress and isTap, onUpdate turns the hold into Progress routines,
// and the routine that brings the fill to 1 calls Picked. Releasing the button or leaving the
// volume empties the fill, and isComplete makes later trigger events return early.
void SetShown(const platform::Ref<platform::GameObject>& o, bool shown) {
    if (platform::GameObject* g = o.get()) g->setActive(shown);
}
}  // namespace

void PlayerPickUpItemScript::onTriggerEnter(platform::Collider& other) {
    if (!other.compareTag(words::kPlayerTag) || isComplete) return;
    SetShown(btnPressButton, true);
    if (auto* f = filler.get()) f->gameObject().setActive(true);
    SetShown(effect, false);
}

// Walking away ends the hold too, so the item is never taken from outside its volume.
void PlayerPickUpItemScript::onTriggerExit(platform::Collider& other) {
    if (!other.compareTag(words::kPlayerTag) || isComplete) return;
    isPress = isTap = false;
    SetFill(0.0f);
    SetShown(btnPressButton, false);
    if (auto* f = filler.get()) f->gameObject().setActive(false);
    SetShown(effect, true);
}

void PlayerPickUpItemScript::OnButtonDown() { isPress = isTap = true; }

void PlayerPickUpItemScript::OnButtonUp() { isPress = false; }

void PlayerPickUpItemScript::onUpdate() {
    if (!isTap) return;
    if (isPress) {
        // Each frame of the hold starts one more routine, which is why the fill speeds up. At a
        // steady 60 frames a second about 60 routines are running after one second, each adding
        // 0.001 every 0.15 seconds.
        startRoutine(Progress());
    } else {
        // isTap outlives isPress until this point, so a release gets one pass that empties the
        // fill and later frames return early.
        isTap = false;
        SetFill(0.0f);
    }
}

platform::Routine PlayerPickUpItemScript::Progress() {
    while (true) {
        co_await platform::waitSeconds(kFillInterval);
        // Checked after the wait, so a routine that wakes with the button up or the item already
        // taken ends without touching the fill.
        if (!isPress || isComplete) co_return;
        platform::Image* f = filler.get();
        const float fill = (f ? f->fillAmount() : 0.0f) + kFillStep;
        SetFill(fill);
        if (fill >= 1.0f) {
            Picked();
            co_return;
        }
    }
}

void PlayerPickUpItemScript::Picked() {
    SetShown(objToPick, true);
    SetShown(objToPick, false);
    if (auto* placed = levelplay::LevelPlacemenetManager::Instance.get()) placed->SetKIllBAseInLevel(kPickUpLevel);
    // Set here so that other routines still waiting stop when they wake, and Picked does not run a
    // second time.
    isComplete = true;
    isPress = isTap = false;
    SetShown(btnPressButton, false);
    if (auto* f = filler.get()) f->gameObject().setActive(false);
    SetShown(bombIcon, true);
    if (auto* ui = levelplay::UIManagerScript::Insatnce.get()) ui->TriggerPopUpMessage(messageOnPickup);
    gameObject().setActive(false);
}

void PlayerPickUpItemScript::SetFill(float f) {
    if (auto* image = filler.get()) image->setFillAmount(f);
}

}  // namespace player
