// The menu-to-level state holder: the chosen mode, map and level and the team rosters, kept for
// the whole run, and the coin count-up that pays coins and animates a coin label.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace audio {
class SoundHandlerScript;
}

namespace progress {

class MMStatsHolder : public platform::Behaviour {
public:
    static platform::InstanceSlot<MMStatsHolder> Instance;

    int selectedLevelID = 0;   // from 0; in survival from 1
    int selectedEnvID = 0;     // map 0 to 3
    int selectedMode = 0;      // a words::GameMode number, kept as the number the menus set
    std::vector<std::string> envSceneName;  // level scene of each map
    std::vector<std::string> TeamANames;
    std::vector<std::string> TeamAFlagSprites;
    std::vector<std::string> TeamBNames;
    std::vector<std::string> TeamBFlagSprites;
    bool isTDMBack = false;

    // Adds `amount` to "haveCoins" at once, then counts the label up in tenths every 0.05 s of real
    // time with a coin sound per step. The caller starts the routine (on the holder).
    platform::Routine AddTotalCoins(int amount, platform::Ref<platform::RichText> label);
    platform::Routine AddTotalCoins(int amount, platform::Ref<platform::Text> label);
    // Counts a plain label down by the same steps; the saved balance is left alone.
    void ReductAmountM(int amount, platform::Ref<platform::Text> label);
    platform::Routine ReductCash(int amount, platform::Ref<platform::Text> label);

private:
    void onAwake() override;
    template <class Label>
    platform::Routine CountLabel(int amount, platform::Ref<Label> label, int direction);
    void PlayCoinSound();

    platform::Ref<audio::SoundHandlerScript> shs;
};

}  // namespace progress
