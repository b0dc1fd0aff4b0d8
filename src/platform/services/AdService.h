// The ad service: an offline house-ad service with the calls of an ad mediation service. Interstitials
// and rewarded videos are loaded, asked about by placement, and shown; a banner is shown and hidden.
// Nothing is fetched from or shown by anyone outside the game; the front end draws what is showing.
//
// A shown ad raises its shown event inside the show call and closes on a later frame, after
// `adSeconds` of real time (0: the next frame); a rewarded video raises its completed event when it
// closes, if it completes. A show without an available ad, or while another ad shows, raises the
// failed event instead. While the service is absent (setAvailable(false)) every call does nothing.
// Every request, show, failure and completion is appended to the analytics log.
//
// Tests set the presence, the availability per placement, whether loads fill, and whether videos
// complete.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Service.h"

namespace platform {

class AdService : public Service {
public:
    explicit AdService(World& world) : Service(world) {}

    // Whether the service is there at all.
    bool isAvailable() const { return present_; }
    void setAvailable(bool present) { present_ = present; }

    void loadInterstitial();
    void loadRewardedVideo();
    bool isInterstitialAvailable(std::string_view placement) const;
    bool isRewardedVideoAvailable(std::string_view placement) const;
    void showInterstitial(std::string_view placement);
    void showRewardedVideo(std::string_view placement);

    void showBanner(std::string_view placement);
    void hideBanner();
    bool bannerVisible() const { return bannerVisible_; }
    const std::string& bannerPlacement() const { return bannerPlacement_; }

    // The five events.
    Event<std::string> interstitialShown;   // with the placement
    Event<std::string> interstitialFailed;  // failed to show, with the placement
    Event<> rewardedVideoShown;
    Event<> rewardedVideoFailed;            // failed to show
    Event<> rewardedVideoCompleted;         // the player earned the reward

    enum class Kind { Interstitial, RewardedVideo };
    // The ad on screen now, if any.
    bool isShowing() const { return showing_; }
    Kind showingKind() const { return showingKind_; }
    const std::string& showingPlacement() const { return showingPlacement_; }
    // Closes the ad on screen at once (a rewarded video completes, if it would).
    void closeShowingAd();

    // ---- Settings for tests.
    // Forces the answer for one placement, whether or not an ad is loaded.
    void setInterstitialAvailable(std::string_view placement, bool available);
    void setRewardedVideoAvailable(std::string_view placement, bool available);
    void clearAvailabilityOverrides();
    // Whether a load request gets an ad (house ads are on disk, so by default it does, at once).
    void setLoadsFill(bool fill) { loadsFill_ = fill; }
    // Whether a shown rewarded video is watched to its end.
    void setRewardedVideoCompletes(bool completes) { rewardedCompletes_ = completes; }
    void setAdSeconds(double seconds) { adSeconds_ = seconds > 0.0 ? seconds : 0.0; }

    // What happened, for tests.
    struct Shown {
        Kind kind;
        std::string placement;
        uint64_t frame;
    };
    const std::vector<Shown>& shown() const { return shownLog_; }
    int interstitialLoadRequests() const { return interstitialLoads_; }
    int rewardedVideoLoadRequests() const { return rewardedLoads_; }
    bool interstitialLoaded() const { return interstitialLoaded_; }
    bool rewardedVideoLoaded() const { return rewardedLoaded_; }

    void onFrame(float dt) override;

private:
    bool available(Kind kind, std::string_view placement) const;
    // Appends what happened to the analytics log.
    void note(std::string_view action, std::string_view kind, std::string_view placement = {});
    void open(Kind kind, std::string_view placement);

    bool present_ = true;
    bool loadsFill_ = true;
    bool rewardedCompletes_ = true;
    double adSeconds_ = 0.0;
    bool interstitialLoaded_ = false;
    bool rewardedLoaded_ = false;
    int interstitialLoads_ = 0;
    int rewardedLoads_ = 0;
    std::map<std::string, bool, std::less<>> interstitialOverride_;
    std::map<std::string, bool, std::less<>> rewardedOverride_;

    bool bannerVisible_ = false;
    std::string bannerPlacement_;

    bool showing_ = false;
    Kind showingKind_ = Kind::Interstitial;
    std::string showingPlacement_;
    double showingSince_ = 0.0;
    uint64_t showingFrame_ = 0;
    std::vector<Shown> shownLog_;
};

}  // namespace platform
