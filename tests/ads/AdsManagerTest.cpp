// The ad gateway: interstitial slots, the first-request skips and a missing service.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "platform/services/AdService.h"
#include "platform/testing/TestWorld.h"

namespace {

using ads::AdsManager;
using platform::testing::TestWorld;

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
    show(7);
    EXPECT_EQ(service.shown().size(), 3u);
}

TEST_F(Gateway, TheFirstSelectionInterstitialThatCouldShowIsSkipped) {
    ads.isSSFirstSkip = true;
    service.setInterstitialAvailable("SelectionScene", false);
    show(1);
    EXPECT_TRUE(ads.isSSFirstSkip) << "nothing was loaded, so the skip waits";
    service.clearAvailabilityOverrides();
    show(1);
    EXPECT_TRUE(service.shown().empty());
    EXPECT_TRUE(t.log().contains("SS Ads First Skip"));
    show(1);
    EXPECT_EQ(service.shown().size(), 1u);
}

TEST_F(Gateway, WithoutTheServiceNothingHappens) {
    service.setAvailable(false);
    show(4);
    EXPECT_TRUE(service.shown().empty());
}

}  // namespace
