// What the mission-complete and mission-failed screens share: the three counters and the coin rates,
// the level's tallies, and the counting sequence that runs once per opening of the screen.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace menus {

class MissionResultScreen : public platform::Behaviour {
public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    platform::Ref<platform::RichText> headshotTM;
    platform::Ref<platform::RichText> totalKillTM;
    platform::Ref<platform::RichText> achievedCoinsTM;
    int killMultiplier = 400;
    int headshotMultiplier = 600;
    int killMultiplierSurvival;      // each screen has its own default
    int headshotMultiplierSurvival;  // likewise
    int RewardedAmount = 0;

protected:
    int tKIlls = 0;
    int tHeadshot = 0;

public:
    // Starts the counting sequence; the end of the screen's entry animation calls it (a screen
    // without an animator starts it as soon as it opens). It runs once per opening of the screen.
    void StartAddingStuff();

protected:
    MissionResultScreen(int killMultiplierSurvival, int headshotMultiplierSurvival);

    // The level's kills and headshots, from the level manager.
    void TakeTallies();
    // The coins they earn, at the survival rates in a survival level and the normal ones elsewhere.
    void ComputeRewardedAmount();
    // The screen opened again: its counting may start once more.
    void Reopened() { countingStarted = false; }
    // The end of an opening: a screen with no entry animation counts at once.
    void CountAtOnceWithoutEntryAnimation();

    virtual platform::Routine AddingStuff() = 0;

private:
    bool countingStarted = false;
};

}  // namespace menus
