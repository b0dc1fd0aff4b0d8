// The cash reward screen placed in the title menu, beside the menu's own 500-coin video: each
// completed video pays each open listener once.
#include <gtest/gtest.h>

#include "menus/MenuFixture.h"
#include "menus/RewardedCashScreenScript.h"
#include "platform/services/AdService.h"
#include "progress/SavedKeys.h"
#include "words/SceneNames.h"

namespace {

using menutesting::MenuScenes;
namespace keys = progress::keys;

// Adds a cash screen to the loaded title menu and fires the video-completed event by hand. Menu
// and cash screen listen to the same event, so an open cash screen makes it worth 500 + 1000.
TEST_F(MenuScenes, TheCashScreenAndTheMainMenuEachPayOncePerVideo) {
    load(words::kTitleMenuScene);
    platform::GameObject& screen = t.object("CashScreen", t.world.find("MMCanvas"));
    screen.setActive(false);
    auto& cash = screen.addComponent<menus::RewardedCashScreenScript>();
    cash.coinCashTM = menu().coinsCounter;
    platform::AdService& ads = t.world.service<platform::AdService>();
    // Four rounds of opening and closing must leave no listener behind. Each one left over would
    // add another 1000 to the 1500 expected below.
    for (int i = 0; i < 4; ++i) {
        screen.setActive(true);
        screen.setActive(false);
    }
    screen.setActive(true);
    const int before = prefs().getInt(keys::haveCoins);
    ads.rewardedVideoCompleted.invoke();
    EXPECT_EQ(prefs().getInt(keys::haveCoins), before + 500 + 1000);
    screen.setActive(false);
    ads.rewardedVideoCompleted.invoke();
    EXPECT_EQ(prefs().getInt(keys::haveCoins), before + 500 + 1000 + 500) << "a closed cash screen pays nothing";
    EXPECT_EQ(cash.rewardedAmount, 1000);
}

}  // namespace
