// The daily-reward component.
#include "platform/services/DailyReward.h"

#include "platform/core/World.h"

namespace platform {

DailyReward::Reward DailyReward::rewardFor(int day) const {
    if (day >= 1 && static_cast<size_t>(day) <= rewards.size()) return rewards[static_cast<size_t>(day - 1)];
    world().log().warning("daily reward: no reward for day " + std::to_string(day) + " on '" + gameObject().path() +
                          "' (it lists " + std::to_string(rewards.size()) + " days); add the day to its rewards");
    return {};
}

}  // namespace platform
