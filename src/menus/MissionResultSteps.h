// What the mission-complete and mission-failed screens do alike: the tally counters that count up by
// ones, the payment of the earned coins on the state holder, and the survival place.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace audio {
class SoundHandlerScript;
}
namespace levelplay {
class GameManagerScript;
}
namespace progress {
class MMStatsHolder;
}

namespace menus {

// Counts a tally label up by 1 every 0.05 s of real time, `times` times, with a coin sound per step;
// each step reads the number the label shows and writes the next one. Zero times ends at once. A
// label that shows no whole number is left as it is; the sounds still play.
platform::Routine CountTally(platform::Ref<platform::RichText> label, int times,
                             platform::Ref<audio::SoundHandlerScript> shs);

// Starts the coin count-up on the holder (so it outlives the screen): the coins are added to the
// saved balance at once and the label counts up. The returned flag turns true when the count-up ended.
std::shared_ptr<bool> PayCoins(progress::MMStatsHolder& holder, int amount, platform::Ref<platform::RichText> label);

// The player's place in a survival level: the enemies left standing, plus one; never below 1, since a
// stored 0 means the level has no place yet.
int SurvivalPlace(const levelplay::GameManagerScript& gm);

// Keeps the better (lower) place of survival level `level` under "LMSRank" + level.
void RecordSurvivalPlace(int level, const levelplay::GameManagerScript& gm);

}  // namespace menus
