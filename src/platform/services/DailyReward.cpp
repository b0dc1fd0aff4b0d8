// The daily-reward component.
#include "platform/services/DailyReward.h"

#include "platform/core/World.h"
#include "platform/services/DateText.h"
#include "platform/services/PreferenceStore.h"

namespace platform {

namespace {

// Works out which day of a reward list can be claimed from two saved values, the time and the day
// number of the last claim, and the world clock. untilNextClaim gates claimNext, which takes the
// day from nextDay, saves both values and then raises the claim event. The component keeps no copy
// of the saved values, so each question reads the store again.
constexpr const char* kLastClaim = "DailyReward.lastClaim";  // date of the last claim
constexpr const char* kLastDay = "DailyReward.lastDay";      // the day it claimed, from 1

}  // namespace

DailyReward::Reward DailyReward::rewardFor(int day) const {
    if (day >= 1 && static_cast<size_t>(day) <= rewards.size()) return rewards[static_cast<size_t>(day - 1)];
    world().log().warning("daily reward: no reward for day " + std::to_string(day) + " on '" + gameObject().path() +
                          "' (it lists " + std::to_string(rewards.size()) + " days); add the day to its rewards");
    return {};
}

int DailyReward::nextDay() const {
    PreferenceStore& store = world().service<PreferenceStore>();
    const std::optional<WallTime> last = parseDate(store.getString(kLastClaim));
    const int lastDay = store.getInt(kLastDay);
    // With 7 rewards, a saved day 6 leads to 7 and a saved day 7 wraps to 1; an empty list also
    // gives 1.
    if (!last || lastDay < 1 || lastDay >= static_cast<int>(rewards.size())) return 1;
    if (world().clock().now() - *last > 2 * claimInterval) return 1;  // the run of days was broken
    return lastDay + 1;
}

std::chrono::seconds DailyReward::untilNextClaim() const {
    const std::optional<WallTime> last = parseDate(world().service<PreferenceStore>().getString(kLastClaim));
    if (!last) return std::chrono::seconds::zero();
    const auto left = std::chrono::ceil<std::chrono::seconds>(*last + claimInterval - world().clock().now());
    return left > std::chrono::seconds::zero() ? left : std::chrono::seconds::zero();
}

bool DailyReward::claimNext() {
    if (!canClaim()) return false;
    // Taken before the writes below, as nextDay reads the values they replace.
    const int day = nextDay();
    PreferenceStore& store = world().service<PreferenceStore>();
    store.setString(kLastClaim, formatDate(world().clock().now()));
    store.setInt(kLastDay, day);
    claim(day);
    return true;
}

}  // namespace platform
