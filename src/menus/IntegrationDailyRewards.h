// Turns the claims of the platform's daily-reward component into game rewards: coins on most days,
// the heavy machine gun on day 8.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {
class DailyReward;
}

namespace menus {

class IntegrationDailyRewards : public platform::Behaviour {
public:
    void OnClaimPrizeDailyRewards(int day);

private:
    void onEnable() override;
    void onDisable() override;

    platform::Ref<platform::DailyReward> component;
    platform::ListenerId claimListener = 0;
};

}  // namespace menus
