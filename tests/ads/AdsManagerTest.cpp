// The ad gateway: interstitial slots, the first-request skips and a missing service.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "platform/services/AdService.h"
#include "platform/testing/TestWorld.h"

namespace {

using ads::AdsManager;
using platform::testing::TestWorld;

// Drives the ad gateway against the test world's ad service and judges it by the service's own
// records: the ads shown, the load requests and the listener counts. The fixture adds the gateway
// while it is constructed and SetUp runs one frame, so each test begins with a started gateway.
// The helper show() asks for a slot, closes whatever came up and runs a frame, so the next request
// does not meet an ad still on screen.
struct Gateway : ::testing::Test {
    TestWorld t;
    platform::AdService& service = t.world.service<platform::AdService>();
    AdsManager& ads = t.object("Ads").addComponent<AdsManager>();
    void SetUp() override { t.frame(); }
    void show(int slot) {
        ads.ShowInterstitial(slot);
        service.closeShowingAd();
        t.frame();
    }
};

TEST_F(Gateway, TakesItsSlotAndLoadsAtStart) {
    EXPECT_EQ(AdsManager::Instance.get(), &ads);
    EXPECT_TRUE(service.interstitialLoaded());
    EXPECT_TRUE(service.rewardedVideoLoaded());
}

TEST_F(Gateway, ShowsEachSlotAtItsPlacementAndLoadsTheNextAd) {
    for (int slot : {2, 3, 4}) show(slot);
    ASSERT_EQ(service.shown().size(), 3u);
    EXPECT_EQ(service.shown()[0].placement, "OnPause");
    EXPECT_EQ(service.shown()[1].placement, "OnFailure");
    EXPECT_EQ(service.shown()[2].placement, "OnSuccess");
    // Slot 7 has no placement, so the count stays at three.
    show(7);
    EXPECT_EQ(service.shown().size(), 3u);
}

TEST_F(Gateway, TheFirstMenuInterstitialThatCouldShowIsSkipped) {
    struct Case {
        int slot;
        bool AdsManager::*flag;
        const char* placement;
        const char* line;
    };
    for (const Case& c : {Case{0, &AdsManager::isMMFirstSkip, "MainMenu", "MM Ads First Skip"},
                          Case{1, &AdsManager::isSSFirstSkip, "SelectionScene", "SS Ads First Skip"}}) {
        SCOPED_TRACE(c.placement);
        const size_t before = service.shown().size();
        // The flag is set by hand, so the case does not depend on what ran before it. Three
        // requests follow: with nothing loaded the flag stays, with an ad loaded the flag is spent
        // and only the log line appears, and the third shows the ad.
        ads.*c.flag = true;
        service.setInterstitialAvailable(c.placement, false);
        show(c.slot);
        EXPECT_TRUE(ads.*c.flag) << "nothing was loaded, so the skip waits";
        service.clearAvailabilityOverrides();
        show(c.slot);
        EXPECT_FALSE(ads.*c.flag);
        EXPECT_EQ(service.shown().size(), before);
        EXPECT_TRUE(t.log().contains(c.line));
        show(c.slot);
        ASSERT_EQ(service.shown().size(), before + 1);
        EXPECT_EQ(service.shown().back().placement, c.placement);
    }
}

TEST_F(Gateway, AVideoThatFailsToShowPaysNothingAndAnotherIsAskedForAtOnce) {
    int paid = 0;
    service.rewardedVideoCompleted.addListener([&paid] { ++paid; });
    // An interstitial still on screen makes the video fail to show.
    ads.ShowInterstitial(4);
    // Counted once the interstitial is up, so the one extra request below belongs to the failed
    // video.
    const int loads = service.rewardedVideoLoadRequests();
    ads.ShowRewardVideo();
    EXPECT_EQ(service.rewardedVideoLoadRequests(), loads + 1);
    service.closeShowingAd();
    t.frames(2);
    EXPECT_EQ(paid, 0);
    // The new one shows and pays.
    ads.ShowRewardVideo();
    service.closeShowingAd();
    EXPECT_EQ(paid, 1);
}

TEST_F(Gateway, WithdrawsItsListenersWhenItGoes) {
    // The sum spans two events, and the gateway must account for two listeners across them. The
    // count is read again after a frame, once the object has been destroyed.
    const size_t before = service.interstitialShown.listenerCount() + service.rewardedVideoFailed.listenerCount();
    t.world.destroy(ads.gameObject());
    t.frame();
    EXPECT_EQ(service.interstitialShown.listenerCount() + service.rewardedVideoFailed.listenerCount(), before - 2);
    // A load after it is gone comes from nobody.
    const int loads = service.interstitialLoadRequests();
    // Goes straight to the service, because a living gateway would answer a shown interstitial
    // with a new load request.
    service.showInterstitial("OnPause");
    EXPECT_EQ(service.interstitialLoadRequests(), loads);
}

TEST_F(Gateway, WithoutTheServiceNothingHappens) {
    service.setAvailable(false);
    show(4);
    EXPECT_TRUE(service.shown().empty());
}

}  // namespace
