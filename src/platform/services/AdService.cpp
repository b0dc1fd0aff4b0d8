// The offline house-ad service.
#include "platform/services/AdService.h"

#include "platform/core/World.h"
#include "platform/services/Analytics.h"

namespace platform {

namespace {
// Holds one loaded flag for interstitials and one for rewarded videos, and lets at most one of
// these ads show at a time. A load sets its flag, a show checks availability and spends the flag
// through open, and onFrame later closes the ad through closeShowingAd. The show, failed and
// completed events are raised from inside those calls, so state is updated before listeners run.
// The banner is separate and never blocks a show.
const char* kindName(AdService::Kind kind) {
    return kind == AdService::Kind::Interstitial ? "interstitial" : "rewardedVideo";
}
}  // namespace

void AdService::note(std::string_view action, std::string_view kind, std::string_view placement) {
    world().service<Analytics>().adEvent(action, kind, placement);
}

void AdService::loadInterstitial() {
    if (!present_) return;
    ++interstitialLoads_;
    note("request", "interstitial");
    // The request is counted and logged even when it does not fill. The flag is not a count: two
    // loads in a row still give one show.
    if (loadsFill_) interstitialLoaded_ = true;
}

void AdService::loadRewardedVideo() {
    if (!present_) return;
    ++rewardedLoads_;
    note("request", "rewardedVideo");
    if (loadsFill_) rewardedLoaded_ = true;
}

bool AdService::available(Kind kind, std::string_view placement) const {
    if (!present_) return false;
    // An override for the placement wins over the loaded flag in both directions. With an ad
    // loaded and "shop" forced to false, "shop" answers false while other placements without an
    // override answer true.
    const auto& overrides = kind == Kind::Interstitial ? interstitialOverride_ : rewardedOverride_;
    if (auto it = overrides.find(placement); it != overrides.end()) return it->second;
    return kind == Kind::Interstitial ? interstitialLoaded_ : rewardedLoaded_;
}

bool AdService::isInterstitialAvailable(std::string_view placement) const {
    return available(Kind::Interstitial, placement);
}

bool AdService::isRewardedVideoAvailable(std::string_view placement) const {
    return available(Kind::RewardedVideo, placement);
}

void AdService::open(Kind kind, std::string_view placement) {
    showing_ = true;
    showingKind_ = kind;
    showingPlacement_ = std::string(placement);
    showingSince_ = world().time().realTimeExact();
    showingFrame_ = world().time().frameCount();
    shownLog_.push_back({kind, std::string(placement), showingFrame_});
    note("show", kindName(kind), placement);
    // Showing uses up the loaded ad, so another load is needed. A placement forced to true stays
    // available, because overrides are not touched here.
    if (kind == Kind::Interstitial)
        interstitialLoaded_ = false;
    else
        rewardedLoaded_ = false;
}

void AdService::showInterstitial(std::string_view placement) {
    if (!present_) return;
    // The showing_ test covers both kinds, so a rewarded video on screen also makes an
    // interstitial fail. A failure leaves the loaded flag as it was.
    if (showing_ || !available(Kind::Interstitial, placement)) {
        note("failure", "interstitial", placement);
        interstitialFailed.invoke(std::string(placement));
        return;
    }
    open(Kind::Interstitial, placement);
    interstitialShown.invoke(std::string(placement));
}

void AdService::showRewardedVideo(std::string_view placement) {
    if (!present_) return;
    if (showing_ || !available(Kind::RewardedVideo, placement)) {
        note("failure", "rewardedVideo", placement);
        rewardedVideoFailed.invoke();
        return;
    }
    // The ad is opened before the event is raised, so a listener already sees isShowing() as true.
    open(Kind::RewardedVideo, placement);
    rewardedVideoShown.invoke();
}

void AdService::closeShowingAd() {
    if (!showing_) return;
    // Cleared before the completed event, so a listener may show the next ad at once. The note
    // comes before the event too, since such a show would overwrite showingPlacement_.
    showing_ = false;
    if (showingKind_ == Kind::RewardedVideo && rewardedCompletes_) {
        note("completion", "rewardedVideo", showingPlacement_);
        rewardedVideoCompleted.invoke();
    }
}

void AdService::showBanner(std::string_view placement) {
    if (!present_) return;
    // Only the change from hidden to visible is logged; showing a visible banner again just moves
    // its placement.
    if (!bannerVisible_) note("show", "banner", placement);
    bannerVisible_ = true;
    bannerPlacement_ = std::string(placement);
}

void AdService::hideBanner() {
    if (!present_) return;
    bannerVisible_ = false;
}

void AdService::setInterstitialAvailable(std::string_view placement, bool available) {
    interstitialOverride_[std::string(placement)] = available;
}

void AdService::setRewardedVideoAvailable(std::string_view placement, bool available) {
    rewardedOverride_[std::string(placement)] = available;
}

void AdService::clearAvailabilityOverrides() {
    interstitialOverride_.clear();
    rewardedOverride_.clear();
}

void AdService::onFrame(float) {
    // An ad stays up at least until the frame after the one that showed it.
    if (!showing_ || world().time().frameCount() <= showingFrame_) return;
    // For example, an ad shown on frame 10 at 5.0 s with adSeconds_ 3 is tested against 8.0 s from
    // frame 11 on.
    if (!Time::reached(world().time().realTimeExact(), showingSince_ + adSeconds_)) return;
    closeShowingAd();
}

}  // namespace platform
