// The offline house-ad service: presence, loading, availability by placement, showing, the banner,
// and its five events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/AdService.h"
#include "platform/services/Analytics.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::TestWorld;

// Drives the ad service through load, show and close, and checks what callers can see of it:
// availability, the events raised and the analytics entries. The fixture subscribes to the five
// events and turns each into a line of text in one shared list, so tests compare both what
// happened and in which order. An ad normally has to be loaded before it can be shown, and frames
// or seconds must pass before it closes by itself.
class AdServiceTest : public ::testing::Test {
protected:
    TestWorld t;
    AdService& ads = t.world.service<AdService>();
    std::vector<std::string> events;

    void SetUp() override {
        ads.interstitialShown.addListener([this](std::string p) { events.push_back("shown " + p); });
        ads.interstitialFailed.addListener([this](std::string p) { events.push_back("failed " + p); });
        ads.rewardedVideoShown.addListener([this] { events.push_back("video shown"); });
        ads.rewardedVideoFailed.addListener([this] { events.push_back("video failed"); });
        ads.rewardedVideoCompleted.addListener([this] { events.push_back("video completed"); });
    }
};

TEST_F(AdServiceTest, AvailabilityFollowsLoadsAndPerPlacementSettings) {
    EXPECT_FALSE(ads.isInterstitialAvailable("MainMenu"));
    ads.loadInterstitial();
    EXPECT_TRUE(ads.isInterstitialAvailable("MainMenu"));
    // The setting blocks this placement alone, although an ad is loaded; the other placements
    // still see it.
    ads.setInterstitialAvailable("On_Pause", false);
    EXPECT_FALSE(ads.isInterstitialAvailable("On_Pause"));
    EXPECT_TRUE(ads.isInterstitialAvailable("On_Success"));
    EXPECT_FALSE(ads.isRewardedVideoAvailable("MainMenu"));  // each kind loads on its own

    ads.showInterstitial("On_Success");  // showing uses the loaded ad up
    // One loaded ad serves all placements, so showing it at one leaves nothing for the others.
    EXPECT_FALSE(ads.isInterstitialAvailable("MainMenu"));
    ads.setLoadsFill(false);
    ads.loadInterstitial();
    EXPECT_FALSE(ads.isInterstitialAvailable("MainMenu"));
    // The load that did not fill still counts as a request.
    EXPECT_EQ(ads.interstitialLoadRequests(), 2);
    ads.setRewardedVideoAvailable("MainMenu", true);
    // The override works without a load: no rewarded video was ever requested here.
    EXPECT_TRUE(ads.isRewardedVideoAvailable("MainMenu"));
}

TEST_F(AdServiceTest, ShowingRaisesShownOrFailedWithThePlacement) {
    ads.showInterstitial("On_Pause");
    ads.loadInterstitial();
    ads.showInterstitial("On_Pause");
    ads.loadInterstitial();
    // An ad is loaded this time, so the failure comes only from the one still showing.
    ads.showInterstitial("On_Success");  // the first is still on screen
    EXPECT_EQ(events, (std::vector<std::string>{"failed On_Pause", "shown On_Pause", "failed On_Success"}));
    EXPECT_TRUE(ads.isShowing());
    t.frame();
    EXPECT_FALSE(ads.isShowing());
    // Failed attempts leave no entry; of three calls only the one that came up is listed.
    ASSERT_EQ(ads.shown().size(), 1u);
    EXPECT_EQ(ads.shown()[0].placement, "On_Pause");
}

TEST_F(AdServiceTest, ARewardedVideoCompletesWhenItClosesUnlessSetNotTo) {
    ads.loadRewardedVideo();
    ads.showRewardedVideo("MainMenu");
    EXPECT_EQ(events, (std::vector<std::string>{"video shown"}));
    // With the default length the video closes within one frame, and completion is raised at that
    // point, not when it is shown.
    t.frame();
    EXPECT_EQ(events.back(), "video completed");

    events.clear();
    ads.setRewardedVideoCompletes(false);
    ads.setAdSeconds(5.0);
    ads.loadRewardedVideo();
    ads.showRewardedVideo("MainMenu");
    t.seconds(4.9);
    EXPECT_TRUE(ads.isShowing());
    // The total is now 5.1 s, just past the set 5. The video closes, but with completion switched
    // off no further event follows.
    t.seconds(0.2);
    EXPECT_FALSE(ads.isShowing());
    EXPECT_EQ(events, (std::vector<std::string>{"video shown"}));

    ads.showRewardedVideo("MainMenu");  // nothing loaded
    EXPECT_EQ(events.back(), "video failed");
}

TEST_F(AdServiceTest, ListenersMayUnsubscribeThemselvesAndOthersDuringAnEvent) {
    int first = 0, second = 0, added = 0;
    // Declared ahead of the lambda, which captures them by reference: the ids are filled in only
    // after the listeners are registered, and read when the event fires.
    ListenerId secondId = 0, firstId = 0;
    firstId = ads.rewardedVideoCompleted.addListener([&] {
        ++first;
        ads.rewardedVideoCompleted.removeListener(firstId);
        ads.rewardedVideoCompleted.removeListener(secondId);
        // A listener added while the event is being raised must wait for the next one. Over two
        // rounds it runs once; if it joined the current round, the count would be 2.
        ads.rewardedVideoCompleted.addListener([&] { ++added; });
    });
    secondId = ads.rewardedVideoCompleted.addListener([&] { ++second; });
    for (int i = 0; i < 2; ++i) {
        ads.loadRewardedVideo();
        ads.showRewardedVideo("MainMenu");
        t.frame();
    }
    EXPECT_EQ(first, 1);
    // It was registered in time for the first round, but the listener ahead of it removed it
    // before its turn.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(added, 1);
}

TEST_F(AdServiceTest, TheBannerShowsAndHides) {
    ads.showBanner("MainMenu");
    EXPECT_TRUE(ads.bannerVisible());
    EXPECT_EQ(ads.bannerPlacement(), "MainMenu");
    ads.hideBanner();
    EXPECT_FALSE(ads.bannerVisible());
}

TEST_F(AdServiceTest, AnAbsentServiceDoesNothing) {
    ads.setAvailable(false);
    EXPECT_FALSE(ads.isAvailable());
    ads.loadInterstitial();
    // Even an explicit override does not make an ad available while the service is absent.
    ads.setInterstitialAvailable("MainMenu", true);
    EXPECT_FALSE(ads.isInterstitialAvailable("MainMenu"));
    ads.showInterstitial("MainMenu");
    ads.showRewardedVideo("MainMenu");
    ads.showBanner("MainMenu");
    // Shows are ignored silently: there is not even a failed event, so callers cannot rely on one
    // arriving.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ads.bannerVisible());
    EXPECT_EQ(ads.interstitialLoadRequests(), 0);
}

TEST_F(AdServiceTest, EveryRequestShowFailureAndCompletionGoesToTheAnalyticsLog) {
    auto& analytics = t.world.service<Analytics>();
    ads.loadRewardedVideo();
    ads.showRewardedVideo("MainMenu");
    ads.showInterstitial("OnPause");  // nothing loaded, and a video is up
    // Closing by hand takes the same path as running out, so the completion is logged without a
    // frame passing.
    ads.closeShowingAd();
    ads.showBanner("MainMenu");
    ads.showBanner("MainMenu");  // already up: no second show
    std::vector<std::string> log;
    for (const Analytics::AdEvent& e : analytics.adEvents()) log.push_back(e.action + " " + e.kind + " " + e.placement);
    // A load names no placement, so its entry ends after the joining space. The second banner call
    // adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"request rewardedVideo ", "show rewardedVideo MainMenu",
                                             "failure interstitial OnPause", "completion rewardedVideo MainMenu",
                                             "show banner MainMenu"}));
    // Only the start of the line is compared, which leaves the fields after the placement free to
    // vary.
    EXPECT_TRUE(Analytics::toJsonLine(analytics.adEvents()[2])
                    .starts_with(R"({"event":"ad","action":"failure","kind":"interstitial","placement":"OnPause",)"));
}
