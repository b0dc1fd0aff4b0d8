// The mission-failed screen of a solo-style level: silences the ambience, reads the tallies, pays the
// coins earned before the failure, keeps a better survival place, counts the kills, headshots and coins
// up with a sound per star, and then offers its buttons.
#pragma once

#include <vector>

#include "menus/MissionResultScreen.h"

namespace audio {
class SoundHandlerScript;
}
namespace progress {
class MMStatsHolder;
}

namespace menus {

class MissionFailedHandlerScript : public MissionResultScreen {
public:
    MissionFailedHandlerScript() : MissionResultScreen(50, 100) {}

    int obtainedStars = 0;

private:
    platform::Ref<progress::MMStatsHolder> mmData;
    platform::Ref<audio::SoundHandlerScript> shs;

public:
    ObjectRef btnHome, btnRestart;
    ObjectRef survivalMessage;        // shown at the end in survival
    std::vector<ObjectRef> adsPanel;  // shown as soon as the screen opens

private:
    void onAwake() override;
    void onEnable() override;

    platform::Routine AddingStuff() override;
    platform::Routine StarSounds();
};

}  // namespace menus
