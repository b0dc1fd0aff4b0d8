// The house ad cards: a shown ad stays up behind its card until the player closes it once the
// countdown allows (a video then pays), the banner strip follows the banner, and with ads off no
// card is built and every placement finds no ad.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/HouseAdCards.h"
#include "platform/services/AdService.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/WidgetInput.h"

namespace {

using platform::GameObject;

struct Cards : ::testing::Test {
    platform::testing::TestWorld t;
    platform::AdService& service = t.world.service<platform::AdService>();
    ads::AdsManager* gateway = nullptr;
    int paid = 0;

    void build(bool noAds) {
        ads::setUpHouseAds(t.world, true, noAds);
        gateway = &t.object("Ads").addComponent<ads::AdsManager>();
        service.rewardedVideoCompleted.addListener([this] { ++paid; });
        t.frame();
    }
    GameObject* at(const char* path) { return t.world.find(path); }
    bool up(const char* path) {
        GameObject* o = at(path);
        return o && o->activeInHierarchy();
    }
};

TEST_F(Cards, AVideoStaysUpUntilClosedAfterItsCountdownAndThenPays) {
    build(false);
    gateway->ShowRewardVideo();
    t.frame();
    ASSERT_TRUE(up("HouseAds/AdCard"));
    GameObject& close = *at("HouseAds/AdCard/BtnClose");
    EXPECT_FALSE(platform::tap(close)) << "the close button waits for its countdown";
    t.seconds(4.0);
    EXPECT_TRUE(service.isShowing()) << "an ad on a card waits for the player";
    EXPECT_FALSE(platform::tap(close));
    t.seconds(1.1);
    EXPECT_TRUE(platform::tap(close));
    t.frame();
    EXPECT_FALSE(up("HouseAds/AdCard"));
    EXPECT_FALSE(service.isShowing());
    EXPECT_EQ(paid, 1);
}

TEST_F(Cards, TheBannerStripFollowsTheBanner) {
    build(false);
    EXPECT_FALSE(up("HouseAds/AdBanner"));
    gateway->ShowBanner();
    t.frame();
    EXPECT_TRUE(up("HouseAds/AdBanner"));
    gateway->HideBanner();
    t.frame();
    EXPECT_FALSE(up("HouseAds/AdBanner"));
}

TEST_F(Cards, WithAdsOffNoCardIsBuiltAndEveryPlacementFindsNoAd) {
    build(true);
    EXPECT_EQ(at("HouseAds"), nullptr);
    const int loads = service.interstitialLoadRequests();
    gateway->ShowInterstitial(4);
    gateway->ShowRewardVideo();
    t.frames(3);
    EXPECT_TRUE(service.shown().empty());
    EXPECT_GT(service.interstitialLoadRequests(), loads) << "the placement still asks";
    EXPECT_EQ(paid, 0);
}

}  // namespace
