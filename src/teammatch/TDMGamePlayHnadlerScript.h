// A map's team-match data: the spawn points of both teams and the first wave of members, placed
// 0.3 s after the match starts; the player begins at one of team A's points.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace progress {
class MMStatsHolder;
}

namespace teammatch {

class TDMGamePlayHnadlerScript : public platform::Behaviour {
public:
    using Object = platform::Ref<platform::GameObject>;

    std::vector<Object> teamAPlayerPos;         // team A spawn points
    std::vector<std::string> playerCompanion;   // team-A mate templates of the first wave
    int companionTeamA = 0;                     // team A size
    std::vector<Object> teamBPlayerPos;         // team B spawn points
    std::vector<std::string> teamBCompanion;    // team-B bot templates of the first wave
    int teamBBots = 0;                          // team B size
    std::vector<Object> objDisableOnStart;
    std::vector<Object> objEnableOnStart;

    static constexpr float kFirstWaveDelay = 0.3f;

private:
    void onStart() override;
    platform::Routine PlaceFirstWave();
    platform::GameObject* randomPoint(const std::vector<Object>& points);

    platform::Ref<progress::MMStatsHolder> msh;
};

}  // namespace teammatch
