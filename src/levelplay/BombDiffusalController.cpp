// The bomb place's defusal.
#include "levelplay/BombDiffusalController.h"

#include "levelplay/GameManagerScript.h"
#include "platform/core/World.h"
#include "platform/effects/MinimapMarker.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Image.h"
#include "words/Tags.h"

namespace levelplay {

// The player's entry and exit turn filling on and off, while onUpdate advances the bar and
// finishes the defusal. The bar's fill amount is the only record of progress, so a site without a
// bar cannot be defused by standing in it.
void BombDiffusalController::showUi(bool on) {
    if (platform::GameObject* ui = bombUiObj.get()) ui->setActive(on);
}

void BombDiffusalController::disableVolume() {
    if (auto* volume = getComponent<platform::SphereCollider>()) volume->setEnabled(false);
}

void BombDiffusalController::removeMinimapMarker() {
    if (auto* marker = gameObject().getComponentInChildren<platform::MinimapMarker>(true)) {
        marker->hide();
        marker->remove();
    }
}

void BombDiffusalController::onTriggerEnter(platform::Collider& other) {
    if (!other.compareTag(words::kPlayerTag)) return;
    // Progress starts again on every entry.
    startFilling = true;
    if (platform::Image* bar = filler.get()) bar->setFillAmount(0.0f);
    showUi(true);
}

// Leaving only stops the filling and hides the display; the bar keeps its value until the next
// entry clears it.
void BombDiffusalController::onTriggerExit(platform::Collider& other) {
    if (!other.compareTag(words::kPlayerTag)) return;
    startFilling = false;
    showUi(false);
}

void BombDiffusalController::onUpdate() {
    GameManagerScript* gm = GameManagerScript::Instance.get();
    platform::Image* bar = filler.get();
    if (startFilling && bar) {
        // Scaled by frame time, so the rate does not depend on the frame rate: at 0.05 per second,
        // a 0.1 s frame adds 0.005.
        bar->setFillAmount(bar->fillAmount() + time().deltaTime() * speed);
        if (bar->fillAmount() >= 1.0f) {
            // Defused: the level manager counts it, then the site goes.
            if (gm) {
                // Counted before SetEnemyCounter() is called below, so that call already finds the
                // new total. Without a level manager the site still closes, uncounted.
                gm->totalBombDiffused += 1;
                gm->TriggerAtBombDiffuseVo();
            }
            // Ends the filling, so a full bar cannot count the same bomb again on a later update.
            startFilling = false;
            disableVolume();
            if (gm) gm->SetEnemyCounter();
            removeMinimapMarker();
            for (int i = 0; i < transform().childCount(); ++i) transform().child(i)->gameObject().setActive(false);
            showUi(false);
            gameObject().setActive(false);
            return;
        }
    }
    // A completed level takes every remaining site away.
    if (gm && !gm->gameover) {
        startFilling = false;
        disableVolume();
        showUi(false);
        gameObject().setActive(false);
    }
}

}  // namespace levelplay
