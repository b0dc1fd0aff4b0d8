// One lifetime statistics label of the profile: kills, headshots or the rank, filled each time it is
// enabled.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace menus {

enum class StatisticType { KILLS = 0, HEADSHOT = 1, RANK = 2 };

class PlayerStatistic : public platform::Behaviour {
public:
    StatisticType statisticType = StatisticType::KILLS;
    platform::Ref<platform::Text> textReference;

    // The rank shown for a saved "playerRank": ten levels a rank, from rank 1.
    static int rankOf(int playerRank) { return playerRank / 10 + 1; }

private:
    void onEnable() override;
};

}  // namespace menus
