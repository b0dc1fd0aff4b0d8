// The cash reward screen: a rewarded video for coins. It listens for completed videos only while it
// is open, so one video pays once however often the screen was opened.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/Text.h"

namespace menus {

class RewardedCashScreenScript : public platform::Behaviour {
public:
    platform::Ref<platform::RichText> coinCashTM;
    int rewardedAmount = 1000;
    platform::Ref<platform::GameObject> btnNotAvailable;

    void BtnOnShowVideoClick();
    void onRewardedVideoCompleted();

private:
    void onEnable() override;
    void onDisable() override;

    platform::ListenerId videoListener = 0;
};

}  // namespace menus
