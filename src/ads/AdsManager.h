// The one gateway to ads: interstitials by slot number and the banner, over the platform's ad service.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace ads {

class AdsManager : public platform::Behaviour {
public:
    static platform::InstanceSlot<AdsManager> Instance;

    bool isMMFirstSkip = false;  // the first available main-menu interstitial is skipped
    bool isSSFirstSkip = false;  // the first available selection-scene interstitial is skipped

    // Shows the interstitial of a slot (0 main menu, 1 selection scene, 2 on pause, 3 on failure,
    // 4 on success) when one is loaded, else asks for one.
    void ShowInterstitial(int ID);
    // The one banner of the game, at the main-menu placement.
    void ShowBanner();
    void HideBanner();
    // Shows a rewarded video at the main-menu placement when one is ready, else asks for one; the
    // asking object is not used. The reward is paid by whoever listens to the video's completion.
    void ShowRewardVideo(platform::GameObject* obj = nullptr);

    // The ad service's placement of each interstitial slot ("" for a slot that has none).
    static std::string_view placementOf(int slot);

private:
    void onAwake() override;
    void onStart() override;
    void onDestroy() override;

    std::vector<platform::ListenerId> listeners_;  // on the ad service, withdrawn with this manager
};

}  // namespace ads
