// The mission-failed screen.
#include "menus/MissionFailedHandlerScript.h"

#include <memory>

#include "audio/AmbianceSoundPlayer.h"
#include "audio/SoundHandlerScript.h"
#include "levelplay/GameManagerScript.h"
#include "menus/MissionResultSteps.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "progress/MMStatsHolder.h"
#include "words/GameMode.h"

namespace menus {

using platform::GameObject;

// Runs the failed screen from its opening to its buttons. onEnable reads the tallies, fixes the
// coin reward and the stars, and then lets the counting start, at once or from the entry
// animation. AddingStuff counts the labels up, pays the coins and shows the buttons only when the
// payment's count-up has ended. The sound handler is looked up once in onAwake, the state holder
// again at every opening.
void MissionFailedHandlerScript::onAwake() { shs = world().findObjectOfType<audio::SoundHandlerScript>(); }

// ---- The settlement ------------------------------------------------------------------------------

void MissionFailedHandlerScript::onEnable() {
    // Clears the once-per-opening guard first; without this StartAddingStuff would return early on
    // a second opening, and nothing would be counted or paid.
    Reopened();
    // 1. The ambience falls silent.
    if (auto* ambience = world().findObjectOfType<audio::AmbianceSoundPlayer>())
        if (auto* source = ambience->getComponent<platform::AudioSource>()) source->setEnabled(false);

    // 2. The ad offers.
    for (const ObjectRef& offer : adsPanel)
        if (GameObject* o = offer.get()) o->setActive(true);

    // 3. Tallies, coins and stars; statistics, rank and ladders stay as they are.
    mmData = world().findObjectOfType<progress::MMStatsHolder>();
    progress::MMStatsHolder* holder = mmData.get();
    // The tallies must be read before the reward, which is computed from them. With the default
    // rates, 3 kills and 1 headshot give 3 * 400 + 600 = 1800 coins, or 3 * 50 + 100 = 250 in a
    // survival level.
    TakeTallies();
    ComputeRewardedAmount();
    // With no holder the level is -1, so only headshots can earn the second star.
    const int level = holder ? holder->selectedLevelID : -1;
    // One star is given in any case, and one more on level 0 or from five headshots: 4 headshots
    // on level 3 earn one star, 5 earn two.
    int earned = 1;
    if (level == 0 || tHeadshot >= 5) earned += 1;
    obtainedStars += earned;

    // 4. The loss sound.
    if (audio::SoundHandlerScript* d = shs.get()) d->TriggerWinLoss(1);

    // 5. A failed survival level still keeps a better place, beaten before or not.
    if (const levelplay::GameManagerScript* gm = levelplay::GameManagerScript::Instance.get();
        holder && words::gameMode(holder->selectedMode) == words::GameMode::Survival && gm)
        RecordSurvivalPlace(level, *gm);

    // Has to stay last: the counting may start inside this call, and it reads the tallies, reward
    // and stars set above.
    CountAtOnceWithoutEntryAnimation();
}

// ---- The counting sequence -----------------------------------------------------------------------

platform::Routine MissionFailedHandlerScript::AddingStuff() {
    co_await CountTally(totalKillTM, tKIlls, shs);
    // The star sounds run beside the headshots and coins.
    startRoutine(StarSounds());
    co_await CountTally(headshotTM, tHeadshot, shs);
    if (progress::MMStatsHolder* holder = mmData.get()) {
        // PayCoins returns at once, so the flag is polled every frame to hold the buttons back
        // until the coins are counted up. With no holder the payment is skipped and the buttons
        // still appear.
        std::shared_ptr<bool> paid = PayCoins(*holder, RewardedAmount, achievedCoinsTM);
        while (!*paid) co_await platform::nextFrame();
    }
    for (const ObjectRef& button : {btnHome, btnRestart})
        if (GameObject* b = button.get()) b->setActive(true);
    const levelplay::GameManagerScript* gm = levelplay::GameManagerScript::Instance.get();
    if (gm && gm->isLastManStanding)
        if (GameObject* note = survivalMessage.get()) note->setActive(true);
}

// Waits one real second before each star's sound. AddingStuff does not await it, so the buttons
// may appear while it is still playing.
platform::Routine MissionFailedHandlerScript::StarSounds() {
    for (int i = 0; i < obtainedStars; ++i) {
        co_await platform::waitRealSeconds(1.0);
        if (audio::SoundHandlerScript* d = shs.get()) d->CoinsAdOnSFX();
    }
}

}  // namespace menus
