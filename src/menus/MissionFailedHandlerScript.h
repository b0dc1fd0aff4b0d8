// The mission-failed screen of a solo-style level: silences the ambience, reads the tallies, pays the
// coins earned before the failure, keeps a better survival place, counts the kills, headshots and coins
// up with a sound per star, and then offers its buttons.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace audio {
class SoundHandlerScript;
}
namespace progress {
class MMStatsHolder;
}

namespace menus {

class MissionFailedHandlerScript : public platform::Behaviour {
public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    MissionFailedHandlerScript();

    platform::Ref<platform::RichText> headshotTM;
    platform::Ref<platform::RichText> totalKillTM;
    platform::Ref<platform::RichText> achievedCoinsTM;
    int killMultiplier = 400;
    int headshotMultiplier = 600;
    int killMultiplierSurvival = 50;
    int headshotMultiplierSurvival = 100;
    int RewardedAmount = 0;

private:
    int tKIlls = 0;
    int tHeadshot = 0;

public:
    int obtainedStars = 0;

private:
    platform::Ref<progress::MMStatsHolder> mmData;
    platform::Ref<audio::SoundHandlerScript> shs;

public:
    ObjectRef btnHome, btnRestart;
    ObjectRef survivalMessage;        // shown at the end in survival
    std::vector<ObjectRef> adsPanel;  // shown as soon as the screen opens

    // Starts the counting sequence; the end of the screen's entry animation calls it (a screen
    // without an animator starts it as soon as it opens). It runs once per opening of the screen.
    void StartAddingStuff();

private:
    void onAwake() override;
    void onEnable() override;

    platform::Routine AddingStuff();
    platform::Routine StarSounds();

    bool countingStarted = false;
};

}  // namespace menus
