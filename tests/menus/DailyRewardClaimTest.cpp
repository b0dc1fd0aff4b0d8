// The daily-reward component's claim panel of the title menu: shown to a new player, its claims
// paid by the game's own table of days.
#include <gtest/gtest.h>

#include "menus/IntegrationDailyRewards.h"
#include "menus/MenuFixture.h"
#include "platform/services/DailyReward.h"
#include "progress/SavedKeys.h"
#include "words/SceneNames.h"

namespace {

using menutesting::MenuScenes;
namespace keys = progress::keys;

// Tests the way from a claim to the player's store: the platform component raises the claim for a
// day, and the game's integration listens and pays coins or a weapon into the preferences. The
// component sits on the claim panel itself, so it has to be found while that panel is closed.
// Claims are made either directly by day number or through the panel's button, and only the button
// is held to one claim a day.
struct DailyClaims : MenuScenes {
    platform::DailyReward& component() { return *t.world.findObjectOfType<platform::DailyReward>(true); }
    bool claimPanelOpen() { return component().gameObject().activeSelf(); }
};

TEST_F(DailyClaims, ANewPlayerSeesTheClaimPanelOnceThroughTheStartUp) {
    load(words::kStartUpScene);
    EXPECT_EQ(prefs().getInt(keys::v1_0), 0) << "the first run waits for the title menu";
    // Just past the start-up scene's six-second wait, after which the title menu replaces it.
    t.seconds(6.2);
    ASSERT_EQ(t.world.activeSceneName(), words::kTitleMenuScene);
    EXPECT_EQ(prefs().getInt(keys::v1_0), 1);
    EXPECT_TRUE(claimPanelOpen());
    EXPECT_EQ(prefs().getInt(keys::EquipWeapon), 17) << "the defaults are written before the menu reads them";
    ASSERT_TRUE(tap("BtnCloseDaily"));
    // The store outlives the scene, so v1_0 is still 1 and this load no longer counts as a first
    // run.
    load(words::kTitleMenuScene);
    EXPECT_FALSE(claimPanelOpen()) << "only the first run shows it";
}

TEST_F(DailyClaims, EachDayOfTheComponentPaysWhatTheGameGivesForIt) {
    load(words::kTitleMenuScene);
    struct Case {
        int day;
        int coins;
        bool hmg;
    };
    // The component's amounts are 100, 0, 200, 0, 300, 400, 500 coins and, on day 8, one HMG.
    const Case cases[] = {{1, 100, false}, {2, 0, false}, {3, 200, false}, {4, 0, false}, {5, 300, false},
                          {6, 400, false}, {7, 500, false}, {8, 0, true},  {9, 0, false}};
    for (const Case& c : cases) {
        // Cleared for each day, or the weapon paid on day 8 would still read 1 on day 9.
        prefs().setInt(keys::HMG, 0);
        const int before = prefs().getInt(keys::haveCoins);
        // Called directly, so nine days can be claimed without moving the clock. Day 9 lies past
        // the component's eight amounts and pays nothing.
        component().claim(c.day);
        EXPECT_EQ(prefs().getInt(keys::haveCoins) - before, c.coins) << "day " << c.day;
        EXPECT_EQ(prefs().getInt(keys::HMG), c.hmg ? 1 : 0) << "day " << c.day;
    }
    EXPECT_EQ(menu().coinsCounter->text, std::to_string(prefs().getInt(keys::haveCoins))) << "the menu shows the coins";
}

TEST_F(DailyClaims, TheClaimButtonClaimsOnceADayAndRestartsTheCountdown) {
    t.world.clock().setFixedUnixSeconds(1'800'000'000);
    load(words::kTitleMenuScene);
    // tap reaches only visible, interactable widgets, so the panel must be open before its button
    // can be tapped.
    component().gameObject().setActive(true);
    t.frames(2);
    const int before = prefs().getInt(keys::haveCoins);
    ASSERT_TRUE(tap("BtnClaimDaily"));
    EXPECT_EQ(prefs().getInt(keys::haveCoins) - before, 100);
    // The second tap still lands on an interactable button, so it is the claim that is refused,
    // not the tap.
    ASSERT_TRUE(tap("BtnClaimDaily"));
    EXPECT_EQ(prefs().getInt(keys::haveCoins) - before, 100) << "the same day again pays nothing";
    t.frame();
    EXPECT_EQ(t.world.find("MMCanvas/DailyRewardClaimPanel/Countdown")->getComponent<platform::Text>()->text,
              "Next Reward in 23:59:59");

    // A disabled integration has withdrawn its listener: a claim pays nothing.
    t.world.findObjectOfType<menus::IntegrationDailyRewards>()->gameObject().setActive(false);
    const int now = prefs().getInt(keys::haveCoins);
    // Day 1 would pay 100 coins if the listener were still there, so an unchanged total shows that
    // it is gone.
    component().claim(1);
    EXPECT_EQ(prefs().getInt(keys::haveCoins), now);
}

}  // namespace
