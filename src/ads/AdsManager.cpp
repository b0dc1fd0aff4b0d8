// The ad gateway.
#include "ads/AdsManager.h"

#include "platform/services/AdService.h"
#include "platform/core/World.h"

namespace ads {

platform::InstanceSlot<AdsManager> AdsManager::Instance;

std::string_view AdsManager::placementOf(int slot) {
    switch (slot) {
        case 0: return "MainMenu";
        case 1: return "SelectionScene";
        case 2: return "OnPause";
        case 3: return "OnFailure";
        case 4: return "OnSuccess";
        default: return "";
    }
}

void AdsManager::onAwake() {
    // The scene's manager is the gateway from the start, so a menu opening in the same frame finds it.
    Instance.set(this);
}

void AdsManager::onStart() {
    // The most recently started manager is the gateway.
    Instance.set(this);
    platform::AdService& service = world().service<platform::AdService>();
    // Whatever was shown, or failed to show, is replaced by a fresh load.
    // A manager started again does not listen twice.
    onDestroy();
    listeners_ = {
        service.interstitialShown.addListener(*this, [&service](const std::string&) { service.loadInterstitial(); }),
        service.interstitialFailed.addListener(*this, [&service](const std::string&) { service.loadInterstitial(); }),
        service.rewardedVideoShown.addListener(*this, [&service] { service.loadRewardedVideo(); }),
        service.rewardedVideoFailed.addListener(*this, [&service] { service.loadRewardedVideo(); }),
    };
    service.loadInterstitial();
    service.loadRewardedVideo();
}

void AdsManager::onDestroy() {
    if (listeners_.empty()) return;
    if (auto* service = world().findService<platform::AdService>()) {
        // Ids are unique across events: each one is removed from the event that holds it.
        for (platform::ListenerId id : listeners_) {
            service->interstitialShown.removeListener(id);
            service->interstitialFailed.removeListener(id);
            service->rewardedVideoShown.removeListener(id);
            service->rewardedVideoFailed.removeListener(id);
        }
    }
    listeners_.clear();
}

void AdsManager::ShowInterstitial(int ID) {
    platform::AdService& service = world().service<platform::AdService>();
    if (!service.isAvailable()) return;
    const std::string_view placement = placementOf(ID);
    if (placement.empty()) return;
    if (!service.isInterstitialAvailable(placement)) {
        service.loadInterstitial();
        return;
    }
    // The first request of the menus that could have shown an ad shows none.
    if (ID == 0 && isMMFirstSkip) {
        isMMFirstSkip = false;
        world().log().info("MM Ads First Skip");
        return;
    }
    if (ID == 1 && isSSFirstSkip) {
        isSSFirstSkip = false;
        world().log().info("SS Ads First Skip");
        return;
    }
    service.showInterstitial(placement);
}

void AdsManager::ShowBanner() { world().service<platform::AdService>().showBanner(placementOf(0)); }

void AdsManager::ShowRewardVideo(platform::GameObject* /*obj*/) {
    platform::AdService& service = world().service<platform::AdService>();
    if (!service.isAvailable()) return;
    const std::string_view placement = placementOf(0);
    if (service.isRewardedVideoAvailable(placement))
        service.showRewardedVideo(placement);
    else
        service.loadRewardedVideo();
}

void AdsManager::HideBanner() { world().service<platform::AdService>().hideBanner(); }

}  // namespace ads
