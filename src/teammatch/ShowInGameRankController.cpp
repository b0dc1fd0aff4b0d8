// The survivor badge.
#include "teammatch/ShowInGameRankController.h"

#include <string>

#include "audio/SoundHandlerScript.h"
#include "levelplay/GameManagerScript.h"
#include "platform/core/World.h"

namespace teammatch {

void ShowInGameRankController::onStart() { audioSource = getComponent<platform::AudioSource>(); }

void ShowInGameRankController::onUpdate() {
    const levelplay::GameManagerScript* gm = levelplay::GameManagerScript::Instance.get();
    if (!gm || gm->totalKilledEnemies < 1) return;
    // Those still standing, the player included.
    const int r = gm->totalInLevelEnemy - gm->totalKilledEnemies + 1;
    // One above a multiple of five rearms the announcement, so 16 prepares the one at 15.
    if (r % 5 == 1) audioPlayed = false;
    // At a multiple of five this flips on every frame, so audioPlayed is what prevents a repeat.
    shown = r % 5 != 0 || !shown || r < 1;
    if (shown || audioPlayed) return;
    if (platform::GameObject* badge = RankBadge.get()) {
        // Off and on again makes an already visible badge go through activation anew.
        badge->setActive(false);
        badge->setActive(true);
    }
    shown = true;
    audioPlayed = true;
    if (auto* label = rankText.get()) label->text = std::to_string(r);
    // 15 left gives index 2, and 5 left gives 0.
    startRoutine(Announce(r / 5 - 1));
}

platform::Routine ShowInGameRankController::Announce(int index) {
    co_await platform::waitSeconds(kAnnounceDelay);
    if (auto* director = audio::SoundHandlerScript::Insatnce.get()) director->TriggerSurvivalEnemiesRemaining(index);
}

}  // namespace teammatch
