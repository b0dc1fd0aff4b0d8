// The daily-reward component: the calendar package's list of daily amounts and its claim event. When
// the player claims a day's present on its screen, claim(day) tells every listener the day number
// (counted from 1).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {

class DailyReward : public Component {
public:
    struct Reward {
        int amount = 0;
        std::string unit;  // what the amount counts ("coins")
    };
    std::vector<Reward> rewards;  // day 1 first

    Event<int> onClaimPrize;

    // The reward of a day (counted from 1); a day past the list gives an empty reward and a log line.
    Reward rewardFor(int day) const;
    // The player claimed the present of `day`: the listeners run with it.
    void claim(int day) { onClaimPrize.invoke(day); }
};

}  // namespace platform
