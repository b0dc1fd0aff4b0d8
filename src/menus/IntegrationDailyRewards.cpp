// The daily-reward component's claims paid out.
#include "menus/IntegrationDailyRewards.h"

#include "menus/MMHandler.h"
#include "platform/core/World.h"
#include "platform/services/DailyReward.h"
#include "platform/services/PreferenceStore.h"
#include "progress/SavedKeys.h"

namespace menus {

// Listens to the daily-reward component while this object is enabled and turns its claims into
// saved game rewards. The component and the listener id are kept together because onDisable needs
// both to unsubscribe; otherwise enabling again would add a second listener and pay a claim twice.
void IntegrationDailyRewards::onEnable() {
    platform::DailyReward* calendar = platform::findObjectOfType<platform::DailyReward>(true);
    if (!calendar) return;
    component = calendar;
    platform::Ref<IntegrationDailyRewards> self(this);
    claimListener = calendar->onClaimPrize.addListener(*this, [self](int day) {
        if (IntegrationDailyRewards* i = self.get()) i->OnClaimPrizeDailyRewards(day);
    });
}

void IntegrationDailyRewards::onDisable() {
    // The component may be gone by now, and an id of 0 means that no listener was added.
    if (platform::DailyReward* calendar = component.get(); calendar && claimListener)
        calendar->onClaimPrize.removeListener(claimListener);
    claimListener = 0;
}

void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int day) {
    platform::DailyReward* calendar = component.get();
    if (!calendar) return;
    const platform::DailyReward::Reward reward = calendar->rewardFor(day);
    world().log().info("daily reward: day " + std::to_string(day) + " gives " + std::to_string(reward.amount) + " " +
                       reward.unit);
    // Coin days pay the amount set in the component for that day, while day 8 ignores the amount
    // and sets the weapon's key to 1.
    switch (day) {
        case 1:
        case 3:
        case 5:
        case 6:
        case 7:
            if (MMHandler* menu = platform::findObjectOfType<MMHandler>()) menu->AddCoins(reward.amount);
            break;
        case 8: platform::prefs().setInt(progress::keys::HMG, 1); break;
        default: break;  // days 2 and 4 and the rest give nothing
    }
}

}  // namespace menus
