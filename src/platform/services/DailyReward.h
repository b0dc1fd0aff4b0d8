// The daily-reward component: the calendar package's list of daily amounts, its timing between
// claims and its claim event. When the player claims a day's present on its screen, claim(day) tells
// every listener the day number (counted from 1).
//
// Timing: the first claim is day 1; each next day can be claimed once `claimInterval` has passed
// since the last claim. A player who stays away longer than twice the interval, or who has claimed
// the last day of the list, starts again at day 1. A clock set back before the last claim waits.
// The package keeps its own two values in the preference store, under "DailyReward.".
#pragma once

#include <chrono>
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
    std::chrono::seconds claimInterval{24 * 60 * 60};

    Event<int> onClaimPrize;

    // The reward of a day (counted from 1); a day past the list gives an empty reward and a log line.
    Reward rewardFor(int day) const;
    // The player claimed the present of `day`: the listeners run with it.
    void claim(int day) { onClaimPrize.invoke(day); }

    // The day the player can claim next, counted from 1.
    int nextDay() const;
    // Whether the next day can be claimed now, and how long until it can (zero once it can).
    bool canClaim() const { return untilNextClaim() == std::chrono::seconds::zero(); }
    std::chrono::seconds untilNextClaim() const;
    // The claim button of its screen: claims the next day when it can; false when it is too early.
    bool claimNext();
};

}  // namespace platform
