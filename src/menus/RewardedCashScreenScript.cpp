// The cash reward screen.
#include "menus/RewardedCashScreenScript.h"

#include "ads/AdsManager.h"
#include "platform/core/World.h"
#include "platform/services/AdService.h"
#include "progress/MMStatsHolder.h"

namespace menus {

namespace {

// Pays coins for a watched video while the screen is open. onEnable loads a video and subscribes
// to the completion event, the button shows the video through the ads manager, and the event leads
// to onRewardedVideoCompleted, which pays and loads the next one. videoListener ties the
// subscription to the open screen, with 0 meaning none.
platform::AdService& adService() { return platform::world().service<platform::AdService>(); }

}  // namespace

void RewardedCashScreenScript::onEnable() {
    platform::AdService& service = adService();
    service.loadRewardedVideo();
    // A subscription still held is dropped first; two at once would pay twice for one video.
    if (videoListener) service.rewardedVideoCompleted.removeListener(videoListener);
    // The callback holds a reference it checks at each call instead of a bare pointer to the
    // screen.
    platform::Ref<RewardedCashScreenScript> self(this);
    videoListener = service.rewardedVideoCompleted.addListener(*this, [self] {
        if (RewardedCashScreenScript* s = self.get()) s->onRewardedVideoCompleted();
    });
    if (!service.isRewardedVideoAvailable(ads::AdsManager::placementOf(0)))
        if (platform::GameObject* notAvailable = btnNotAvailable.get()) notAvailable->setActive(true);
}

void RewardedCashScreenScript::onDisable() {
    // Looks the service up in a way that may find none, so closing the screen also works without
    // it.
    if (videoListener)
        if (auto* service = world().findService<platform::AdService>()) service->rewardedVideoCompleted.removeListener(videoListener);
    videoListener = 0;
}

void RewardedCashScreenScript::BtnOnShowVideoClick() {
    adService().loadRewardedVideo();
    if (ads::AdsManager* ads = ads::AdsManager::Instance.get()) ads->ShowRewardVideo(&gameObject());
}

void RewardedCashScreenScript::onRewardedVideoCompleted() {
    // Saved at once; the label counts up on this screen and stops early if it closes.
    if (progress::MMStatsHolder* holder = progress::MMStatsHolder::Instance.get())
        startRoutine(holder->AddTotalCoins(rewardedAmount, coinCashTM));
    adService().loadRewardedVideo();
}

}  // namespace menus
