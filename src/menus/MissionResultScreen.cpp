// What the two mission result screens share.
#include "menus/MissionResultScreen.h"

#include "levelplay/GameManagerScript.h"
#include "platform/animation/Animator.h"

namespace menus {

MissionResultScreen::MissionResultScreen(int killMultiplierSurvival, int headshotMultiplierSurvival)
    : killMultiplierSurvival(killMultiplierSurvival), headshotMultiplierSurvival(headshotMultiplierSurvival) {
    // The entry animation's last moment calls it.
    answer("StartAddingStuff", &MissionResultScreen::StartAddingStuff);
}

void MissionResultScreen::TakeTallies() {
    const levelplay::GameManagerScript* gm = levelplay::GameManagerScript::Instance.get();
    tKIlls = gm ? gm->totalKilledEnemies : 0;
    tHeadshot = gm ? gm->totalHeadshot : 0;
}

void MissionResultScreen::ComputeRewardedAmount() {
    const levelplay::GameManagerScript* gm = levelplay::GameManagerScript::Instance.get();
    const bool survival = gm && gm->isLastManStanding;
    RewardedAmount = survival ? killMultiplierSurvival * tKIlls + headshotMultiplierSurvival * tHeadshot
                              : killMultiplier * tKIlls + headshotMultiplier * tHeadshot;
}

void MissionResultScreen::StartAddingStuff() {
    // Counted once per opening: a second start would pay the coins twice.
    if (countingStarted) return;
    countingStarted = true;
    startRoutine(AddingStuff());
}

void MissionResultScreen::CountAtOnceWithoutEntryAnimation() {
    const platform::Animator* entry = getComponent<platform::Animator>();
    if (!entry || !entry->controller()) StartAddingStuff();
}

}  // namespace menus
