// The reward screens of the level template, on the real level: the weapon or mode given after
// certain solo levels, once, and the cash video that pays 1000 coins once per video.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "levelplay/LevelFixture.h"
#include "menus/RewardedCashScreenScript.h"
#include "menus/RewardedWeaponHandlerScript.h"
#include "platform/services/AdService.h"
#include "platform/ui/Button.h"
#include "progress/SavedKeys.h"

namespace levelplay::testing {
namespace {

namespace keys = progress::keys;
using menus::RewardedWeaponHandlerScript;

// Switching on the level's reward screen makes it look up the solo level just played, store the
// weapon or mode key and show the matching panel, or else close itself and open the results. The
// level therefore has to be started before the screen is activated. The cash screen is a child of
// this screen and listens for completed videos only while it is open. The tests check both parts
// through saved keys, active panels and the coin balance.
class RewardScreens : public LevelFixture {
public:
    RewardedWeaponHandlerScript& reward() { return *L.rewardScreen->getComponent<RewardedWeaponHandlerScript>(); }
    GameObject& cash() { return *at("UIManager/RewardScreen/CashRewardScreen"); }
    // The level's reward screen opened, as the end of a reward level opens it.
    void openReward(int level) {
        play(0, level);
        L.rewardScreen->setActive(true);
    }
    bool iconShown(int icon) { return reward().weaponIcon[static_cast<size_t>(icon)]->activeSelf(); }
    int coins() { return prefs().getInt(keys::haveCoins); }
    platform::PreferenceStore& prefs() { return t.world.service<platform::PreferenceStore>(); }
};

TEST_F(RewardScreens, EachRewardLevelGivesItsRowOnceThenGoesStraightToTheResults) {
    // The icon is an index into weaponIcon and does not follow the level order: level 8 uses 5,
    // level 11 uses 3. With -1 the mode panel and its text are checked instead.
    struct Row {
        int level;
        const char* key;
        int icon;  // -1: a mode
        const char* text;
    };
    const Row rows[] = {
        {1, keys::QK, 0, "QK Rifle!"},
        {3, keys::CQ16, 1, "QK SMG!"},
        {5, keys::smg3, 2, "Krishmas SMG!"},
        {8, keys::ScarRifle, 5, "Scar Rifle!"},
        {9, keys::BombDefusal, -1, "Bomb Defusal Mode"},
        {11, keys::pdr, 3, "PDR Rifle!"},
        {13, keys::HMG, 6, "Heavy Machine Gun!"},
        {14, keys::TerroristRobot, -1, "Terrorist Robot Invasion Mode"},
        {17, keys::shotgun, 4, "Deadly Shotgun!"},
    };
    for (const Row& r : rows) {
        openReward(r.level);
        EXPECT_EQ(prefs().getInt(r.key), 1) << r.key;
        EXPECT_TRUE(L.rewardScreen->activeSelf()) << r.level;
        // Screen 1 is the results screen, which must wait until the reward has been seen.
        EXPECT_FALSE(screenOpen(1));
        if (r.icon >= 0) {
            EXPECT_TRUE(iconShown(r.icon)) << r.key;
            EXPECT_EQ(reward().rewardWeaponName->text, r.text);
            EXPECT_TRUE(reward().weaponUnlockPanel->activeSelf());
            EXPECT_FALSE(reward().modeUnlockPanel->activeSelf());
        } else {
            EXPECT_EQ(reward().rewardModeName->text, r.text);
            EXPECT_FALSE(reward().weaponUnlockPanel->activeSelf());
            EXPECT_TRUE(reward().modeUnlockPanel->activeSelf());
        }
        // The same level again gives nothing and shows the results at once.
        openReward(r.level);
        EXPECT_FALSE(L.rewardScreen->activeSelf()) << r.level;
        EXPECT_TRUE(screenOpen(1));
    }
}

// The two rows shown use different tests for ownership. The QK is given only when its key is 0, so
// 2 counts as owned and stays 2. The Scar Rifle is given whenever its key is not 1, so 2 and -1
// both lead to the reward and are overwritten with 1.
TEST_F(RewardScreens, NotOwnedMeansZeroAndNotUnlockedMeansAnythingButOne) {
    prefs().setInt(keys::QK, 2);
    openReward(1);
    EXPECT_TRUE(screenOpen(1)) << "a QK that reads 2 is owned";
    EXPECT_EQ(prefs().getInt(keys::QK), 2);
    for (const int value : {2, -1}) {
        prefs().setInt(keys::ScarRifle, value);
        openReward(8);
        EXPECT_TRUE(L.rewardScreen->activeSelf()) << value;
        EXPECT_EQ(prefs().getInt(keys::ScarRifle), 1);
    }
    openReward(2);
    EXPECT_TRUE(screenOpen(1)) << "a level without a reward";
}

TEST_F(RewardScreens, WinningARewardLevelShowsTheRewardAndContinuesToTheResults) {
    play(0, 1);
    // With a quota of one, the single kill below wins the level, so the reward is reached through
    // the real ending and not by switching the screen on.
    gm().totalInLevelEnemy = 1;
    kill(1);
    // The reward follows the win only after a delay, which this wait has to cover.
    t.seconds(8.2);
    ASSERT_TRUE(L.rewardScreen->activeSelf());
    EXPECT_EQ(prefs().getInt(keys::QK), 1);
    EXPECT_FALSE(screenOpen(1));
    EXPECT_FALSE(ui().victoryScreen->activeSelf()) << "the banner steps aside for the reward";
    // Continue closes the reward, opens the results and brings the victory banner back, the
    // reverse of the state checked above.
    at("UIManager/RewardScreen/RewardContent/BtnRewardContinue")->getComponent<platform::Button>()->click();
    EXPECT_FALSE(L.rewardScreen->activeSelf());
    EXPECT_TRUE(screenOpen(1));
    EXPECT_TRUE(ui().victoryScreen->activeSelf());
}

TEST_F(RewardScreens, OneVideoPaysTheCashRewardOnceHoweverOftenTheScreenOpened) {
    openReward(1);
    t.frame();
    ASSERT_TRUE(::ads::AdsManager::Instance.get());
    platform::AdService& ads = t.world.service<platform::AdService>();
    // Opening and closing repeatedly would pile up listeners if closing did not remove them; the
    // one video below could then pay up to 4000 instead of 1000.
    for (int i = 0; i < 3; ++i) {
        cash().setActive(true);
        EXPECT_FALSE(at("UIManager/RewardScreen/RewardContent")->activeSelf()) << "the cash screen hides the reward";
        cash().setActive(false);
        EXPECT_TRUE(at("UIManager/RewardScreen/RewardContent")->activeSelf());
    }
    const int before = coins();
    ads.rewardedVideoCompleted.invoke();
    EXPECT_EQ(coins(), before) << "a closed cash screen listens to nothing";

    cash().setActive(true);
    auto& script = *cash().getComponent<menus::RewardedCashScreenScript>();
    // Starts the label at a known "0", so the count-up of 100 a step ends at "1000" whatever the
    // balance is.
    script.coinCashTM->text = "0";
    script.BtnOnShowVideoClick();
    // The click only starts the video. The coins come when it is closed after being shown, so the
    // ad must really be showing first.
    ASSERT_TRUE(ads.isShowing());
    ads.closeShowingAd();
    EXPECT_EQ(coins(), before + 1000);
    t.seconds(1.0);
    EXPECT_EQ(script.coinCashTM->text, "1000") << "the label counts up in tenths";
}

TEST_F(RewardScreens, WithoutAVideoTheCashScreenSaysSoAndPaysNothing) {
    openReward(1);
    platform::AdService& ads = t.world.service<platform::AdService>();
    // Set before the screen opens, because the button for a missing video is checked as soon as
    // the screen is active.
    ads.setRewardedVideoAvailable(::ads::AdsManager::placementOf(0), false);
    cash().setActive(true);
    EXPECT_TRUE(at("UIManager/RewardScreen/CashRewardScreen/BtnNotAvailable")->activeSelf());
    const int before = coins();
    // Calls the click directly even though no video is on offer; it must neither start an ad nor
    // change the balance.
    cash().getComponent<menus::RewardedCashScreenScript>()->BtnOnShowVideoClick();
    EXPECT_FALSE(ads.isShowing());
    EXPECT_EQ(coins(), before);
}

}  // namespace
}  // namespace levelplay::testing
